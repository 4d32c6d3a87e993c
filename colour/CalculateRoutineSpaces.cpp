// Conversions from tristimulus values into the colour spaces the library reports, and back.

#include "CalculateRoutine.h"

#include <cmath>

#include "ColourConstants.h"
#include "CubeRoot.h"

using tintoric::isZeroDivisor;
using tintoric::kDegToRad;
using tintoric::kDivisorGuard;
using tintoric::kRadToDeg;

namespace {

constexpr double kPi = 3.14159265358979323846;

// CIE 1976 lightness function with the rounded constants 0.008856 and 7.787 rather than 216/24389 and
// 841/108: values near black must stay those the library has always reported.
double labF(double ratio) { return ratio > 0.008856 ? tintoric::cubeRoot(ratio) : 7.787 * ratio + 16.0 / 116.0; }

// Undoes labF with matching constants: 0.2068927 is the cube root of 0.008856 and the last factor
// is 1 / 7.787. Change one function and the other must follow, or round trips through Lab drift
// near black.
double labFInverse(double f) { return f > 0.2068927 ? f * f * f : (f - 16.0 / 116.0) * 0.1284191601386927; }

double lightness(double yRatio) { return 116.0 * labF(yRatio) - 16.0; }

// Cal_RxRyRz fills these by position, so the order d, c, b must not change.
struct FilterCoefficients {
    double d, c, b;
};

}  // namespace

short CalculateRoutine::Cal_Yxy(const double XYZ[3], double Yxy[3]) const {
    const double sum = XYZ[0] + XYZ[1] + XYZ[2];
    // A black has no chromaticity; the output is left untouched and 0 returned.
    if (sum < kDivisorGuard)
        return 0;
    // Y goes into the first place before X is read, so Yxy and XYZ must not be the same array.
    Yxy[0] = XYZ[1];
    Yxy[1] = XYZ[0] / sum;
    Yxy[2] = XYZ[1] / sum;
    return 1;
}

short CalculateRoutine::Cal_Lab(const double XYZ[3], double Lab[3], const double white[3]) const {
    // Each white component is a divisor below, so one missing component refuses the whole
    // conversion. A sample equal to the white gives 100, 0, 0.
    if (white[0] < kDivisorGuard || white[1] < kDivisorGuard || white[2] < kDivisorGuard)
        return 0;
    const double fx = labF(XYZ[0] / white[0]);
    const double fy = labF(XYZ[1] / white[1]);
    const double fz = labF(XYZ[2] / white[2]);
    Lab[0] = 116.0 * fy - 16.0;
    Lab[1] = 500.0 * (fx - fy);
    Lab[2] = 200.0 * (fy - fz);
    return 1;
}

short CalculateRoutine::Cal_LCH(const double Lab[3], double LCh[3]) const {
    const double a = Lab[1];
    const double b = Lab[2];
    double hue = 0.0;
    // For a neutral the angle would be rounding noise, so hue stays 0 when both a and b are below
    // the guard. Otherwise atan2 gives -180 to 180 and negative angles move up a turn: a = 0, b =
    // -5 gives -90, stored as 270.
    if (std::fabs(a) >= kDivisorGuard || std::fabs(b) >= kDivisorGuard) {
        hue = std::atan2(b, a) * kRadToDeg;
        if (hue < 0.0)
            hue += 360.0;
    }
    LCh[0] = Lab[0];
    LCh[1] = std::sqrt(a * a + b * b);
    LCh[2] = hue;
    return 1;
}

short CalculateRoutine::Cal_LCH99(const double Lab[3], double LCh99[3], double kE, double kCH) const {
    // Both factors end up as divisors of the lightness or chroma, so zero and negative values are
    // refused.
    if (kE <= 0.0 || kCH <= 0.0)
        return 0;
    const double cos16 = std::cos(0.2792526803190927);
    const double sin16 = std::sin(0.2792526803190927);
    // Turns the a, b plane by 16 degrees, then shrinks the second axis to 0.7 before chroma and
    // hue are taken from the new axes.
    const double e = Lab[1] * cos16 + Lab[2] * sin16;
    const double f = 0.7 * (Lab[2] * cos16 - Lab[1] * sin16);
    const double g = std::sqrt(e * e + f * f);

    // The quadrant is chosen explicitly so that the angle runs 0 to 2 pi from the +e axis.
    double hue = 0.0;
    // Keeps f / e away from a vanishing divisor. With f zero as well, the hue stays 0.
    if (isZeroDivisor(e)) {
        if (f > 0.0)
            hue = kPi / 2.0;
        else if (f < 0.0)
            hue = 3.0 * kPi / 2.0;
    } else if (e < 0.0) {
        // atan covers only -90 to 90 degrees, so the left half needs half a turn: e = -1, f = -1
        // gives 45 + 180 = 225.
        hue = std::atan(f / e) + kPi;
    } else if (f >= 0.0) {
        hue = std::atan(f / e);
    } else {
        // Here atan is negative, so a full turn is added: e = 1, f = -1 gives -45 + 360 = 315.
        hue = std::atan(f / e) + 2.0 * kPi;
    }

    LCh99[0] = 105.51 * std::log(1.0 + 0.0158 * Lab[0]) / kE;
    // Close to g for small chromas and increasingly compressed above: with both factors 1, g = 20
    // gives ln(1.9) / 0.045, about 14.3.
    LCh99[1] = std::log(1.0 + 0.045 * g) / (0.045 * kE * kCH);
    LCh99[2] = hue * kRadToDeg;
    return 1;
}

short CalculateRoutine::LCHToLab(const double LCh[3], double Lab[3]) const {
    const double hue = LCh[2] * kDegToRad;
    const double chroma = LCh[1];
    Lab[0] = LCh[0];
    Lab[1] = chroma * std::cos(hue);
    Lab[2] = chroma * std::sin(hue);
    return 1;
}

short CalculateRoutine::Cal_HLab(const double XYZ[3], double HLab[3], const double white[3]) const {
    if (white[0] < kDivisorGuard || white[1] < kDivisorGuard || white[2] < kDivisorGuard)
        return 0;
    const double fx = XYZ[0] / white[0];
    const double fy = XYZ[1] / white[1];
    const double fz = XYZ[2] / white[2];
    if (fy < kDivisorGuard)
        return 0;
    HLab[0] = 100.0 * std::sqrt(fy);
    // The root scales the axis to the white. With white Y 100, X near 98.04 and Z near 118.06,
    // this agrees with the fixed coefficients of Cal_HLab_2C.
    HLab[1] = 175.0 * std::sqrt(0.0102 * white[0] / fy) * (fx - fy);
    HLab[2] = 70.0 * std::sqrt(0.00847 * white[2] / fy) * (fy - fz);
    return 1;
}

short CalculateRoutine::Cal_HLab_2C(const double XYZ[3], double HLab[3]) const {
    const double X = XYZ[0];
    const double Y = XYZ[1];
    const double Z = XYZ[2];
    // A black has no Hunter a and b: both divide by the square root of Y.
    if (Y < kDivisorGuard)
        return 0;
    const double rootY = std::sqrt(Y);
    HLab[0] = 10.0 * rootY;
    HLab[1] = 17.5 * (1.02 * X - Y) / rootY;
    HLab[2] = 7.0 * (Y - 0.847 * Z) / rootY;
    return 1;
}

short CalculateRoutine::Cal_Luv(const double XYZ[3], double Luv[3], const double white[3]) const {
    if (white[1] < kDivisorGuard)
        return 0;
    const double d = XYZ[0] + 15.0 * XYZ[1] + 3.0 * XYZ[2];
    const double dn = white[0] + 15.0 * white[1] + 3.0 * white[2];
    // A black sample has d = 0 and is refused here, rather than reported with zero lightness.
    if (isZeroDivisor(d) || isZeroDivisor(dn))
        return 0;
    const double L = lightness(XYZ[1] / white[1]);
    // Stored before XYZ[0] is read again, so Luv must not share its array with XYZ. Cal_LuvD and
    // Cal_Wuv have the same restriction.
    Luv[0] = L;
    // 52 is 13 * 4 and 117 is 13 * 9, the factors of u' and v' folded in; a sample with the
    // white's chromaticity gives 0 for both.
    Luv[1] = 52.0 * L * (XYZ[0] / d - white[0] / dn);
    Luv[2] = 117.0 * L * (XYZ[1] / d - white[1] / dn);
    return 1;
}

short CalculateRoutine::Cal_LuvD(const double XYZ[3], double LuvD[3], const double white[3]) const {
    if (white[1] < kDivisorGuard)
        return 0;
    const double d = XYZ[0] + 15.0 * XYZ[1] + 3.0 * XYZ[2];
    if (isZeroDivisor(d))
        return 0;
    LuvD[0] = lightness(XYZ[1] / white[1]);
    LuvD[1] = 4.0 * XYZ[0] / d;
    LuvD[2] = 9.0 * XYZ[1] / d;
    return 1;
}

short CalculateRoutine::Cal_Wuv(const double XYZ[3], double Wuv[3]) const {
    const double d = XYZ[0] + 15.0 * XYZ[1] + 3.0 * XYZ[2];
    if (isZeroDivisor(d))
        return 0;
    // Takes Y in percent with no white: Y = 100 gives about 99.04. The v below uses 6 where
    // Cal_LuvD uses 9, so the two v values are not interchangeable.
    Wuv[0] = 25.0 * tintoric::cubeRoot(XYZ[1]) - 17.0;
    Wuv[1] = 4.0 * XYZ[0] / d;
    Wuv[2] = 6.0 * XYZ[1] / d;
    return 1;
}

// Both inputs are in the form Cal_Wuv writes. The white's own first value is not read, only its u
// and v.
short CalculateRoutine::Cal_WUV(const double whiteWuv[3], const double sampleWuv[3], double WUV[3]) const {
    const double W = sampleWuv[0];
    WUV[0] = W;
    WUV[1] = 13.0 * W * (sampleWuv[1] - whiteWuv[1]);
    WUV[2] = 13.0 * W * (sampleWuv[2] - whiteWuv[2]);
    return 1;
}

short CalculateRoutine::Cal_RxRyRz(const double XYZ[3], observer_t observer, illuminant_t illuminant,
                                   double RxRyRz[3]) const {
    FilterCoefficients k{};
    if (observer == OBSERVER_2 && illuminant == ILLUMINANT_A)
        k = {0.356, 1.045, 0.054};
    else if (observer == OBSERVER_2 && illuminant == ILLUMINANT_C)
        k = {1.182, 0.783, 0.198};
    else if (observer == OBSERVER_2 && illuminant == ILLUMINANT_D65)
        k = {1.089, 0.770, 0.180};
    else if (observer == OBSERVER_10 && illuminant == ILLUMINANT_A)
        k = {0.352, 1.057, 0.054};
    else if (observer == OBSERVER_10 && illuminant == ILLUMINANT_D65)
        k = {1.073, 0.768, 0.180};
    else
        return 0;
    // Removes the blue filter's share from X before scaling. Under C and 2 degrees, X 98.1 and Z
    // 118.2 give Rz = 100 and Rx = (98.1 - 19.8) / 0.783 = 100.
    RxRyRz[0] = (XYZ[0] - k.b * XYZ[2] / k.d) / k.c;
    RxRyRz[1] = XYZ[1];
    RxRyRz[2] = XYZ[2] / k.d;
    return 1;
}

short CalculateRoutine::YxyToXYZ(const double Yxy[3], double XYZ[3]) const {
    const double Y = Yxy[0];
    const double x = Yxy[1];
    const double y = Yxy[2];
    if (y < kDivisorGuard)
        return 0;
    XYZ[0] = Y * x / y;
    XYZ[1] = Y;
    XYZ[2] = Y * (1.0 - x - y) / y;
    return 1;
}

short CalculateRoutine::LabToXYZ(const double Lab[3], double XYZ[3], const double white[3]) const {
    const double fy = (Lab[0] + 16.0) / 116.0;
    const double fx = fy + Lab[1] / 500.0;
    const double fz = fy - Lab[2] / 200.0;
    XYZ[0] = white[0] * labFInverse(fx);
    XYZ[1] = white[1] * labFInverse(fy);
    XYZ[2] = white[2] * labFInverse(fz);
    return 1;
}

short CalculateRoutine::HLabToXYZ(const double HLab[3], double XYZ[3], const double white[3]) const {
    // White Y is not tested because it only multiplies; X and Z are divisors below.
    if (white[0] < kDivisorGuard || white[2] < kDivisorGuard)
        return 0;
    const double q = (HLab[0] / 100.0) * (HLab[0] / 100.0);
    // Solves Cal_HLab's a for the X ratio, with q standing for the Y ratio; Z is recovered from b
    // in the same way.
    XYZ[0] = white[0] * (q + std::sqrt(q / white[0]) * std::sqrt(1.0 / 0.0102) * HLab[1] / 175.0);
    XYZ[1] = white[1] * q;
    XYZ[2] = white[2] * (q - std::sqrt(q / white[2]) * std::sqrt(1.0 / 0.00847) * HLab[2] / 70.0);
    return 1;
}

short CalculateRoutine::YuvToXYZ(const double Yuv[3], double XYZ[3]) const {
    const double Y = Yuv[0];
    const double u = Yuv[1];
    const double v = Yuv[2];
    if (u < kDivisorGuard || v < kDivisorGuard)
        return 0;
    // u and v are on the u'v' scale of Cal_LuvD, where X / Y = 9u / 4v, hence 2.25. The first
    // input is Y, not the lightness Cal_LuvD stores.
    const double X = 2.25 * Y * u / v;
    XYZ[0] = X;
    XYZ[1] = Y;
    // Follows from u = 4X / (X + 15Y + 3Z) solved for Z.
    XYZ[2] = (4.0 * X - X * u - 15.0 * u * Y) / (3.0 * u);
    return 1;
}

void CalculateRoutine::convertXYZtoRGB(const double XYZ[3], unsigned long* rgb) const {
    const double x = XYZ[0] / 100.0;
    const double y = XYZ[1] / 100.0;
    const double z = XYZ[2] / 100.0;
    // Linear sRGB for a D65 white, with XYZ scaled so that 100 becomes 1. No adaptation is made
    // for colours measured under another illuminant.
    const double linear[3] = {
        3.241 * x - 1.5374 * y - 0.4986 * z,
        -0.9692 * x + 1.876 * y + 0.0416 * z,
        0.0556 * x - 0.204 * y + 1.057 * z,
    };
    unsigned long packed = 0;
    for (int channel = 0; channel < 3; ++channel) {
        double c = linear[channel];
        // The older sRGB draft's linear limit 0.00304 is kept so that display colours match earlier output;
        // a value that is not a number shows as black rather than reaching the integer conversion.
        if (!(c >= 0.0))
            c = 0.0;
        else if (c > 1.0)
            c = 1.0;
        else if (c <= 0.00304)
            c = 12.92 * c;
        else
            c = 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
        // The clamping above keeps the level within 0 to 255, so a channel cannot spill into its
        // neighbour. The fraction is cut off, not rounded: 0.5 becomes 127. Red lands in the
        // lowest byte and blue in the third, so full blue alone is 255 << 16.
        const auto level = static_cast<unsigned long>(c * 255.0);
        packed |= level << (8 * channel);
    }
    *rgb = packed;
}
