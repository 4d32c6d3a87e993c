// Conversions without records: the standard values of one colour for the direct-conversion users
// (drivers turning a reading into colour values), the haze constants of a pair of spectra, and the
// weightings of conditions an item fixes for itself. None of them changes the engine observer or the
// direct-conversion selection, so no item's value depends on what was asked before it.

#include "ColorCalculator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ColourConstants.h"
#include "TenNanometrePlacement.h"
#include "tables/ColourTables.h"
#include "ValueChecks.h"

using tintoric::kTwoDegrees;
using tintoric::kIlluminantC;

using namespace tintoric;

namespace {

constexpr int kSpectralType = 1;
constexpr int kRadianceType = 3;
constexpr int kGridStep = 10;
constexpr int kIlluminantA = 1;

// The order in which getCalculateData hands the standard values out.
constexpr int kStandardOrder[] = {1001, 1002, 1003, 1101, 1102, 1103, 1601, 1602,
                                  1603, 1301, 1302, 1303, 1501, 1502, 1503};

// Each group occupies the three codes after its base, so group 1100 fills 1101, 1102 and 1103. A
// component that is not a value is still stored, as FLT_MAX, so that a reader of the map can tell
// a failed result from a code that was not requested.
void storeTriple(std::map<int, double>& out, int group, const double values[3]) {
    for (int i = 0; i < 3; ++i)
        out[group + 1 + i] = isValue(values[i]) ? values[i] : FLT_MAX;
}

}  // namespace

// The map is not cleared here. Each group is written on every call, with FLT_MAX where it cannot
// be computed, so a caller may reuse one map for many colours without seeing old results. The
// exception is the 1200 group, which is left untouched when withLCh is false.
void ColorCalculator::standardValues(const double XYZ[3], const double* white, bool withLCh,
                                     std::map<int, double>& out) const {
    const double missing[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    storeTriple(out, 1000, XYZ);
    const bool haveXYZ = isValue(XYZ);
    // A null white is allowed: it costs the groups that are relative to a white (1100, 1200, 1500,
    // 1600), while 1000 and 1300 are still computed.
    const bool haveWhite = white != nullptr && isValue(white);
    double Lab[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    const bool haveLab = haveXYZ && haveWhite && m_routine.Cal_Lab(XYZ, Lab, white) == 1;
    storeTriple(out, 1100, haveLab ? Lab : missing);
    if (withLCh) {
        double LCh[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
        // LCh is derived from Lab, so a missing Lab makes it missing too.
        const bool haveLCh = haveLab && m_routine.Cal_LCH(Lab, LCh) == 1;
        storeTriple(out, 1200, haveLCh ? LCh : missing);
    }
    double hunter[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    const bool haveHunter = haveXYZ && haveWhite && m_routine.Cal_HLab(XYZ, hunter, white) == 1;
    storeTriple(out, 1600, haveHunter ? hunter : missing);
    double Yxy[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    const bool haveYxy = haveXYZ && m_routine.Cal_Yxy(XYZ, Yxy) == 1;
    storeTriple(out, 1300, haveYxy ? Yxy : missing);
    double uv[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    const bool haveUv = haveXYZ && haveWhite && m_routine.Cal_LuvD(XYZ, uv, white) == 1;
    storeTriple(out, 1500, haveUv ? uv : missing);
}

// A null colour leaves the map empty, which getCalculateData then reports as 0.0 for each code,
// not as FLT_MAX.
void ColorCalculator::setDataForCalculate(const double XYZ[3]) {
    m_standardValues.clear();
    if (XYZ == nullptr)
        return;
    standardValues(XYZ, directConversionWhitePoint(), true, m_standardValues);
}

// A type other than the two handled here leaves the map empty after the clear.
void ColorCalculator::setDataForCalculate(const std::vector<double>& data, int step, int start, int end, int type) {
    m_standardValues.clear();
    double XYZ[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    if (type == kSpectralType) {
        // A spectrum at any other step is integrated as no light at all.
        double values[kPoints10nm] = {};
        if (step == kGridStep && !data.empty())
            placeSpectrum10nm(data.data(), data.size(), step, start, end, values);
        // One missing point cancels the integration. XYZ then keeps its FLT_MAX start values, and
        // standardValues stores the whole set as missing.
        const bool anyMissing = std::any_of(std::begin(values), std::end(values), [](double v) { return !isValue(v); });
        if (m_direct.has10nm && !anyMissing)
            m_routine.Cal_XYZ(m_direct.weighting10nm, values, XYZ);
        standardValues(XYZ, directConversionWhitePoint(), false, m_standardValues);
    } else if (type == kRadianceType) {
        // Values are taken by position from the first point; step, start and end play no part in
        // this branch. A longer reading is cut at kPoints1nm and a shorter one leaves zeros at its
        // end.
        double radiance[kPoints1nm] = {};
        std::copy_n(data.begin(), std::min<std::size_t>(data.size(), kPoints1nm), radiance);
        m_routine.Cal_XYZ_Rad(m_observer == 10 ? tables::cmf10Degree : tables::cmf2Degree, radiance, XYZ);
        standardValues(XYZ, directConversionWhitePoint(), false, m_standardValues);
        // Luminance is defined by the 2-degree functions whatever the observer of the colour.
        double photopic[3];
        m_routine.Cal_XYZ_Rad(tables::cmf2Degree, radiance, photopic);
        const double luminance = isValue(photopic[1]) ? photopic[1] : FLT_MAX;
        // These two writes must follow standardValues, which has just stored its own 1301 and 1501
        // from the colour of the chosen observer.
        m_standardValues[1301] = luminance;
        m_standardValues[1501] = luminance;
    }
}

// The result has one entry per code of kStandardOrder, in that order, whatever was computed. A
// code absent from the map gives 0.0, while a computed but missing one gives FLT_MAX.
std::vector<double> ColorCalculator::getCalculateData() const {
    std::vector<double> out;
    out.reserve(std::size(kStandardOrder));
    for (int code : kStandardOrder) {
        const auto found = m_standardValues.find(code);
        out.push_back(found != m_standardValues.end() ? found->second : 0.0);
    }
    return out;
}

// Each constant is the Y of the second spectrum divided by the Y of the first, for 2 degrees:
// index 0 under A, index 1 under C. With Y values of 90 and 1.8 the constant is 0.02. hazeItem
// subtracts it from the ratio of its own pair.
void ColorCalculator::setHazeConstant(const double* first, const double* second, unsigned int count) {
    // Resetting first means that each early return below leaves no constant from an earlier pair.
    m_hazeConstants[0] = m_hazeConstants[1] = FLT_MAX;
    int start = 0;
    int end = 0;
    // The range follows from the count at a 10 nm step: 400 to 700 gives 300 / 10 + 1 = 31 points,
    // 360 to 740 gives 380 / 10 + 1 = 39.
    if (count == 31) {
        start = 400;
        end = 700;
    } else if (count == 39) {
        start = 360;
        end = 740;
    } else {
        return;
    }
    if (first == nullptr || second == nullptr)
        return;
    double placedFirst[kPoints10nm] = {};
    double placedSecond[kPoints10nm] = {};
    placeSpectrum10nm(first, count, kGridStep, start, end, placedFirst);
    placeSpectrum10nm(second, count, kGridStep, start, end, placedSecond);
    for (int n = 0; n < kPoints10nm; ++n)
        if (!isValue(placedFirst[n]) || !isValue(placedSecond[n]))
            return;
    const int illuminants[2] = {kIlluminantA, kIlluminantC};
    for (int i = 0; i < 2; ++i) {
        // A new object for each illuminant is needed, because loadOwn10nm loads only once per
        // object and would otherwise return the first weighting again.
        OwnConditions conditions;
        conditions.observer = kTwoDegrees;
        conditions.illuminant = illuminants[i];
        if (!loadOwn10nm(conditions))
            continue;
        double XYZFirst[3];
        double XYZSecond[3];
        m_routine.Cal_XYZ(conditions.weighting10nm, placedFirst, XYZFirst);
        m_routine.Cal_XYZ(conditions.weighting10nm, placedSecond, XYZSecond);
        // The first Y is the divisor. If it is too small only this illuminant's constant stays
        // missing.
        if (XYZFirst[1] < kDivisorGuard || !isValue(XYZSecond[1]))
            continue;
        m_hazeConstants[i] = XYZSecond[1] / XYZFirst[1];
    }
}

// Observer and illuminant must be set before the first call, as later changes to them are not
// noticed. The flag is set before the attempt, so a failed load is remembered too and not repeated
// for each record.
bool ColorCalculator::loadOwn10nm(OwnConditions& conditions) const {
    if (!conditions.loaded10nm) {
        conditions.loaded10nm = true;
        conditions.has10nm = m_weighting.getWeighting10nm(conditions.observer, conditions.illuminant,
                                                          conditions.weighting10nm, conditions.white10nm);
    }
    return conditions.has10nm;
}

// On success white points into conditions, so it may be used only while that object lives.
bool ColorCalculator::ownTristimulus(OwnConditions& conditions, const CalculationRecord& record, double XYZ[3],
                                     const double*& white) const {
    if (record.validity == CalculationRecord::kSpectrum10nm) {
        if (!loadOwn10nm(conditions))
            return false;
        m_routine.Cal_XYZ(conditions.weighting10nm, record.values10nm, XYZ);
        white = conditions.white10nm;
        return isValue(XYZ);
    }
    if (record.validity != CalculationRecord::kSpectrum1nm)
        return false;
    if (!conditions.loaded1nm) {
        conditions.loaded1nm = true;
        // The three rows of 1 nm weights are allocated only when the first 1 nm record turns up.
        conditions.weighting1nm = std::make_unique<double[][kPoints1nm]>(3);
        conditions.has1nm = m_weighting.getWeighting1nm(conditions.observer, conditions.illuminant,
                                                        conditions.weighting1nm.get(), conditions.white1nm) == 1;
    }
    if (!conditions.has1nm)
        return false;
    m_routine.Cal_XYZ_RadRef(conditions.weighting1nm.get(), record.values1nm, XYZ);
    white = conditions.white1nm;
    return isValue(XYZ);
}
