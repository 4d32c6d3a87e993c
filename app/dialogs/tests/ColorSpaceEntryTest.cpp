// The colour spaces of the averaged measurement: what the combo offers per kind of data, and the entry
// that each stored number selects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColorSpaceEntry.h"
#include "enumBANK.h"

TEST(ColorSpaceEntry, OfferedEntriesDependOnTheKindOfData) {
    EXPECT_EQ(offeredColorSpaceEntries(BANK_REFLECTANCE), (std::vector<int>{1, 2, 3, 4}));
    for (const int bankType : {BANK_NORMAL, BANK_CONTRAST, BANK_RGB_CONTRAST}) {
        SCOPED_TRACE(bankType);
        EXPECT_EQ(offeredColorSpaceEntries(bankType), (std::vector<int>{2, 5, 7}));
    }
}

TEST(ColorSpaceEntry, EveryStoredNumberSelectsAnEntry) {
    struct Case {
        int stored;
        int entry;
        std::string header2;
        int item3;
        std::string deviation3;
    };
    const Case cases[] = {
        {1, 1, "a*", 11103, "%.4f"},
        {5, 5, "x", 11303, "%.6f"},
        {6, 6, "u*", 11403, "%.4f"},  // never offered, still shown when stored
        {7, 7, "u'", 11503, "%.6f"},
        {0, 1, "a*", 11103, "%.4f"},
        {8, 1, "a*", 11103, "%.4f"},
        {-3, 1, "a*", 11103, "%.4f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const ColorSpaceEntry& entry = colorSpaceEntry(c.stored);
        EXPECT_EQ(entry.entry, c.entry);
        EXPECT_EQ(std::string(entry.headers[1]), c.header2);
        EXPECT_EQ(entry.items[2], c.item3);
        EXPECT_EQ(std::string(entry.deviationFormats[2]), c.deviation3);
    }
}
