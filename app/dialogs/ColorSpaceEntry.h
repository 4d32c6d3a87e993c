#pragma once
// The colour spaces the averaged-measurement dialog shows: per entry the combo text, the headers and item
// codes of the three value columns and the formats of values and deviations.

#include <array>
#include <vector>

#include "win32/WinTypes.h"

struct ColorSpaceEntry {
    int entry = 1;
    // 0 for the entry that no combo offers.
    UINT textId = 0;
    std::array<const char*, 3> headers{};
    std::array<int, 3> items{};
    std::array<const char*, 3> valueFormats{};
    std::array<const char*, 3> deviationFormats{};
};

// The entry of that number; any number other than 2 to 7 gives entry 1.
const ColorSpaceEntry& colorSpaceEntry(int entry);

// The entries the combo offers, in order: 1 to 4 for reflectance data (bank type 3), else 2, 5 and 7.
std::vector<int> offeredColorSpaceEntries(int bankType);
