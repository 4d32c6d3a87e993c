#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "CalculateColorControlTestFixture.h"

namespace {

constexpr double kAsk = FLT_MIN;  // widened to a double: "compute this"
constexpr double kNone = FLT_MAX;

// A flat reflectance at 10 nm, 360 .. 780 nm, in percent.
std::vector<double> flat10nm(double percent) { return std::vector<double>(43, percent); }

// Object colours under C / 2 degrees in slot 1 for a flat 50 % sample and a flat 40 % target.
class CalculateColorControlCalculationTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        calculator.updateColorSpaceList(BANK_REFLECTANCE, 2);
        ListIterator observer({2});
        ListIterator illuminant({2});
        calculator.setObserverAndIlluminant(&observer, &illuminant);
        calculator.setSampleData(1, 10, 360, 780, 0, flat10nm(50.0));
        calculator.setTargetData(1, 10, 360, 780, 0, flat10nm(40.0));
    }

    double ask(int kind, int code) {
        std::vector<ItemValue> items{{code, kAsk}};
        EXPECT_TRUE(calculator.calculateColor(kind, 0, items));
        return items[0].value;
    }

    CalculateColorControl calculator;
};

}  // namespace

TEST_F(CalculateColorControlCalculationTest, ColourSpaceItemsOfFlatReflectances) {
    // A flat reflectance has the white's chromaticity and Y of its own percentage; L* = 116 (Y/100)^(1/3)
    // - 16 (76.06926101415557 for 50 %, 69.46953076845696 for 40 %: tools/colour_checks/spaces.py).
    // Illuminant C, 2 degrees:
    // x 0.3101, y 0.3162 (CIE 15).
    struct Case {
        int kind;
        int code;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {0, 11002, 50.0, 1e-3},
        {1, 11002, 40.0, 1e-3},
        {0, 11302, 0.3101, 3e-4},
        {0, 11303, 0.3162, 3e-4},
        {0, 11101, 76.06926101415557, 1e-4},
        {1, 11101, 69.46953076845696, 1e-4},
        // Slot 1's white comes from the 1-nm tables, the spectra integrate with the 10-nm table: a neutral
        // lands near the axis, not on it.
        {0, 11102, 0.0, 0.05},
        {0, 11103, 0.0, 0.05},
        {0, -11002, 10.0, 1e-3},  // sample minus target
        {0, -11101, 6.599730245698609, 1e-4},
        {0, -16000, 6.599730245698609, 1e-4},  // only L* differs
        {1, -11002, kNone, 0},                 // a target has no difference
        {0, 21002, kNone, 0},                  // slot 2 has no illuminant
        {0, 550, kNone, 0},                    // no 1-nm values in a 10-nm record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " code " << c.code);
        const double value = ask(c.kind, c.code);
        if (c.expected == kNone)
            EXPECT_EQ(value, kNone);
        else
            EXPECT_NEAR(value, c.expected, c.tolerance);
    }
}

TEST_F(CalculateColorControlCalculationTest, OnlyRequestedColourItemsAreComputed) {
    std::vector<ItemValue> items{
        {11002, kAsk},  {11002, 0.0},                               // a value already there
        {11002, kNone},                                             // not to be computed
        {11002, 12.5},  {11002, static_cast<double>(FLT_MIN) * 2},  // close to the request, but not it
        {1000, kAsk},                                               // no colour item: no slot, not spectral
        {10000, kAsk},  {300, kAsk},
    };
    EXPECT_TRUE(calculator.calculateColor(0, 0, items));
    EXPECT_NEAR(items[0].value, 50.0, 1e-3);
    EXPECT_EQ(items[1].value, 0.0);
    EXPECT_EQ(items[2].value, kNone);
    EXPECT_EQ(items[3].value, 12.5);
    EXPECT_EQ(items[4].value, static_cast<double>(FLT_MIN) * 2);
    for (std::size_t i = 5; i < items.size(); ++i)
        EXPECT_EQ(items[i].value, kAsk) << items[i].code;
}

TEST_F(CalculateColorControlCalculationTest, GroupCodesAnswerNoValue) {
    // A request is always answered: a colour code that names nothing computable has no value.
    for (int code : {11000, 11501, 12501}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ask(0, code), kNone);
    }
}

TEST_F(CalculateColorControlCalculationTest, TwoRecordFormsFillKeysZeroAndOne) {
    calculator.clearSampleData();
    calculator.setSampleData(1, 10, 360, 780, 0, flat10nm(50.0), 0, flat10nm(20.0));

    std::vector<ItemValue> first{{11002, kAsk}, {11101, 3.0}, {11001, kAsk}};
    std::vector<ItemValue> second(3, ItemValue{0, 7.0});  // codes are not read
    EXPECT_TRUE(calculator.calculateColor(0, first, second));
    EXPECT_NEAR(first[0].value, 50.0, 1e-3);
    EXPECT_NEAR(second[0].value, 20.0, 1e-3);
    EXPECT_EQ(first[1].value, 3.0);
    EXPECT_EQ(second[1].value, 7.0);  // its partner was not requested
    EXPECT_NEAR(second[2].value / first[2].value, 0.4, 1e-9);

    // A shorter second table takes what fits.
    std::vector<ItemValue> more{{11002, kAsk}, {11002, kAsk}};
    std::vector<ItemValue> fewer{{0, 0.0}};
    EXPECT_TRUE(calculator.calculateColor(0, more, fewer));
    EXPECT_NEAR(more[1].value, 50.0, 1e-3);
    EXPECT_NEAR(fewer[0].value, 20.0, 1e-3);

    // The one-table form answers for key 0.
    std::vector<ItemValue> one{{11002, kAsk}};
    EXPECT_TRUE(calculator.calculateColor(0, one));
    EXPECT_NEAR(one[0].value, 50.0, 1e-3);
    std::vector<ItemValue> key1{{11002, kAsk}};
    EXPECT_TRUE(calculator.calculateColor(0, 1, key1));
    EXPECT_NEAR(key1[0].value, 20.0, 1e-3);
}

TEST_F(CalculateColorControlCalculationTest, ConditionsComeFromTheIterators) {
    // Three illuminants at most become slots: D65 in slot 2, A in slot 3; the fourth is not read.
    ListIterator observer({2, 10});
    ListIterator illuminants({2, 4, 1, 3});
    calculator.setObserverAndIlluminant(&observer, &illuminants);
    EXPECT_EQ(observer.nextCalls, 1);
    EXPECT_EQ(illuminants.nextCalls, 3);
    calculator.clearSampleData();
    calculator.setSampleData(1, 10, 360, 780, 0, flat10nm(50.0));
    // D65: x 0.3127, y 0.3290; A: x 0.4476, y 0.4074 (CIE 15, 2 degrees).
    EXPECT_NEAR(ask(0, 21302), 0.3127, 3e-4);
    EXPECT_NEAR(ask(0, 21303), 0.3290, 3e-4);
    EXPECT_NEAR(ask(0, 31302), 0.4476, 3e-4);
    EXPECT_NEAR(ask(0, 31303), 0.4074, 3e-4);

    // No illuminant at all empties every slot.
    ListIterator none({});
    calculator.setObserverAndIlluminant(&observer, &none);
    calculator.clearSampleData();
    calculator.setSampleData(1, 10, 360, 780, 0, flat10nm(50.0));
    EXPECT_EQ(ask(0, 11002), kNone);

    // Missing iterators are no observer and no illuminant, not a crash.
    calculator.setObserverAndIlluminant(nullptr, nullptr);
    EXPECT_EQ(ask(0, 11002), kNone);
}

TEST_F(CalculateColorControlCalculationTest, ColorimetricRecordsTakeOnlyTheirConditions) {
    calculator.clearSampleData();
    calculator.clearTargetData();
    const std::vector<double> XYZ{41.0, 43.0, 47.0};
    calculator.setSampleData(1, 2, 2, 0, XYZ);  // slot 1, 2 degrees, C
    calculator.setTargetData(1, 2, 4, 0, XYZ);  // D65 is not slot 1's illuminant
    EXPECT_EQ(ask(0, 11001), 41.0);
    EXPECT_EQ(ask(0, 11003), 47.0);
    EXPECT_EQ(ask(1, 11001), kNone);
    EXPECT_EQ(ask(0, -11001), kNone);
}

TEST_F(CalculateColorControlCalculationTest, OneNanometreValuesOfARecord) {
    std::vector<double> spectrum(401);
    for (int i = 0; i < 401; ++i)
        spectrum[i] = 0.5 * i;
    calculator.clearSampleData();
    calculator.setSampleData(3, 1, 380, 780, 0, spectrum);
    EXPECT_EQ(ask(0, 380), 0.0);
    EXPECT_EQ(ask(0, 550), 85.0);
    EXPECT_EQ(ask(0, 780), 200.0);
    EXPECT_EQ(ask(0, 379), kNone);
    spectrum[10] = FLT_MAX;  // a missing value spoils the record
    calculator.clearSampleData();
    calculator.setSampleData(3, 1, 380, 780, 0, spectrum);
    EXPECT_EQ(ask(0, 550), kNone);
}
