#include <gtest/gtest.h>

#include "ItemCode.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace item_code_test_file {

using namespace tintoric::ItemCode;

TEST(ItemCode, DecomposesSlotItemGroupComponentAndSign) {
    struct Case {
        int code;
        int slot;
        int item;
        int group;
        int component;
        int sign;
        bool colourItem;
    };
    const Case cases[] = {
        {11101, 1, 1101, 1100, 1, 1, true},        // L* of slot 1
        {-21101, 2, -1101, -1100, -1, -1, true},   // dL* of slot 2: sample minus target
        {31302, 3, 1302, 1300, 2, 1, true},        // x of slot 3
        {-14030, 1, -4030, -4000, -30, -1, true},  // strength item with sub-index 30
        {10805, 1, 805, 800, 5, 1, true},          // K/S at 410 nm, with a slot
        {301, 0, 301, 300, 1, 1, true},            // 1-nm value, below the measured range
        {780, 0, 780, 700, 80, 1, true},           // 1-nm value at 780 nm
        {800, 0, 800, 800, 0, 1, true},            // K/S at 360 nm
        {942, 0, 942, 900, 42, 1, true},           // absorbance at 780 nm
        {999, 0, 999, 900, 99, 1, true},           // within the spectral codes, past the 10-nm grid
        {300, 0, 300, 300, 0, 1, false},           // below the spectral codes
        {1101, 0, 1101, 1100, 1, 1, false},        // an item without a slot is no request
        {-1101, 0, -1101, -1100, -1, -1, false},  {10000, 0, 0, 0, 0, 1, false},  // the slot boundary itself
        {-10000, 0, 0, 0, 0, -1, false},          {0, 0, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(slotOf(c.code), c.slot);
        EXPECT_EQ(itemOf(c.code), c.item);
        EXPECT_EQ(groupOf(itemOf(c.code)), c.group);
        EXPECT_EQ(componentOf(itemOf(c.code)), c.component);
        EXPECT_EQ(signOf(c.code), c.sign);
        EXPECT_EQ(isColourItemCode(c.code), c.colourItem);
    }
}

TEST(ItemCode, SpectralRangesFollowTheGrids) {
    struct Case {
        int code;
        bool oneNm;
        bool tenNm;
    };
    const Case cases[] = {
        {300, false, false}, {301, true, false},  {799, true, false}, {800, false, true}, {842, false, true},
        {843, false, false}, {899, false, false}, {900, false, true}, {942, false, true}, {943, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(isSpectral1nmCode(c.code), c.oneNm);
        EXPECT_EQ(isSpectral10nmItem(itemOf(c.code)), c.tenNm);
    }
}

}  // namespace item_code_test_file
