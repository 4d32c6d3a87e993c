/*
 * Pins what the calculator's statistics answer for a slot and a code. One test feeds the same two
 * readings to accepted and refused combinations, the other takes several slots through filling,
 * clearing and a change of variance divisor. The getters return a count or a flag and hand the
 * value back through a reference, where FLT_MAX stands for no value.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "CalculateColorControlTestFixture.h"

using CalculateColorControlStatisticsTest = CalculatorTest;

TEST_F(CalculateColorControlStatisticsTest, RefusedSlotsAndCodesAnswerZeroWithoutValue) {
    CalculateColorControl calculator;
    struct Case {
        int slot;
        int code;
        bool answered;
    };
    // No slot and code pair may appear twice: the calculator lives through the whole loop, so a
    // repeated accepted row would count 4 readings, not 2. The sign matters too: 12110 is refused,
    // -12110 accepted.
    const Case cases[] = {
        {1, 11101, true},
        {1, -21101, true},
        {1, 10001, true},
        {1, -10001, true},
        {1, 300, true},
        {1, 555, true},
        {1, 999, true},
        {1, 299, false},
        {1, 1000, false},
        {1, 10000, false},
        {1, -10000, false},
        {1, -555, false},
        {0, 11101, false},  // slot 0 is no slot
        {11, 11101, false},
        {-1, 11101, false},
        // Munsell hue, metamerism index and pseudo colour are not averaged.
        {1, 11701, false},
        {1, 12100, false},
        {1, 12110, false},
        {1, 21701, false},
        {1, 22100, false},
        {1, 22110, false},
        {1, 31701, false},
        {1, 32100, false},
        {1, 32110, false},
        {1, 11702, true},
        {1, -12110, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " code " << c.code);
        calculator.addData(c.slot, c.code, 4.0, 0);
        calculator.addData(c.slot, c.code, 6.0, 1);
        double out = 0.0;
        const int expected = c.answered ? 2 : 0;
        EXPECT_EQ(calculator.getMax(c.slot, c.code, out), expected);
        EXPECT_EQ(out, c.answered ? 6.0 : FLT_MAX);
        EXPECT_EQ(calculator.getMin(c.slot, c.code, out), expected);
        EXPECT_EQ(calculator.getAverage(c.slot, c.code, out), expected);
        EXPECT_EQ(out, c.answered ? 5.0 : FLT_MAX);
        EXPECT_EQ(calculator.getVariance(c.slot, c.code, out), expected);
        EXPECT_EQ(calculator.getStdDiv(c.slot, c.code, out), expected);
        EXPECT_EQ(calculator.get3StdDiv(c.slot, c.code, out, false), expected);
        // The deviations from the mean 5 are -1 and 1, so the squares sum to 2. Divided by n - 1 =
        // 1 this gives root 2; dividing by n would give -3 here.
        EXPECT_EQ(out, c.answered ? -3.0 * std::sqrt(2.0) : FLT_MAX);
        EXPECT_EQ(calculator.getNGCount(c.slot, c.code, out), c.answered ? 1 : 0);
        EXPECT_EQ(out, c.answered ? 1.0 : FLT_MAX);
        EXPECT_EQ(calculator.getOKPercent(c.slot, c.code, out), c.answered ? 1 : 0);
        EXPECT_EQ(out, c.answered ? 50.0 : FLT_MAX);
        // For 4 and 6 the expected value equals (6 - 4) / 6 in percent.
        EXPECT_EQ(calculator.getNonUniformity(c.slot, c.code, out), c.answered ? 1 : 0);
        EXPECT_EQ(out, c.answered ? 100.0 / 3 : FLT_MAX);
    }
}

TEST_F(CalculateColorControlStatisticsTest, AveragingSlotsAreClearedApart) {
    // How the instrument control averages three readings of a spectrum position.
    CalculateColorControl calculator;
    calculator.clearAverageData();
    for (double reading : {0.25, 0.5, 0.75})
        calculator.addData(6, 550, reading, 2);
    calculator.addData(1, 550, 9.0, 0);
    double out = 0.0;
    EXPECT_EQ(calculator.getAverage(6, 550, out), 3);
    EXPECT_DOUBLE_EQ(out, 0.5);

    calculator.clearData(6);  // averaging slots are not emptied by clearData
    EXPECT_EQ(calculator.getAverage(6, 550, out), 3);
    calculator.clearAverageData();
    EXPECT_EQ(calculator.getAverage(6, 550, out), 0);
    EXPECT_EQ(out, FLT_MAX);
    EXPECT_EQ(calculator.getAverage(1, 550, out), 1);
    // Slot 1 survived clearAverageData; clearData with 0 empties it, although 0 is refused as a
    // slot for readings.
    calculator.clearData(0);
    EXPECT_EQ(calculator.getAverage(1, 550, out), 0);

    // The divisor of the variance is the slot's.
    calculator.addData(2, 11101, 10.0, 2);
    calculator.addData(2, 11101, 20.0, 2);
    calculator.setCalculateStyle(2, false);
    EXPECT_EQ(calculator.getVariance(2, 11101, out), 2);
    EXPECT_DOUBLE_EQ(out, 25.0);
    // The style applies to readings already stored: the squares around the mean 15 sum to 50,
    // divided by n = 2 before and by n - 1 = 1 now.
    calculator.setCalculateStyle(2, true);
    calculator.getVariance(2, 11101, out);
    EXPECT_DOUBLE_EQ(out, 50.0);
}
