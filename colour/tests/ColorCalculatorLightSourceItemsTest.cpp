// Light-source and display items through the engine: colour temperature, radiometry, colour rendering,
// visible-range metamerism, peak wavelength, contrast, gamut and dominant wavelength.

#include <cmath>
#include <numeric>
#include <vector>

#include "ColorCalculatorFixture.h"
#include "LightSourceTestSupport.h"

namespace {

using lightsource_test::builtIn;
using lightsource_test::planckian;

constexpr int kSourceIlluminantA = 1;
constexpr int kSourceIlluminantD65 = 4;
constexpr int kF2 = 5;
constexpr int kThreeBanks = 5;  // a measurement kind of light sources with red, green and blue banks

std::vector<double> toVector(const lightsource_test::Spectrum& s) { return std::vector<double>(s.begin(), s.end()); }

// X, Y, Z of a chromaticity x, y at luminance Y.
std::vector<double> fromYxy(double Y, double x, double y) { return {x / y * Y, Y, (1.0 - x - y) / y * Y}; }

class ColorCalculatorLightSourceItems : public ColorCalculatorFixture {
protected:
    void SetUp() override {
        ColorCalculatorFixture::SetUp();
        const double white[3] = {100.0, 100.0, 100.0};
        lightSources(white);
        engine->setObserverAndIlluminant(2, {kSourceIlluminantD65, kSourceIlluminantA});
    }
    void sampleSpectrum(int key, const lightsource_test::Spectrum& s) {
        engine->addSampleData(key, 3, 1, 380, 780, 0, toVector(s));
    }
};

}  // namespace

TEST_F(ColorCalculatorLightSourceItems, ColourTemperatureAndRadiometry) {
    const auto a = builtIn(kSourceIlluminantA);
    sampleSpectrum(0, a);
    // Illuminant A: 2856 K on the Planckian locus (CIE 15); its scotopic to photopic ratio is 1.41.
    EXPECT_NEAR(sample(12161), 2856.0, 3.0);
    EXPECT_NEAR(sample(22161), sample(12161), 1e-9);  // light sources do not depend on the slot
    EXPECT_NEAR(sample(12162), 0.0, 0.001);
    EXPECT_NEAR(sample(12170), std::accumulate(a.begin(), a.end(), 0.0), 1e-6);
    EXPECT_NEAR(sample(12180) / sample(11301), 1.41, 0.01);
    EXPECT_EQ(sample(-12161), FLT_MAX);
    EXPECT_EQ(target(12161), FLT_MAX);  // no target

    // Object colours have no radiance.
    objectColours();
    engine->clearSampleData();
    sampleSpectrum(0, a);
    EXPECT_EQ(sample(12170), FLT_MAX);
    EXPECT_EQ(sample(12180), FLT_MAX);
}

TEST_F(ColorCalculatorLightSourceItems, ColourRendering) {
    // A Planckian radiator is its own reference (CIE 13.3): every index is 100. F2 has Ra 64 (CIE 15).
    sampleSpectrum(0, planckian(3000.0));
    sampleSpectrum(1, builtIn(kF2));
    EXPECT_NEAR(sample(13900, 0), 100.0, 0.5);
    for (int code = 13901; code <= 13915; ++code)
        EXPECT_NEAR(sample(code, 0), 100.0, 0.5) << code;
    EXPECT_NEAR(sample(13900, 1), 64.0, 0.5);
    double mean = 0.0;
    for (int code = 13901; code <= 13908; ++code)
        mean += sample(code, 1) / 8.0;
    EXPECT_NEAR(sample(33900, 1), mean, 1e-9);  // Ra is the mean of R1 .. R8, kept in slot 1

    engine->clearSampleData();
    engine->addSampleData(0, 1, 0, 0, 0, fromYxy(100.0, 0.4476, 0.4074));
    EXPECT_EQ(sample(13900), FLT_MAX);  // no spectrum to render with
}

TEST_F(ColorCalculatorLightSourceItems, VisibleMetamerismNeedsTheSampleSpectra) {
    // The CIE 51.2 samples are not installed beside the test program: no index and no grade.
    sampleSpectrum(0, builtIn(kSourceIlluminantD65));
    EXPECT_EQ(sample(13930), FLT_MAX);
    EXPECT_EQ(sample(13943), FLT_MAX);
}

TEST_F(ColorCalculatorLightSourceItems, PeakWavelength) {
    struct Case {
        const char* shape;
        int from;  // the plateau or spike, nm
        int to;
        double height;
        double expected;
    };
    const Case cases[] = {
        {"plateau from 600 to 610 nm", 600, 610, 5.0, 600.0},
        {"spike at 380 nm", 380, 380, 5.0, 380.0},
        {"spike at 780 nm", 780, 780, 5.0, 780.0},
        {"nothing above 0", 380, 780, -1.0, FLT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        lightsource_test::Spectrum s{};
        s.fill(c.height < 0 ? 0.0 : 1.0);
        for (int nm = c.from; nm <= c.to; ++nm)
            s[nm - 380] = c.height;
        engine->clearSampleData();
        sampleSpectrum(0, s);
        EXPECT_EQ(sample(13071), c.expected);
        EXPECT_EQ(sample(33071), c.expected);
    }
    engine->clearSampleData();
    engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(50.0));
    EXPECT_EQ(sample(13071), FLT_MAX);  // a 10-nm record has no 1-nm values
}

TEST_F(ColorCalculatorLightSourceItems, ContrastAndGamut) {
    engine->updateColorSpaceList(kThreeBanks, 3);
    // White and black: contrast is the ratio of the luminances.
    engine->addSampleData(0, 1, 0, 0, 501, fromYxy(200.0, 0.31, 0.33));
    engine->addSampleData(1, 1, 0, 0, 502, fromYxy(0.5, 0.31, 0.33));
    EXPECT_NEAR(sample(12150, 0), 400.0, 1e-9);
    EXPECT_NEAR(sample(12150, 1), 1.0, 1e-12);
    EXPECT_EQ(sample(12155), FLT_MAX);  // two records are no triangle

    // The NTSC primaries are 100 % of themselves; sRGB's triangle has 0.11205 of NTSC's 0.1582
    // (Heron by hand).
    engine->clearSampleData();
    engine->addSampleData(0, 1, 0, 0, 503, fromYxy(20.0, 0.67, 0.33));
    engine->addSampleData(1, 1, 0, 0, 504, fromYxy(60.0, 0.21, 0.71));
    engine->addSampleData(2, 1, 0, 0, 505, fromYxy(10.0, 0.14, 0.08));
    engine->addTargetData(0, 1, 0, 0, 503, fromYxy(20.0, 0.64, 0.33));
    engine->addTargetData(1, 1, 0, 0, 504, fromYxy(60.0, 0.30, 0.60));
    engine->addTargetData(2, 1, 0, 0, 505, fromYxy(10.0, 0.15, 0.06));
    EXPECT_NEAR(sample(12155, 0), 100.0, 1e-9);
    EXPECT_NEAR(sample(12155, 2), 100.0, 1e-9);
    EXPECT_NEAR(target(12155), 100.0 * 0.11205 / 0.1582, 1e-9);
    EXPECT_NEAR(sample(12156), 100.0 * 0.1582 / 0.11205, 1e-9);
    EXPECT_EQ(target(12156), FLT_MAX);
    EXPECT_EQ(sample(22155), FLT_MAX);  // slot 2 was given no values

    // Out of order, the primaries are no gamut.
    engine->clearTargetData();
    engine->addTargetData(0, 1, 0, 0, 504, fromYxy(60.0, 0.30, 0.60));
    engine->addTargetData(1, 1, 0, 0, 503, fromYxy(20.0, 0.64, 0.33));
    engine->addTargetData(2, 1, 0, 0, 505, fromYxy(10.0, 0.15, 0.06));
    EXPECT_EQ(target(12155), FLT_MAX);
    EXPECT_EQ(sample(12156), FLT_MAX);
}

TEST_F(ColorCalculatorLightSourceItems, DominantWavelengthAgainstEqualEnergy) {
    // Light sources are seen from the equal-energy white: x 0.5, y 0.4 lies toward 589.35 nm at 70.1 %
    // purity; x 0.35, y 0.2 is complementary to 547.82 nm at 55.4 %.
    engine->addSampleData(0, 1, 0, 0, 0, fromYxy(50.0, 0.5, 0.4));
    engine->addSampleData(1, 1, 0, 0, 0, fromYxy(50.0, 0.35, 0.2));
    engine->addTargetData(0, 1, 0, 0, 0, fromYxy(50.0, 0.35, 0.2));
    EXPECT_NEAR(sample(13051, 0), 589.35, 0.01);
    EXPECT_NEAR(sample(13052, 0), 70.1, 0.1);
    EXPECT_NEAR(sample(13051, 1), 547.82, 0.01);
    EXPECT_NEAR(sample(13052, 1), 55.4, 0.1);
    EXPECT_NEAR(sample(-13051, 0), 589.35 - 547.82, 0.02);
    EXPECT_EQ(target(-13051), FLT_MAX);
    // The hue-angle method gives whole nanometres, negative for a complementary colour.
    EXPECT_NEAR(sample(13061, 0), 589.0, 1.0);
    EXPECT_NEAR(sample(13061, 1), -548.0, 1.0);
    EXPECT_NEAR(sample(13062, 0), 70.1, 1.0);
    EXPECT_EQ(sample(-13061, 1), FLT_MAX);  // key 1 has no target

    // A colour on the white has no dominant wavelength.
    engine->clearSampleData();
    engine->addSampleData(0, 1, 0, 0, 0, {50.0, 50.0, 50.0});
    for (int code : {13051, 13052, 13061, 13062})
        EXPECT_EQ(sample(code), FLT_MAX) << code;
}
