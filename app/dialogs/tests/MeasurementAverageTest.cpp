// The mean of measurements element by element: missing values (FLT_MAX) take no part, and measurements
// with fewer or more values than the latest one neither shorten the mean nor reach past it.

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "MeasurementAverage.h"

namespace {

constexpr double kNone = FLT_MAX;

MeasurementRecord Measurement(std::vector<std::vector<double>> banks) {
    MeasurementRecord record;
    for (auto& values : banks) {
        MeasData data;
        data.values = std::move(values);
        record.data.push_back(std::move(data));
    }
    return record;
}

}  // namespace

TEST(MeasurementAverage, EachElementIsTheMeanOfTheValuesSuppliedForIt) {
    struct Case {
        const char* what;
        std::vector<MeasurementRecord> measurements;
        int bankCount;
        int valueCount;
        std::vector<BankMean> expected;
    };
    const std::vector<Case> cases = {
        {"two full measurements", {Measurement({{1, 3}}), Measurement({{3, 5}})}, 1, 2, {{{2, 4}, 2}}},
        // A wavelength present in one of two measurements keeps its value; it is not halved.
        {"a value missing in one", {Measurement({{2, kNone}}), Measurement({{4, 6}})}, 1, 2, {{{3, 6}, 2}}},
        {"a value missing in both", {Measurement({{1, kNone}}), Measurement({{3, kNone}})}, 1, 2, {{{2, kNone}, 2}}},
        {"a measurement without any value", {Measurement({{kNone, kNone}}), Measurement({{4, 6}})}, 1, 2, {{{4, 6}, 1}}},
        // The latest measurement has two values: a third value is not read, a missing second is none.
        {"more and fewer values than the latest", {Measurement({{1, 2, 100}}), Measurement({{3}})}, 1, 2, {{{2, 2}, 2}}},
        {"more elements than anyone supplied", {Measurement({{1, 2}}), Measurement({{3, 4}})}, 1, 3, {{{2, 3, kNone}, 2}}},
        // Three values: 7 times one third.
        {"three measurements", {Measurement({{1}}), Measurement({{2}}), Measurement({{4}})}, 1, 1, {{{7.0 * (1.0 / 3.0)}, 3}}},
        {"banks separately, one measurement short of a bank", {Measurement({{1}, {10}}), Measurement({{3}})}, 2, 1,
         {{{2}, 2}, {{10}, 1}}},
        {"no measurement", {}, 1, 2, {{{kNone, kNone}, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const MeasurementRecord*> measurements;
        for (const MeasurementRecord& m : c.measurements) measurements.push_back(&m);
        const std::vector<BankMean> means = averageMeasurements(measurements, c.bankCount, c.valueCount);
        ASSERT_EQ(means.size(), c.expected.size());
        for (std::size_t bank = 0; bank < means.size(); ++bank) {
            EXPECT_EQ(means[bank].values, c.expected[bank].values) << "bank " << bank;
            EXPECT_EQ(means[bank].count, c.expected[bank].count) << "bank " << bank;
        }
    }
}
