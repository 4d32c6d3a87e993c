/*
 * Picks a rounded axis range by trying candidate half widths in growing order until one is wide
 * enough and its unit is not too fine.
 */
#include "chromaticity/DifferenceScale.h"

#include <cmath>

namespace zovaroxy {

DifferenceScale differenceScale(double farthest, int decimals) {
    const double need = farthest > 0 && std::isfinite(farthest) ? farthest * 1.1 : 1.0;
    const double finest = std::pow(10.0, -(decimals < 0 ? 0 : decimals));
    // Steps each side and their unit's multiple of the power of ten, by growing half width.
    struct Choice {
        int steps;
        double unit;
    };
    constexpr Choice kChoices[] = {{2, 0.5}, {3, 0.5}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {4, 2}};
    // Starts one decade low so that no smaller fit is missed. For farthest 5, need is 5.5: the 0.1
    // decade ends at 0.8, then 6 fits with unit 2.
    for (int exponent = static_cast<int>(std::floor(std::log10(need))) - 1;; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const Choice& choice : kChoices) {
            const double unit = choice.unit * power;
            // The factor absorbs rounding in pow.
            if (unit < finest * 0.999) continue;
            const double half = choice.steps * unit;
            if (half >= need) return {static_cast<float>(half), static_cast<float>(unit), static_cast<float>(unit / 2)};
        }
    }
}

}  // namespace zovaroxy
