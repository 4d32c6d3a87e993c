/*
 * Decides which value sets are pushed and which item ids caption them, with allSets switching
 * between one chosen set and the flagged ones.
 */
#include "ColourPlotValueSets.h"

#include <algorithm>
#include <climits>

#include "mfc/CArchive.h"

std::vector<ColourPlotValueSets::Pushed> ColourPlotValueSets::PushedSets() const {
    // A single set is filed under index 0 whichever it is, so set 2 gives {2, 0}; below, the third
    // set keeps index 2 even without the second.
    if (allSets == 0) return {{valueSet, 0}};
    std::vector<Pushed> sets{{0, 0}};
    if (secondSet != 0) sets.push_back({1, 1});
    if (thirdSet != 0) sets.push_back({2, 2});
    return sets;
}

int ColourPlotValueSets::CaptionBase() const {
    if (allSets != 0) return 50000;
    // A stored set far outside 0 to 2 must not overflow the item ids built on it.
    return static_cast<int>(std::clamp(valueSet * 10000LL + 10000, INT_MIN / 2LL, INT_MAX / 2LL));
}

void ColourPlotValueSets::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << allSets << valueSet << secondSet << thirdSet;
    } else {
        ar >> allSets >> valueSet >> secondSet >> thirdSet;
    }
}
