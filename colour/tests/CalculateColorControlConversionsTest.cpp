#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "CalculateColorControlTestFixture.h"

using CalculateColorControlConversionsTest = CalculatorTest;

TEST_F(CalculateColorControlConversionsTest, DisplayColourOfXYZ) {
    CalculateColorControl calculator;
    struct Case {
        float X, Y, Z;
        unsigned long colour;
    };
    const Case cases[] = {
        {20.0f, 20.0f, 20.0f, 59 + 256 * 48 + 65536 * 46},           // 3027003
        {95.047f, 100.0f, 108.883f, 254 + 256 * 255 + 65536 * 255},  // green and blue clamped
        {0.0f, 0.0f, 0.0f, 0},
        {0.0f, 50.0f, 0.0f, 0 + 256 * 255 + 65536 * 0},  // red and blue negative: 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ' ' << c.Y << ' ' << c.Z);
        float XYZ[3] = {c.X, c.Y, c.Z};
        unsigned long colour = 12345;
        calculator.convertXYZtoRGB(XYZ, &colour);
        EXPECT_EQ(colour, c.colour);
    }
}

TEST_F(CalculateColorControlConversionsTest, InverseConversionsWithoutWhite) {
    CalculateColorControl calculator;
    // Y 50, x 0.3, y 0.4: X = Y x / y = 37.5, Z = Y (1 - x - y) / y = 37.5.
    double Yxy[3] = {50.0, 0.3, 0.4};
    double XYZ[3] = {};
    EXPECT_TRUE(calculator.convertYxyToXYZ(Yxy, XYZ));
    EXPECT_DOUBLE_EQ(XYZ[0], 37.5);
    EXPECT_DOUBLE_EQ(XYZ[1], 50.0);
    EXPECT_DOUBLE_EQ(XYZ[2], 37.5);
    double flat[3] = {50.0, 0.3, 0.0};
    EXPECT_FALSE(calculator.convertYxyToXYZ(flat, XYZ));
}

TEST_F(CalculateColorControlConversionsTest, SlotFormsServeOnlyTheSlotsConditions) {
    CalculateColorControl calculator;
    ListIterator observer({2});
    ListIterator illuminants({2, 4});
    calculator.setObserverAndIlluminant(&observer, &illuminants);
    double Yxy[3] = {50.0, 0.3, 0.4};
    double XYZ[3] = {};
    struct Case {
        int slot;
        int observer;
        int illuminant;
        bool served;
    };
    const Case cases[] = {
        {1, 2, 2, true},  {2, 2, 4, true},  {1, 10, 2, false},
        {1, 2, 4, false}, {3, 2, 0, true},  // slot 3 is unused: illuminant 0
        {0, 2, 0, false}, {4, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " observer " << c.observer << " illuminant "
                                        << c.illuminant);
        EXPECT_EQ(calculator.convertYxyToXYZ(Yxy, XYZ, c.slot, c.observer, c.illuminant), c.served);
    }
}

TEST_F(CalculateColorControlConversionsTest, InverseConversionsTakeTheirWhite) {
    // A neutral of L* 50 has Y = 100 ((50 + 16) / 116)^3 = 18.41865... and X / Y, Z / Y those of the
    // white; Hunter L 50 has Y = (L / 10)^2 = 25. Whites of 2 degrees (CIE 15): D65 95.047, 100, 108.883;
    // C 98.074, 100, 118.232 (the 1-nm white, from 380 nm only, falls up to 0.001 short of the tables').
    const double lStarY = 18.418651851244416;  // 100 ((50 + 16) / 116)^3, tools/colour_checks/spaces.py
    CalculateColorControl calculator;
    double neutral[3] = {50.0, 0.0, 0.0};
    double XYZ[3] = {};
    EXPECT_FALSE(calculator.convertLabToXYZ(neutral, XYZ));  // no direct-conversion selection yet

    calculator.setObsIll(2, 4);
    ASSERT_TRUE(calculator.convertLabToXYZ(neutral, XYZ));
    EXPECT_NEAR(XYZ[1], lStarY, 1e-9);
    EXPECT_NEAR(XYZ[0] / XYZ[1], 0.95047, 5e-4);
    EXPECT_NEAR(XYZ[2] / XYZ[1], 1.08883, 5e-4);
    ASSERT_TRUE(calculator.convertHLabToXYZ(neutral, XYZ));
    EXPECT_NEAR(XYZ[1], 25.0, 1e-9);
    EXPECT_NEAR(XYZ[0] / XYZ[1], 0.95047, 5e-4);

    ListIterator observer({2});
    ListIterator illuminants({2});
    calculator.setObserverAndIlluminant(&observer, &illuminants);
    ASSERT_TRUE(calculator.convertLabToXYZ(neutral, XYZ, 1, 2, 2));
    EXPECT_NEAR(XYZ[1], lStarY, 1e-9);
    EXPECT_NEAR(XYZ[0] / XYZ[1], 0.98074, 5e-4);
    EXPECT_NEAR(XYZ[2] / XYZ[1], 1.18232, 1e-3);
    double LCh[3] = {50.0, 0.0, 123.0};  // no chroma: the hue does not matter
    ASSERT_TRUE(calculator.convertLChToXYZ(LCh, XYZ, 1, 2, 2));
    EXPECT_NEAR(XYZ[0] / XYZ[1], 0.98074, 5e-4);
    ASSERT_TRUE(calculator.convertHLabToXYZ(neutral, XYZ, 1, 2, 2));
    EXPECT_NEAR(XYZ[1], 25.0, 1e-9);
    EXPECT_NEAR(XYZ[2] / XYZ[1], 1.18232, 1e-3);
    // A slot without an illuminant has no white.
    EXPECT_FALSE(calculator.convertLabToXYZ(neutral, XYZ, 2, 2, 0));
    EXPECT_FALSE(calculator.convertLChToXYZ(LCh, XYZ, 1, 10, 2));
}

TEST_F(CalculateColorControlConversionsTest, StandardValuesOfOneColour) {
    CalculateColorControl calculator;
    std::vector<double> out{1.0};
    EXPECT_TRUE(calculator.getCalculateData(out));
    EXPECT_EQ(out, std::vector<double>(15, 0.0));  // nothing stored yet

    // Order: X Y Z, L* a* b*, Hunter L a b, Y x y, L* u' v'. sRGB red under D65 / 2 degrees has
    // x 0.64, y 0.33, L*a*b* 53.24, 80.09, 67.20 (IEC 61966-2-1); Hunter L a b and u' v' by
    // tools/colour_checks/spaces.py from the published formulas with the D65 white 95.047, 100, 108.883;
    // the white has u' 0.1978, v' 0.4683.
    calculator.setObsIll(2, 4);
    double red[3] = {41.24, 21.26, 1.93};
    calculator.setDataForCalculate(red);
    calculator.getCalculateData(out);
    ASSERT_EQ(out.size(), 15u);
    const double expectedRed[15] = {41.24, 21.26, 1.93, 53.24, 80.09, 67.20,  46.11, 82.70,
                                    28.41, 21.26, 0.64, 0.33,  53.24, 0.4507, 0.5229};
    const double tolerance[15] = {1e-12, 1e-12, 1e-12, 0.05, 0.2,  0.2,  0.05, 0.3,
                                  0.3,   1e-12, 1e-3,  1e-3, 0.05, 1e-3, 1e-3};
    for (int i = 0; i < 15; ++i)
        EXPECT_NEAR(out[i], expectedRed[i], tolerance[i]) << i;
    double white[3] = {95.047, 100.0, 108.883};
    calculator.setDataForCalculate(white);
    calculator.getCalculateData(out);
    EXPECT_NEAR(out[3], 100.0, 0.05);
    EXPECT_NEAR(out[13], 0.1978, 2e-4);
    EXPECT_NEAR(out[14], 0.4683, 2e-4);

    // A flat 50 % reflectance from 400 to 700 nm: Y 50, the white's chromaticity, L* 116 x 0.5^(1/3) - 16.
    std::vector<double> flat(31, 50.0);
    calculator.setDataForCalculate(flat, 10, 400, 700, 1);
    calculator.getCalculateData(out);
    EXPECT_NEAR(out[1], 50.0, 1e-3);
    EXPECT_NEAR(out[3], 76.0693, 0.05);
    EXPECT_NEAR(out[10], 0.3127, 3e-4);
    EXPECT_NEAR(out[11], 0.3290, 3e-4);

    // Another step integrates nothing: no light has no chromaticity. Another type stores nothing.
    calculator.setDataForCalculate(flat, 5, 400, 700, 1);
    calculator.getCalculateData(out);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[10], FLT_MAX);
    calculator.setDataForCalculate(flat, 10, 400, 700, 2);
    calculator.getCalculateData(out);
    EXPECT_EQ(out, std::vector<double>(15, 0.0));
}

TEST_F(CalculateColorControlConversionsTest, StandardValuesOfARadiance) {
    // 0.01 W per nm from 380 to 780 nm: luminance 683 x 0.01 x the sum of the 2-degree y-bar (106.86,
    // CIE 15 at 1 nm), whichever observer the colour is computed with.
    CalculateColorControl calculator;
    calculator.setObsIll(10, 4);
    std::vector<double> radiance(401, 0.01);
    calculator.setDataForCalculate(radiance, 1, 380, 780, 3);
    std::vector<double> out;
    calculator.getCalculateData(out);
    EXPECT_NEAR(out[9], 683.0 * 1.0686, 1.0);
    EXPECT_EQ(out[12], out[9]);
    EXPECT_GT(std::fabs(out[1] - out[9]), 5.0);  // Y of the 10-degree functions
    // Equal energy has x = y = 1/3 under either observer.
    EXPECT_NEAR(out[10], 1.0 / 3.0, 1e-3);
    EXPECT_NEAR(out[11], 1.0 / 3.0, 1e-3);
}
