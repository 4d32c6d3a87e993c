// Yellowness indices.

#include "CalculateRoutine.h"

#include "CalculateRoutineIndicesSupport.h"
#include "ColourConstants.h"

using tintoric::indices::storeIndex;

namespace {

// Observer and illuminant together form the key of a row; x and z are the coefficients that apply
// to that pair.
struct YellownessCoefficients {
    CalculateRoutine::observer_t observer;
    CalculateRoutine::illuminant_t illuminant;
    double x;  // coefficient of X
    double z;  // coefficient of Z
};

// Each pair appears once, so the order of the rows does not affect the result.
constexpr YellownessCoefficients kAstmE313[] = {
    {CalculateRoutine::OBSERVER_2, CalculateRoutine::ILLUMINANT_C, 1.2769, 1.0592},
    {CalculateRoutine::OBSERVER_2, CalculateRoutine::ILLUMINANT_D65, 1.2985, 1.1335},
    {CalculateRoutine::OBSERVER_10, CalculateRoutine::ILLUMINANT_C, 1.2871, 1.0781},
    {CalculateRoutine::OBSERVER_10, CalculateRoutine::ILLUMINANT_D65, 1.3013, 1.1498},
};

// DIN 6167 has no coefficients for C under 10 degrees.
constexpr YellownessCoefficients kDin6167[] = {
    {CalculateRoutine::OBSERVER_2, CalculateRoutine::ILLUMINANT_C, 1.277, 1.059},
    {CalculateRoutine::OBSERVER_2, CalculateRoutine::ILLUMINANT_D65, 1.298, 1.133},
    {CalculateRoutine::OBSERVER_10, CalculateRoutine::ILLUMINANT_D65, 1.301, 1.149},
};

// N is deduced from the table passed in, which lets tables of different lengths share one search
// without a separate count.
template <size_t N>
short yellowness(const YellownessCoefficients (&table)[N], const double XYZ[3], CalculateRoutine::observer_t observer,
                 CalculateRoutine::illuminant_t illuminant, double* out) {
    // Y is the divisor, so zero or negative values stop here with out unwritten.
    if (XYZ[1] <= 0.0)
        return 0;
    // For C and 2 degrees in the ASTM table, XYZ of (98, 100, 118) gives 125.14 - 124.99, so the
    // index is about 0.15, close to zero for a near-neutral white.
    for (const auto& c : table)
        if (c.observer == observer && c.illuminant == illuminant)
            return storeIndex(100.0 * (c.x * XYZ[0] - c.z * XYZ[2]) / XYZ[1], out);
    // A pair the table does not list has no index: nothing is substituted and out keeps its
    // earlier content.
    return 0;
}

}  // namespace

// One fixed pair of coefficients serves every caller, with no choice of observer or illuminant.
// Equal X, Y and Z give 100 x (1.28 - 1.06) = 22.
short CalculateRoutine::Cal_YId(const double XYZ[3], double* out) const {
    if (XYZ[1] < tintoric::kDivisorGuard)
        return 0;
    return storeIndex(100.0 * (1.28 * XYZ[0] - 1.06 * XYZ[2]) / XYZ[1], out);
}

short CalculateRoutine::Cal_YIe(const double XYZ[3], double* out) const {
    if (XYZ[1] < tintoric::kDivisorGuard)
        return 0;
    // X plays no part here. Equal Y and Z give 15.3, and the index turns negative once Z exceeds Y
    // / 0.847.
    return storeIndex(100.0 * (1.0 - 0.847 * XYZ[2] / XYZ[1]), out);
}

short CalculateRoutine::Cal_YI_ASTM_E313_96(const double XYZ[3], observer_t observer, illuminant_t illuminant,
                                            double* out) const {
    return yellowness(kAstmE313, XYZ, observer, illuminant, out);
}

// Asking for illuminant C with the 10-degree observer returns 0 here, while the ASTM method has a
// row for it.
short CalculateRoutine::Cal_YI_DIN6167(const double XYZ[3], observer_t observer, illuminant_t illuminant,
                                       double* out) const {
    return yellowness(kDin6167, XYZ, observer, illuminant, out);
}
