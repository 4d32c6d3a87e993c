#pragma once
// The scale of a colour difference: symmetric around no difference (the target), as wide as the farthest
// difference shown needs with a little room to spare, in steps of 1, 2 or 5 times a power of ten.

namespace zovaroxy {

struct DifferenceScale {
    float halfWidth;
    float majorUnit;
    float minorUnit;
};

// The smallest half width of 1, 1.5, 2, 3, 4, 6 or 8 times a power of ten that holds `farthest` and a tenth
// more, labelled every 0.5, 1 or 2 times a power of ten (two to four steps each side), never finer than the
// `decimals` shown; a farthest of 0 (nothing but the target) gets a half width of 1.
DifferenceScale differenceScale(double farthest, int decimals);

}  // namespace zovaroxy
