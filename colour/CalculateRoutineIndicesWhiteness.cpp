// Whiteness and tint indices, and the blue reflectance.

#include "CalculateRoutine.h"

#include <cmath>

#include "CalculateRoutineIndicesSupport.h"

using tintoric::indices::storeIndex;

namespace {

// Whiteness and tint in the common CIE form; the tint factor is 900 for the 10-degree observer.
short whitenessAndTint(double Y, double x, double y, double xn, double yn, bool tenDegree, double out[2]) {
    const double tintFactor = tenDegree ? 900.0 : 1000.0;
    // A sample at the white point has whiteness Y and tint 0. With Y = 90 and both x and y 0.01
    // below the white, whiteness is 90 + 8 + 17 = 115 and the 10-degree tint is 9 - 6.5 = 2.5.
    const short w = storeIndex(Y + 800.0 * (xn - x) + 1700.0 * (yn - y), &out[0]);
    const short t = storeIndex(tintFactor * (xn - x) - 650.0 * (yn - y), &out[1]);
    // Both values are stored before this test, so a failure in one does not keep the other from
    // being written.
    return w && t ? 1 : 0;
}

struct WhiteChromaticity {
    double x2, y2;    // 2 degrees
    double x10, y10;  // 10 degrees
};

// ASTM E313-96 white points of types 1 C, 2 D50, 3 D65.
constexpr WhiteChromaticity kAstmE313White[3] = {
    {0.3101, 0.3161, 0.3104, 0.3191},
    {0.3457, 0.3585, 0.3477, 0.3595},
    {0.3127, 0.3290, 0.3138, 0.3310},
};

}  // namespace

// Only the chromaticity of whiteYxy enters; its Y is not read.
short CalculateRoutine::Cal_WIc(const double sampleYxy[3], const double whiteYxy[3], bool tenDegree,
                                double out[2]) const {
    return whitenessAndTint(sampleYxy[0], sampleYxy[1], sampleYxy[2], whiteYxy[1], whiteYxy[2], tenDegree, out);
}

short CalculateRoutine::Cal_WIa(const double XYZ[3], double* out) const {
    return storeIndex(3.388 * XYZ[2] - 3.0 * XYZ[1], out);
}

short CalculateRoutine::Cal_WI_TAUBE(const double XYZ[3], double* out) const {
    return storeIndex(3.3834 * XYZ[2] - 3.0 * XYZ[1], out);
}

// The order of k matters: k[0] multiplies Z and adds to the index, k[1] multiplies X and lowers
// it.
short CalculateRoutine::Cal_WIb(const double XYZ[3], double* out, const float k[2]) const {
    // The constants are single-precision values widened here, as they have always been.
    return storeIndex(XYZ[1] + static_cast<double>(k[0]) * XYZ[2] - static_cast<double>(k[1]) * XYZ[0], out);
}

// 100 less the distance from the ideal white (100, 0, 0). L = 97, a = 0, b = 4 is 5 away and gives
// 95.
short CalculateRoutine::Cal_WI_Hunter(const double HLab[3], double* out) const {
    const double dL = 100.0 - HLab[0];
    return storeIndex(100.0 - std::sqrt(dL * dL + HLab[1] * HLab[1] + HLab[2] * HLab[2]), out);
}

// Positive a and negative b raise the index: 95, 1, -3 gives 95 + 3 + 9 = 107.
short CalculateRoutine::Cal_WI_STENSBY(const double HLab[3], double* out) const {
    return storeIndex(HLab[0] + 3.0 * HLab[1] - 3.0 * HLab[2], out);
}

short CalculateRoutine::Cal_WI_ASTM_E313_96(const double Yxy[3], observer_t observer, int type, double out[2]) const {
    // Types count from 1 and the table from 0, so this check also keeps the index below within the
    // three rows.
    if (type < 1 || type > 3)
        return 0;
    const WhiteChromaticity& white = kAstmE313White[type - 1];
    // Any observer other than OBSERVER_2 is treated as 10 degrees, for the white point and the
    // tint factor alike.
    const bool tenDegree = observer != OBSERVER_2;
    const double xn = tenDegree ? white.x10 : white.x2;
    const double yn = tenDegree ? white.y10 : white.y2;
    if (!whitenessAndTint(Yxy[0], Yxy[1], Yxy[2], xn, yn, tenDegree, out))
        return 0;
    // Outside this window the formula does not describe a white.
    const double w = out[0];
    // The upper limit rises with Y: 145 at Y = 85, but 40 at Y = 64, so nothing with Y of 64 or
    // less can pass. Outside the window 0 is returned, although out already holds both values.
    return w > 40.0 && w < 5.0 * Yxy[0] - 280.0 && std::fabs(out[1]) < 3.0 ? 1 : 0;
}

// Whiteness and tint are linear in Y, x and y, and the caller supplies every coefficient. The
// order is fixed: four for whiteness, then three for tint, each group ending with its constant.
short CalculateRoutine::Cal_WI_Ganz(const double Yxy[3], const double parameters[7], double out[2]) const {
    const double D = parameters[0], P = parameters[1], Q = parameters[2], C = parameters[3];
    const double m = parameters[4], n = parameters[5], k = parameters[6];
    const short w = storeIndex(D * Yxy[0] + P * Yxy[1] + Q * Yxy[2] + C, &out[0]);
    const short t = storeIndex(m * Yxy[1] + n * Yxy[2] + k, &out[1]);
    return w && t ? 1 : 0;
}

short CalculateRoutine::Cal_WB(const double XYZ[3], double* out) const {
    return storeIndex(0.8467400508044031 * XYZ[2], out);  // Z / 1.181
}
