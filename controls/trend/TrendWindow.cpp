/*
 * Works out the trend axis in integer arithmetic, whose divisions drop the remainder.
 */
#include "trend/TrendWindow.h"

namespace chronola {

int ceil5(int n) { return n > 0 && n % 5 == 0 ? n / 5 : n / 5 + 1; }

int half(int t) { return t % 2 == 0 ? t / 2 : t; }

TrendWindowRange GetTrendWindow(int plotWidth, int cellPixels, int firstActiveIndex, int valueCount) {
    int c = cellPixels > 0 && plotWidth > 0 ? plotWidth / cellPixels / 10 * 10 : 0;
    if (c == 0) c = 1;
    TrendWindowRange window{0, c, ceil5(c)};
    if (firstActiveIndex == -1) return window;
    if (valueCount <= c) {
        // A count that is already a full ten gets ten more: 20 values give an end of 30.
        const int end = (valueCount / 10 + 1) * 10;
        return TrendWindowRange{0, end, end / 5};
    }
    const int a = firstActiveIndex;
    const int q = a / c;
    const int r = a % c;
    const int g = c / 5;
    // With c = 30 and g = 6, record 35 opens the window at 24 and record 55 at 48.
    if (a < c) window.from = 0;
    else if (r < 4 * g) window.from = q * c - g;
    else window.from = (q + 1) * c - 2 * g;
    window.to = window.from + c;
    return window;
}

}  // namespace chronola
