// Visible-range metamerism index of a daylight simulator: samples metameric under the daylight are
// seen under the simulator, each source with its own white, and their mean CIELAB difference is the
// index.

#include "CalculateRoutine.h"

#include <cfloat>
#include <cmath>

#include "CalculateRoutineLightSource.h"
#include "ColourConstants.h"
#include "tables/LightSourceTables.h"
#include "tables/ColourTables.h"

namespace tables = tintoric::tables;
using tintoric::lightsource::MetamerismSamples;

namespace {

constexpr int kVisiblePoints = tables::kVisPoints;
constexpr int kFirstIndex1nm = 20;  // 400 nm in a 1-nm spectrum from 380 nm

// 10-degree colour-matching function k at 400 + 5 i nm.
double cmf10(int k, int i) { return tables::cmf10Degree[k][kFirstIndex1nm + 5 * i]; }

// Null factors stand for a perfect white with factor 1 at each wavelength, which yields the white
// of the source itself. The sums carry no normalising constant; the scale comes from
// Cal_VisStandard.
void tristimulus(const double S[kVisiblePoints], const double* factors, double XYZ[3]) {
    for (int k = 0; k < 3; ++k) {
        double sum = 0.0;
        for (int i = 0; i < kVisiblePoints; ++i)
            sum += cmf10(k, i) * S[i] * (factors != nullptr ? factors[i] : 1.0);
        XYZ[k] = sum;
    }
}

}  // namespace

// Scales the spectrum so that its 10-degree Y sum becomes 100: a sum of 250 gives the scale 0.4.
// On failure dst is left untouched.
short CalculateRoutine::Cal_VisStandard(const double src[61], double dst[61]) const {
    double luminance = 0.0;
    for (int i = 0; i < kVisiblePoints; ++i)
        luminance += cmf10(1, i) * src[i];
    // A NaN or infinite value anywhere in src normally shows up in the sum, so this one test
    // covers the whole spectrum as well as a source too dark to divide by.
    if (!std::isfinite(luminance) || luminance < tintoric::kDivisorGuard)
        return 0;
    const double scale = 100.0 / luminance;
    for (int i = 0; i < kVisiblePoints; ++i)
        dst[i] = src[i] * scale;
    return 1;
}

const double* CalculateRoutine::GetIllData(int type) {
    if (type < MI_VIS_D50 || type > MI_VIS_D75)
        return nullptr;
    return tables::visDaylight[type - 1];
}

// Null when the sample file was not accepted or when type or pair is out of range, so callers must
// test the result.
const double* CalculateRoutine::GetVisTable(int type, int pair) {
    return MetamerismSamples::installed().row(type, pair);
}

short CalculateRoutine::Cal_MiVis(int type, const double spd[401], double* out) const {
    return tintoric::lightsource::visibleMetamerismIndex(*this, MetamerismSamples::installed(), type, spd, out);
}

// Each upper limit belongs to the better grade: 0.25 gives 1000 and 0.26 gives 2000. The FLT_MAX
// that a failed Cal_MiVis leaves behind becomes a missing grade here, not the worst one.
short CalculateRoutine::Cal_MiVisGrade(double index, double* grade) const {
    if (!std::isfinite(index) || index == FLT_MAX || index < 0.0) {
        *grade = FLT_MAX;
        return 0;
    }
    if (index <= 0.25)
        *grade = 1000.0;
    else if (index <= 0.5)
        *grade = 2000.0;
    else if (index <= 1.0)
        *grade = 3000.0;
    else if (index <= 2.0)
        *grade = 4000.0;
    else
        *grade = 5000.0;
    return 1;
}

namespace tintoric::lightsource {

short visibleMetamerismIndex(const CalculateRoutine& routine, const MetamerismSamples& samples, int type,
                             const double spd[401], double* out) {
    *out = FLT_MAX;
    const double* daylight = CalculateRoutine::GetIllData(type);
    if (daylight == nullptr || !samples.loaded())
        return 0;
    double source[kVisiblePoints];
    // Takes every fifth value of the 1-nm spectrum: i = 0 reads index 20 (400 nm) and i = 60 reads
    // index 320 (700 nm), matching the 61 factors of a sample row.
    for (int i = 0; i < kVisiblePoints; ++i)
        source[i] = spd[kFirstIndex1nm + 5 * i];
    // Each source is its own white, so the common scale only keeps the numbers in a familiar range.
    double standardDaylight[kVisiblePoints];
    double standardSource[kVisiblePoints];
    if (!routine.Cal_VisStandard(daylight, standardDaylight) || !routine.Cal_VisStandard(source, standardSource))
        return 0;
    double daylightWhite[3];
    double sourceWhite[3];
    tristimulus(standardDaylight, nullptr, daylightWhite);
    tristimulus(standardSource, nullptr, sourceWhite);

    double sum = 0.0;
    for (int pair = 0; pair < MetamerismSamples::kPairs; ++pair) {
        // Cannot be null here, since loaded() and the type were checked above. That matters
        // because tristimulus would take null for a perfect white and report no colour difference.
        const double* factors = samples.row(type, pair);
        double underDaylight[3];
        double underSource[3];
        tristimulus(standardDaylight, factors, underDaylight);
        tristimulus(standardSource, factors, underSource);
        double labDaylight[3];
        double labSource[3];
        // Each colour is related to the white of its own source, so the difference in colour
        // between the two sources themselves does not enter the index.
        if (!routine.Cal_Lab(underDaylight, labDaylight, daylightWhite) ||
            !routine.Cal_Lab(underSource, labSource, sourceWhite))
            return 0;
        sum += std::sqrt((labSource[0] - labDaylight[0]) * (labSource[0] - labDaylight[0]) +
                         (labSource[1] - labDaylight[1]) * (labSource[1] - labDaylight[1]) +
                         (labSource[2] - labDaylight[2]) * (labSource[2] - labDaylight[2]));
    }
    // The factor 0.2 below is one over the five pairs and has to follow kPairs. Differences that
    // sum to 2.0 give the index 0.4, which Cal_MiVisGrade turns into 2000.
    if (!std::isfinite(sum))
        return 0;
    *out = 0.2 * sum;
    return 1;
}

}  // namespace tintoric::lightsource
