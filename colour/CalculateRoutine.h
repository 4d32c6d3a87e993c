#pragma once
// CalculateRoutine: the colour formulas of the library. Every formula takes fixed-size arrays of doubles
// and returns 1 for success, 0 for failure.

class CalculateRoutine {
public:
    // ---- spectral integration, built-in tables (CalculateRoutineIntegration.cpp) ----
    // 10-nm spectra run 360..780 nm in percent x 1000; 1-nm spectra 380..780 nm. Each returns 1 unless
    // said otherwise; a component that cannot exist is FLT_MAX.

    // Sum of W x v x 0.00001 per component, a negative sum clamped to 0.
    short Cal_XYZ(const double W[3][43], const double v[43], double XYZ[3]) const;
    // W: a 1-nm weighting normalised to Y 100; v in percent. Sum of W x v x 0.01, negative clamped to 0.
    short Cal_XYZ_RadRef(const double W[3][401], const double v[401], double XYZ[3]) const;
    // Absolute tristimulus values of a spectral radiance: 683 x sum of cmf x v.
    short Cal_XYZ_Rad(const double cmf[3][401], const double v[401], double XYZ[3]) const;
    // Scotopic value: 1700 x sum of V'(lambda) x v.
    short Cal_ScotopicVision(const double v[401], double* out) const;
    // Relative tristimulus values (Y = 100) of a source, at the 81 points 380, 385 .. 780 nm: the source
    // is a 1-nm spectrum when fullRange is non-zero, else an 81-point 5-nm array. Observer 10 selects
    // the 10-degree functions, any other value the 2-degree ones. 0 and FLT_MAX when the source is dark.
    short Cal_RadToXYZ(const double* spd, double XYZ[3], int observer, int fullRange) const;
    // A sample of 81-point reflectance lit by the source, scaled so that the source itself has Y = 100.
    short Cal_RadToXYZ(const double* spd, const double* reflectance, double XYZ[3], int observer, int fullRange) const;

    // ---- colour-space formulas (CalculateRoutineSpaces.cpp) ----
    // Observer and illuminant of the filter tristimulus values and of the index formulas.
    enum observer_t { OBSERVER_2 = 0, OBSERVER_10 = 1 };
    enum illuminant_t { ILLUMINANT_A = 0, ILLUMINANT_C = 1, ILLUMINANT_D50 = 2, ILLUMINANT_D65 = 3 };

    // Triples are in the order the space names them; white is Xn, Yn, Zn. On failure the output is
    // left as it was.
    short Cal_Yxy(const double XYZ[3], double Yxy[3]) const;
    short Cal_Lab(const double XYZ[3], double Lab[3], const double white[3]) const;
    short Cal_LCH(const double Lab[3], double LCh[3]) const;
    short Cal_LCH99(const double Lab[3], double LCh99[3], double kE, double kCH) const;
    short LCHToLab(const double LCh[3], double Lab[3]) const;
    short Cal_HLab(const double XYZ[3], double HLab[3], const double white[3]) const;
    short Cal_HLab_2C(const double XYZ[3], double HLab[3]) const;
    short Cal_Luv(const double XYZ[3], double Luv[3], const double white[3]) const;
    short Cal_LuvD(const double XYZ[3], double LuvD[3], const double white[3]) const;
    short Cal_Wuv(const double XYZ[3], double Wuv[3]) const;
    short Cal_WUV(const double whiteWuv[3], const double sampleWuv[3], double WUV[3]) const;
    short Cal_RxRyRz(const double XYZ[3], observer_t observer, illuminant_t illuminant, double RxRyRz[3]) const;
    short YxyToXYZ(const double Yxy[3], double XYZ[3]) const;
    short LabToXYZ(const double Lab[3], double XYZ[3], const double white[3]) const;
    short HLabToXYZ(const double HLab[3], double XYZ[3], const double white[3]) const;
    short YuvToXYZ(const double Yuv[3], double XYZ[3]) const;
    // Red in the lowest byte, green in the second, blue in the third (a Windows colour value).
    void convertXYZtoRGB(const double XYZ[3], unsigned long* rgb) const;

    // ---- colour-difference formulas (CalculateRoutineDifferences*.cpp) ----
    // Differences are sample minus target; the weighted formulas take their weights from the target.
    // second - first; all three FLT_MAX when a component of either is FLT_MAX.
    short Cal_Dlta(const double first[3], const double second[3], double out[3]) const;
    short Cal_dLCH(const double targetLCh[3], const double sampleLCh[3], const double dLab[3], double out[3]) const;
    // Fails for opposite hues (no mean chroma); dL99 and dC99 are written then, dH99 is the raw hue difference.
    short Cal_dLCH99(const double target99[3], const double sample99[3], double out[3]) const;
    short Cal_dIndex(double p, double q, double* out) const;
    short Cal_dE(const double difference[3], double* out) const;
    short Cal_CMC(const double targetLCh[3], const double dLCh[3], const float lc[2], double* out) const;
    short Cal_dE1994(const double targetLCh[3], const double dLCh[3], const float k[3], double* out) const;
    // The mean hue is not brought back below 360 and the hue difference is not folded into -180..180.
    short Cal_dE2000(const double sampleLab[3], const double targetLab[3], const double sampleLCh[3],
                     const double targetLCh[3], const float k[3], double* out) const;
    // out: dE, dL, dC red-green, dC yellow-blue.
    short Cal_FMC2(const double targetXYZ[3], const double sampleXYZ[3], double out[4]) const;
    short Cal_NBS(const double targetYxy[3], const double sampleYxy[3], double k, double* out) const;
    short Cal_JND(const double duv[3], double* out) const;
    // A component of exactly 290.0 gives 290.0; a result beyond 99.99 gives FLT_MAX.
    short Cal_Toyota_A(const double sampleLab[3], const double targetLab[3], double a, double b, double c, double d,
                       double e, double f, double g, double* out) const;
    short Cal_Toyota_Y(const double sampleLab[3], const double targetLab[3], double* out) const;
    short Cal_GreyScale(const double firstLCh[3], const double secondLCh[3], double* out) const;
    short Cal_StainTest(const double firstLab[3], const double secondLab[3], double* out) const;
    // out: dL, dC, abs(dH) + 10000 x the hue axis the sample moved toward (1 red, 2 yellow, 3 green, 4 blue).
    short Cal_ColorAssessment(const double targetLCh[3], const double sampleLCh[3], const double dLCh[3],
                              double out[3]) const;
    // out: abs(da*) and abs(db*) plus 10000 more / 20000 less (positive axis), 30000 more / 40000 less
    // (negative axis), 50000 unchanged.
    short Cal_ColorAssessmentAB(const double targetLCh[3], const double targetLab[3], const double dLab[3],
                                double out[2]) const;
    short Cal_MI(const double target1Lab[3], const double sample1Lab[3], const double target2Lab[3],
                 const double sample2Lab[3], double* out) const;
    // Per component sign(d) x round(abs(d) / step) + 5: 5, 5, 5 for a match.
    short Cal_555(const double first[3], const double second[3], double step, int code[3]) const;
    // Parametric factors that make the tolerances tL, tC, tH meet the total tolerance dEt.
    short Cal_dE1994_AutoTolerance(const double targetLCh[3], double tolerance[3], double dEt, float k[3]) const;
    short Cal_CMC_AutoTolerance(const double targetLCh[3], const double tolerance[3], double& dEt, float lc[2]) const;
    short Cal_dE2000_AutoTolerance(const double sampleLab[3], const double targetLab[3], const double sampleLCh[3],
                                   const double targetLCh[3], double tolerance[3], double dEt, float k[3]) const;

    // ---- indices: whiteness, yellowness, tint, strength, density, brightness (CalculateRoutineIndices*.cpp) ----
    // Each returns 1 unless a failure is named; a result that would be infinite or NaN is FLT_MAX with 0.
    // CIE whiteness W and tint T against the Y, x, y of the white; tenDegree selects the tint factor 900.
    short Cal_WIc(const double sampleYxy[3], const double whiteYxy[3], bool tenDegree, double out[2]) const;
    short Cal_WIa(const double XYZ[3], double* out) const;
    short Cal_WI_TAUBE(const double XYZ[3], double* out) const;
    // Y + k0 Z - k1 X.
    short Cal_WIb(const double XYZ[3], double* out, const float k[2]) const;
    short Cal_WI_Hunter(const double HLab[3], double* out) const;
    short Cal_WI_STENSBY(const double HLab[3], double* out) const;
    // type 1 C, 2 D50, 3 D65; out: W, T. Fails outside 40 < W < 5 Y - 280, abs(T) < 3, with W and T written.
    short Cal_WI_ASTM_E313_96(const double Yxy[3], observer_t observer, int type, double out[2]) const;
    // parameters: D, P, Q, C, m, n, k; out: W = D Y + P x + Q y + C, T = m x + n y + k.
    short Cal_WI_Ganz(const double Yxy[3], const double parameters[7], double out[2]) const;
    // Blue reflectance: Z / 1.181.
    short Cal_WB(const double XYZ[3], double* out) const;
    short Cal_YId(const double XYZ[3], double* out) const;
    short Cal_YIe(const double XYZ[3], double* out) const;
    // C or D65 under either observer.
    short Cal_YI_ASTM_E313_96(const double XYZ[3], observer_t observer, illuminant_t illuminant, double* out) const;
    // C and D65 under 2 degrees, D65 under 10 degrees.
    short Cal_YI_DIN6167(const double XYZ[3], observer_t observer, illuminant_t illuminant, double* out) const;
    // Standard depth from the D65/10-degree L*, C*, h (0 <= h <= 360).
    short Cal_StdDepth(const double LCh[3], double* out) const;
    // kind 'A' or 'T'; out: the blue, green and red densities of a 10-nm spectrum, FLT_MAX for a channel
    // that sees no light.
    short Cal_Status(char kind, const double spectrum[43], double out[3]) const;
    // Brightness of a 10-nm spectrum (its first 41 values, 360..760 nm); 100 for a flat 100 %.
    short Cal_Brightness_ISO(const double spectrum[43], double* out) const;
    short Cal_Brightness_TAPPI(const double spectrum[43], double* out) const;
    // Kubelka-Munk K/S = (1 - R)^2 / 2R and absorbance -log10 R of one 10-nm value (percent x 1000);
    // FLT_MAX and 0 for a missing or non-positive value.
    short Cal_KS(double value, double* out) const;
    short Cal_Absorbance(double value, double* out) const;
    // Strength of the sample against the target, 100 x K/S(sample) / K/S(target): at one 10-nm index
    // (0..42), at the target's first reflectance minimum, and summed over 420..680 nm.
    short Cal_Strength_user(const double target[43], const double sample[43], int index, double* out) const;
    short Cal_Strength_max(const double target[43], const double sample[43], double* out) const;
    // A non-positive value on the way ends the sums: out is the ratio of the partial sums, with 0.
    short Cal_Strength_apparent(const double target[43], const double sample[43], double* out) const;
    // out: 100 Xs/Xt, 100 Ys/Yt, 100 Zs/Zt, 100 (Xs+Ys+Zs)/(Xt+Yt+Zt); a component whose target is not
    // positive is FLT_MAX and makes the result 0.
    short Cal_Strength_XYZ(const double targetXYZ[3], const double sampleXYZ[3], double out[4]) const;
    // The same ratios of tristimulus values integrated from the K/S curves with the weighting W.
    short Cal_Strength_PseudoXYZ(const double target[43], const double sample[43], const double W[3][43],
                                 double out[4]) const;
    // 0.227 x 0.001 x sum of W_Y (first - second): 22.7 times the difference of the two Y; at least 0,
    // above 2000 FLT_MAX with 0.
    short Cal_Gross(const double W[3][43], const double first[43], const double second[43], double* out) const;

private:
    // sum of values x weights / sum of weights; throws std::runtime_error "Division by Zero" for a weight
    // sum not above the double epsilon.
    double calcNormalizedProductSum(const double* values, const double* weights, int n) const;
    short brightness(const double spectrum[43], const double* weights, double* out) const;

public:
    // ---- Munsell conversion (CalculateRoutineMunsell*.cpp) ----
    // L*, C*ab, hab under C/2 degrees -> Munsell H (0 < H <= 10, 10RP at 10), V, C; 0 with H = V = C = 0.
    short Cal_Munsell(const double LCh[3], double HVC[3]) const;
    // Grade of the difference of two Munsell colours; a value of 0 or 10 fails.
    short Cal_NC(const double HVC1[3], const double HVC2[3], double* out) const;
    // Depth and clearness of a Munsell colour, the terms of Cal_NC.
    short Calc_Ironoudo(const double HVC[3], double* out) const;
    short Calc_Senmeido(const double HVC[3], double* out) const;
    // Distance of two hues on the 10-unit hue circle.
    double HueStep(double a, double b) const;

    // ---- light-source quantities (CalculateRoutineLightSource*.cpp) ----
    // Chromaticity x, y times 100000, the unit of the spectrum-locus tables.
    struct Chromaticity {
        long x;
        long y;
    };
    // Visible-range metamerism index: points of its tables (400, 405 .. 700 nm) and its daylight types.
    static constexpr int MI_VIS_COUNT = 61;
    static constexpr int MI_VIS_D50 = 1;
    static constexpr int MI_VIS_D55 = 2;
    static constexpr int MI_VIS_D65 = 3;
    static constexpr int MI_VIS_D75 = 4;

    // Correlated colour temperature (out[0], K) and distance from the Planckian locus (out[1]) of a
    // Y, x, y triple by the polynomial of the observer (10: 10 degrees, else 2). 0 with FLT_MAX in
    // out[0..2] outside 2300..20000 K or |duv| >= 0.1; out[2] is not written on success.
    short Cal_Tduv(const double Yxy[3], double out[3], int observer) const;

    // Dominant wavelength against the 69-point locus table (380..720 nm at 5 nm). flag 0: the
    // 2-degree locus, any other value the 10-degree one.
    short Get_Batei_data(int flag, Chromaticity locus[69]) const;
    // Direction from the white to each locus point in 1/1000 degree, falling from the violet end to the
    // red end; 0 when the white lies on a locus point.
    short Cal_batei_degree(const Chromaticity* locus, const double whiteYxy[3], long angles[69]) const;
    // Direction of the vector in 1/1000 degree, 0 .. 359999 (0 for a zero vector).
    short Cal_BateiH(const Chromaticity& vector, long& out) const;
    // out[0] wavelength (nm, 0.01 resolution), out[1] excitation purity (%), out[2] +1 dominant or -1
    // complementary. 0 with FLT_MAX in out[0..2] when the sample lies on the white or the geometry has
    // no answer.
    short Cal_domi(const Chromaticity* locus, const long* angles, const double sampleYxy[3], const double whiteYxy[3],
                   double out[3]) const;

    // Dominant wavelength in whole nm from the hue-angle table, negative when complementary (out[0]),
    // and purity in % (out[1]); both FLT_MAX, and 0, for a sample on the white. Unless a table was
    // loaded with Set_domi_degree, the table is built for the observer and white of the call.
    short Cal_domi_lmq(int observer, const double sampleYxy[3], const double whiteYxy[3], double out[3]) const;
    // Loads the hue-angle table from "<library folder>Tintoric/<illuminant>_02.deg" (or "_10.deg" for
    // observer 10). 0, with the table unchanged, when the file cannot be read or holds no angles.
    short Set_domi_degree(int observer, int illuminant);

    // Special colour-rendering index Ri of test-colour sample 1 .. 15 under the 1-nm source spd of
    // correlated colour temperature Tcp; 0 with Ri = FLT_MAX when it cannot be computed.
    short Cal_Rendering(int sample, int observer, const double spd[401], const double& Tcp, double& Ri) const;
    // W*, U*, V* of a sample against the reference white, with the adaptive shift from the test source
    // to the reference unless plain (then testXYZ is not used). 0, with WUV untouched, when one of the
    // triples has no chromaticity (X + 15 Y + 3 Z = 0) or, for the shift, no luminance (v = 0).
    short Cal_XYZToWUV(const double referenceXYZ[3], const double sampleXYZ[3], double WUV[3], bool plain,
                       const double testXYZ[3]) const;
    // Adaptive-shift coefficients c (out[0]) and d (out[1]) of a W*, u, v triple.
    short Cal_CkDk(const double Wuv[3], double out[2]) const;

    // Visible-range metamerism index of the 1-nm source against daylight type 1 .. 4 (D50, D55, D65,
    // D75); 0 with FLT_MAX when the type is unknown or the sample spectra are not installed.
    short Cal_MiVis(int type, const double spd[401], double* out) const;
    // Grade 1000 .. 5000 of a metamerism index; FLT_MAX (and 0) for a missing index.
    short Cal_MiVisGrade(double index, double* grade) const;
    // The spectrum scaled so that its luminance (10-degree y-bar) is 100.
    short Cal_VisStandard(const double src[61], double dst[61]) const;
    // Daylight spectrum of type 1 .. 4, MI_VIS_COUNT values; null for any other type.
    static const double* GetIllData(int type);
    // Sample spectrum pair 0 .. 4 of type 1 .. 4; null outside the ranges or without the sample file.
    static const double* GetVisTable(int type, int pair);

    // Area of the triangle of the chromaticities (elements 1 and 2) of three triples; 0 with FLT_MAX
    // for a degenerate triangle.
    short Cal_Square(const double first[3], const double second[3], const double third[3], double* out) const;
    // 100 x the area of the red, green, blue triangle over that of the NTSC primaries.
    short Cal_GamutRatio(const double redYxy[3], const double greenYxy[3], const double blueYxy[3], double* out) const;
    // Plain sum of the 1-nm values; FLT_MAX for a value that is not finite.
    short Cal_Radiance(const double v[401], double* out) const;
    // Luminance of a record over that of the black record; 0 with FLT_MAX for a dark or missing black.
    short Cal_Contrast(double Y, double blackY, double* out) const;

private:
    void buildDomiDegree(int observer, double whiteX, double whiteY) const;

    // The hue-angle table of Cal_domi_lmq (380 .. 699 nm, radians) and what it was built for.
    mutable double m_domiDegree[320] = {};
    mutable bool m_domiBuilt = false;
    mutable int m_domiObserver = 0;
    mutable double m_domiWhite[2] = {0.0, 0.0};
    bool m_domiLoaded = false;
};
