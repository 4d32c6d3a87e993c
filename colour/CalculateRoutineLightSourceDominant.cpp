// Dominant or complementary wavelength and excitation purity against the 5-nm spectrum-locus tables,
// in integer units: chromaticities times 100000, directions in 1/1000 degree.

#include "CalculateRoutine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CalculateRoutineLightSource.h"
#include "ColourConstants.h"
#include "tables/LightSourceTables.h"

namespace {

constexpr int kLocusPoints = tintoric::tables::kLocusPoints;
constexpr int kLast = kLocusPoints - 1;
constexpr int kMiddle = 34;         // 550 nm: the angles are made monotonic outward from here
constexpr long kFullTurn = 360000;  // 1/1000 degree
constexpr long kHalfTurn = 180000;

// Far beyond any chromaticity the integer units would overflow.
bool usable(const double Yxy[3]) {
    return tintoric::lightsource::hasChromaticity(Yxy) && std::fabs(Yxy[1]) < 1e6 && std::fabs(Yxy[2]) < 1e6;
}

CalculateRoutine::Chromaticity toUnits(const double Yxy[3]) {
    return {std::lround(Yxy[1] * 100000.0), std::lround(Yxy[2] * 100000.0)};
}

}  // namespace

short CalculateRoutine::Get_Batei_data(int flag, Chromaticity locus[69]) const {
    const auto& table = flag != 0 ? tintoric::tables::spectrumLocus10Degree : tintoric::tables::spectrumLocus2Degree;
    for (int i = 0; i < kLocusPoints; ++i)
        locus[i] = {table[i][0], table[i][1]};
    return 1;
}

short CalculateRoutine::Cal_BateiH(const Chromaticity& vector, long& out) const {
    if (vector.x == 0 && vector.y == 0) {
        out = 0;
        return 1;
    }
    double degrees = std::atan2(static_cast<double>(vector.y), static_cast<double>(vector.x)) * tintoric::kRadToDeg;
    if (degrees < 0.0)
        degrees += 360.0;
    // Rounding a direction just below a full turn gives the full turn, which is direction 0.
    out = std::lround(degrees * 1000.0) % kFullTurn;
    return 1;
}

short CalculateRoutine::Cal_batei_degree(const Chromaticity* locus, const double whiteYxy[3], long angles[69]) const {
    if (!usable(whiteYxy))
        return 0;
    const Chromaticity white = toUnits(whiteYxy);
    for (int i = 0; i < kLocusPoints; ++i) {
        const Chromaticity toLocus{locus[i].x - white.x, locus[i].y - white.y};
        if (toLocus.x == 0 && toLocus.y == 0)
            return 0;
        Cal_BateiH(toLocus, angles[i]);
    }
    // The directions turn clockwise from the violet end; those past direction 0 continue below it.
    for (int i = 1; i < kLocusPoints; ++i)
        if (angles[i] > angles[0])
            angles[i] -= kFullTurn;
    // The tables wobble at both ends, where neighbouring points nearly coincide.
    for (int i = kMiddle + 1; i < kLocusPoints; ++i)
        angles[i] = std::min(angles[i], angles[i - 1]);
    for (int i = kMiddle - 1; i >= 0; --i)
        angles[i] = std::max(angles[i], angles[i + 1]);
    return 1;
}

short CalculateRoutine::Cal_domi(const Chromaticity* locus, const long* angles, const double sampleYxy[3],
                                 const double whiteYxy[3], double out[3]) const {
    // A wavelength that cannot be found is missing; 0 would read as a measured value.
    out[0] = out[1] = out[2] = FLT_MAX;
    if (!usable(sampleYxy) || !usable(whiteYxy))
        return 0;
    const Chromaticity white = toUnits(whiteYxy);
    const Chromaticity sample = toUnits(sampleYxy);
    const Chromaticity d{sample.x - white.x, sample.y - white.y};
    if (d.x == 0 && d.y == 0)
        return 0;
    long e = 0;
    Cal_BateiH(d, e);

    double sign = 1.0;
    if (e > angles[0]) {
        const long f = e - kFullTurn;
        if (f < angles[kLast]) {
            // Between the ends of the locus: the sample lies toward the purple line.
            sign = -1.0;
            e -= kHalfTurn;
        } else {
            e = f;
        }
    }

    int k = -1;
    if (e < angles[kMiddle]) {
        k = kMiddle;
        for (int i = kMiddle + 1; i < kLocusPoints && e < angles[i]; ++i)
            k = i;
    } else {
        for (int i = kMiddle; i >= 0; --i) {
            if (angles[i] >= e) {
                k = i;
                break;
            }
        }
    }
    // A white far off the usual places can leave the direction beyond either end of the table.
    if (k < 0 || k >= kLast || angles[k + 1] == angles[k])
        return 0;

    const double position = k + static_cast<double>(e - angles[k]) / static_cast<double>(angles[k + 1] - angles[k]);
    const double wavelength = std::floor(position * 500.0 + 38000.5) * 0.01;

    const Chromaticity& p = sign < 0.0 ? locus[0] : locus[k];
    const Chromaticity& q = sign < 0.0 ? locus[kLast] : locus[k + 1];
    const double ax = static_cast<double>(p.x - q.x);
    const double ay = static_cast<double>(p.y - q.y);
    const double denominator = ay * static_cast<double>(q.x - white.x) - ax * static_cast<double>(q.y - white.y);
    if (tintoric::isZeroDivisor(denominator))
        return 0;
    out[0] = wavelength;
    out[1] = 100.0 * (ay * static_cast<double>(d.x) - ax * static_cast<double>(d.y)) / denominator;
    out[2] = sign;
    return 1;
}
