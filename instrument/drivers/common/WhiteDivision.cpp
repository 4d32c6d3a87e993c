/*
 * Scales a spectrum to percent of a white reference in a separate vector, which replaces the input
 * only after every point has passed.
 */
#include "WhiteDivision.h"

#include <cmath>
#include <utility>

namespace driver_reply {

namespace {
constexpr double kPercent = 100.0;
}

bool divideByWhiteFactors(std::vector<double>& values, const std::vector<double>& factors) {
    if (factors.size() < values.size())
        return false;
    std::vector<double> divided;
    divided.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double factor = factors[i];
        const double value = values[i] / factor * kPercent;
        // An infinite factor would turn a finite value into a finite 0, so the factor itself is
        // tested too.
        if (!std::isfinite(factor) || factor == 0.0 || !std::isfinite(value))
            return false;
        divided.push_back(value);
    }
    values = std::move(divided);
    return true;
}

}  // namespace driver_reply
