/*
 * Rounds by scaling a value to an integer with one spare digit, carrying on that digit and
 * dividing it away; the two public functions differ in the unit and scale they pass, and scale
 * must be 10 / unit.
 */
#include "VideoLevelRounding.h"

#include <cmath>

namespace {

// With unit 0.1, 50.07 becomes 5007; its last digit 7 adds 10, and 5017 / 10 gives 501 units, so
// 50.1.
double roundWithCarry(double x, double unit, double scale) {
    if (x < unit) return 0;
    long long n = static_cast<long long>(std::trunc(x * scale));
    if (n % 10 >= 5) n += 10;
    return static_cast<double>(n / 10) * unit;
}

}  // namespace

double round1(double x) {
    return roundWithCarry(x, 0.1, 100.0);
}

double round3(double x) {
    return roundWithCarry(x, 0.001, 10000.0);
}
