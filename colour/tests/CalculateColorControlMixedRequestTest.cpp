// A request mixing every kind of item gives each item the value it has when asked alone: no item
// changes the conditions another one is computed under.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "CalculateColorControlTestFixture.h"

namespace {

constexpr double kMixedAsk = FLT_MIN;

// Fifty items of every family, under the three slots.
const int kItems[] = {
    11001,  11101,  -11101, -16000, -16003, 21302,  -21303, 31601,  -36001, 12110,          // spaces, differences
    11701,  11702,  11703,  12460,  -12461, -12462,                                         // Munsell
    12201,  -12201, 12204,  12206,  12209,  12210,  12301,  -12303, 12400,  12601,  12701,  // indices
    12801,  12802,  13001,  13012,  13023,  13031,  13042,  -13043, 12901,  -12901, 12911, 12912,  // pairs, haze
    -14000, -14010, -14101, -14102, -14103, -14104, -14121, -24223, -14231, -14241,                // strength, grades
    10805,                                                                                         // K/S
};
static_assert(std::size(kItems) == 50);

// A 10-nm reflectance rising from low to high percent, 360 .. 780 nm.
std::vector<double> ramp(double low, double high) {
    std::vector<double> v(43);
    for (int n = 0; n < 43; ++n)
        v[n] = low + (high - low) * n / 42.0;
    return v;
}

class CalculateColorControlMixedRequest : public CalculatorTest {
protected:
    std::unique_ptr<CalculateColorControl> prepared() {
        auto calculator = std::make_unique<CalculateColorControl>();
        calculator->updateColorSpaceList(BANK_REFLECTANCE, 2);
        ListIterator observer({2});
        ListIterator illuminants({4, 2, 1});  // D65, C, A
        calculator->setObserverAndIlluminant(&observer, &illuminants);
        // The direct conversions are left under A / 10 degrees.
        calculator->setObsIll(10, 1);
        const double whiteness[7] = {1.0, -1800.0, 1400.0, 300.0, -1000.0, 650.0, 90.0};
        calculator->setSampleData(1, 10, 360, 780, 401, ramp(30.0, 80.0), 402, ramp(20.0, 70.0));
        calculator->setTargetData(1, 10, 360, 780, 401, ramp(35.0, 75.0), 402, ramp(25.0, 60.0));
        calculator->setGanzParameters(whiteness, whiteness, true);
        const std::vector<double> full(31, 90.0);
        const std::vector<double> diffused(31, 40.0);
        calculator->setHazeConstant(full.data(), diffused.data(), 31);
        return calculator;
    }

    // Per item: sample key 0, sample key 1, target key 0, target key 1, asked in the given order.
    using Values = std::map<int, std::array<double, 4>>;
    Values ask(CalculateColorControl& calculator, const std::vector<int>& order) {
        Values values;
        for (int kind : {0, 1}) {
            std::vector<ItemValue> key0;
            for (int code : order)
                key0.push_back({code, kMixedAsk});
            std::vector<ItemValue> key1(key0.size());
            EXPECT_TRUE(calculator.calculateColor(kind, key0, key1));
            for (std::size_t i = 0; i < order.size(); ++i) {
                values[order[i]][2 * kind] = key0[i].value;
                values[order[i]][2 * kind + 1] = key1[i].value;
            }
        }
        return values;
    }
};

}  // namespace

TEST_F(CalculateColorControlMixedRequest, OrderOfTheItemsDoesNotMatter) {
    const std::vector<int> forward(std::begin(kItems), std::end(kItems));
    std::vector<int> shuffled(forward.rbegin(), forward.rend());
    std::rotate(shuffled.begin(), shuffled.begin() + 17, shuffled.end());

    const auto first = prepared();
    const Values inOrder = ask(*first, forward);
    const auto second = prepared();
    const Values reordered = ask(*second, shuffled);
    int computed = 0;
    for (int code : kItems) {
        SCOPED_TRACE(code);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(inOrder.at(code)[i], reordered.at(code)[i]) << i;
            EXPECT_NE(inOrder.at(code)[i], kMixedAsk) << i;
            computed += inOrder.at(code)[i] != FLT_MAX ? 1 : 0;
        }
        // Asked alone, in a calculator of its own, the item has the same values.
        const auto alone = prepared();
        EXPECT_EQ(ask(*alone, {code}).at(code), inOrder.at(code));
    }
    // Most items have values for these records; the rest (target differences, ...) are missing.
    EXPECT_GT(computed, 120);
}

TEST_F(CalculateColorControlMixedRequest, ItemsLeaveTheDirectConversionsAsTheyFoundThem) {
    const auto calculator = prepared();
    double XYZ[3] = {40.0, 42.0, 20.0};
    calculator->setDataForCalculate(XYZ);
    std::vector<double> before;
    calculator->getCalculateData(before);

    std::vector<ItemValue> items;
    for (int code : {-14101, -14102, 12204, 12210, 12911, 11702})
        items.push_back({code, kMixedAsk});
    calculator->calculateColor(0, 0, items);

    calculator->setDataForCalculate(XYZ);
    std::vector<double> after;
    calculator->getCalculateData(after);
    EXPECT_EQ(before, after);
    // Still A / 10 degrees: the white of the selection gives the white L* a* b* 100, 0, 0.
    double white[3] = {111.144, 100.0, 35.200};  // CIE 15: A, 10 degrees
    calculator->setDataForCalculate(white);
    std::vector<double> whiteValues;
    calculator->getCalculateData(whiteValues);
    EXPECT_NEAR(whiteValues[3], 100.0, 0.05);
    EXPECT_NEAR(whiteValues[4], 0.0, 0.2);
    EXPECT_NEAR(whiteValues[5], 0.0, 0.2);
}
