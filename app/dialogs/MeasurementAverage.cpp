/*
 * Averages measurements element by element for each bank position, leaving out missing values.
 * Every element keeps its own divisor, while the count returned with a bank tells how many
 * measurements contributed anything to it. The two can therefore differ.
 */
#include "MeasurementAverage.h"

#include <algorithm>
#include <cfloat>

std::vector<BankMean> averageMeasurements(const std::vector<const MeasurementRecord*>& measurements, int bankCount,
                                          int valueCount) {
    // Negative counts become 0 before the cast, which would otherwise turn them into huge sizes.
    const auto banks = static_cast<std::size_t>(std::max(bankCount, 0));
    const auto values = static_cast<std::size_t>(std::max(valueCount, 0));
    std::vector<BankMean> means(banks);
    for (std::size_t bank = 0; bank < banks; ++bank) {
        std::vector<double> sums(values, FLT_MAX);
        std::vector<int> supplied(values, 0);
        int count = 0;
        for (const MeasurementRecord* measurement : measurements) {
            if (measurement == nullptr || bank >= measurement->data.size()) continue;
            const std::vector<double>& given = measurement->data[bank].values;
            bool anyValid = false;
            for (std::size_t k = 0; k < std::min(values, given.size()); ++k) {
                if (given[k] == FLT_MAX) continue;
                // The first value replaces the FLT_MAX marker instead of being added to it. Values
                // 10, FLT_MAX and 20 give 30 with two supplied, so the mean is 15.
                sums[k] = supplied[k] == 0 ? given[k] : sums[k] + given[k];
                ++supplied[k];
                anyValid = true;
            }
            if (anyValid) ++count;
        }
        // The reciprocal first, as the values have always been averaged.
        for (std::size_t k = 0; k < values; ++k) {
            if (supplied[k] > 0) sums[k] *= 1.0 / supplied[k];
        }
        means[bank] = BankMean{std::move(sums), count};
    }
    return means;
}
