/*
 * Corrects a spectrum in place, in three steps that share no state. The division is left to the
 * common driver helper, the wavelength step interpolates between neighbouring points, and the last
 * step scales each point by a factor asked for by index.
 */
#include "CorrectionChain.h"

#include <algorithm>

#include "WhiteDivision.h"

namespace zeltvaro30 {

bool divideByWhite(std::vector<double>& values, const std::vector<double>& factors) {
    return driver_reply::divideByWhiteFactors(values, factors);
}

void correctWavelength(std::vector<double>& values, const std::vector<std::pair<std::uint16_t, float>>& table) {
    if (values.empty())
        return;
    // The interpolation needs the values as measured: in place, point 5 with index 4 would read a
    // point already corrected.
    const std::vector<double> measured = values;
    const int last = static_cast<int>(measured.size()) - 1;
    const auto at = [&](int index) { return measured[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
    // The last point has no neighbour to move towards.
    const std::size_t corrected = std::min(table.size(), measured.size() - 1);
    for (std::size_t k = 0; k < corrected; ++k) {
        // An entry 0xFFFF becomes -1; both reads then clamp to point 0, their difference is 0 and
        // the result is the first value whatever the fraction.
        const int index = static_cast<std::int16_t>(table[k].first);
        const double fraction = table[k].second;
        values[k] = at(index) + (at(index + 1) - at(index)) * fraction;
    }
}

void multiplyByFactors(std::vector<double>& values, const std::function<float(int)>& factorOf) {
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] *= factorOf(static_cast<int>(k));
}

}  // namespace zeltvaro30
