// What the item selection offers behind each category button and tab.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ColorSpaceItemOffers.h"

namespace {

namespace offers = ColorSpaceItemOffers;

const std::vector<ItemMap> kAttributes = {{1000, "Name"}, {1001, "Date"}};
// The refused properties 2010, 2024 and 2050 are listed on purpose: their absence from an offer
// then comes from the selection and not from a missing source entry.
const std::vector<ItemMap> kProperties = {{2001, "Time"}, {2010, "P2010"}, {2024, "P2024"}, {2050, "P2050"}, {2051, "Lens"}};
// Codes stand here without the offset of a category. Many sit on both sides of a range's edge,
// such as 1649 and 1650 or -1999 and -2000. The last test relies on "L*" and "Y" being the first
// two colour values, so new entries belong behind them.
const std::vector<ItemMap> kColorSpaces = {
    {1101, "L*"},    {1301, "Y"},     {1501, "1501"},  {1649, "1649"},  {1650, "1650"},  {-1101, "dL*"},
    {-1999, "-1999"}, {-2000, "-2000"}, {-6000, "-6000"}, {-5999, "-5999"}, {2100, "MI"},  {2119, "2119"},
    {2150, "2150"},  {3099, "3099"},  {-3051, "-3051"}, {-4121, "-4121"}, {-4229, "-4229"}, {1701, "Munsell H"},
    {2200, "2200"},  {3049, "3049"},  {3100, "3100"},  {-2200, "-2200"}, {-4000, "Str"},  {-4130, "-4130"},
    {-4499, "-4499"}, {2501, "F1"},   {2502, "F2"},    {2503, "F3"},    {2120, "2120"},  {2600, "2600"},
};
const std::vector<ItemMap> kWavelengths = {{380, "380nm"}, {381, "381nm"}};

// The sources point at the tables above, which live as long as the program, so the returned struct
// stays usable. The measurement type is the one thing that differs between calls.
ItemOfferSources Sources(int measurementType) {
    ItemOfferSources sources;
    sources.attributes = &kAttributes;
    sources.properties = &kProperties;
    sources.colorSpaces = &kColorSpaces;
    sources.wavelengths = &kWavelengths;
    sources.measurementType = measurementType;
    return sources;
}

// Compares codes and ignores the texts; an empty list offers nothing.
bool Offers(const std::vector<ItemOffer>& list, int code) {
    return std::any_of(list.begin(), list.end(), [code](const ItemOffer& offer) { return offer.code == code; });
}

// Three fixed categories come first, then one button per illuminant, then other items and
// formulas, with hidden buttons filling the rest. A count of 0 is laid out like a count of 1.
TEST(ColorSpaceItemOffers, ButtonsFollowTheNumberOfIlluminants) {
    using C = ItemCategory;
    struct Case {
        int illuminants;
        std::vector<C> categories;  // positions 1 to 8
    };
    const Case cases[] = {
        {1, {C::attributes, C::wavelengths, C::properties, C::illuminant, C::otherItems, C::formulas, C::hidden, C::hidden}},
        {2, {C::attributes, C::wavelengths, C::properties, C::illuminant, C::illuminant, C::otherItems, C::formulas, C::hidden}},
        {3, {C::attributes, C::wavelengths, C::properties, C::illuminant, C::illuminant, C::illuminant, C::otherItems, C::formulas}},
        {0, {C::attributes, C::wavelengths, C::properties, C::illuminant, C::otherItems, C::formulas, C::hidden, C::hidden}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.illuminants);
        // Positions start at 1 and the expected vector at 0. Each row needs an entry for every
        // button, or the index runs past its end.
        for (int position = 1; position <= offers::kButtonCount; ++position) {
            SCOPED_TRACE(position);
            EXPECT_EQ(offers::CategoryAt(position, c.illuminants).category, c.categories[static_cast<std::size_t>(position - 1)]);
        }
    }
    // With three illuminants, position 6 is the third one, after the three fixed buttons. With
    // two, the same position holds the other items, whose offset of 40000 lies above the
    // illuminants' range.
    EXPECT_EQ(offers::CategoryAt(6, 3).illuminant, 3);
    EXPECT_EQ(offers::CodeOffsetOf(offers::CategoryAt(5, 2)), 20000);
    EXPECT_EQ(offers::CodeOffsetOf(offers::CategoryAt(6, 2)), 40000);
    EXPECT_EQ(offers::TabsOf(ItemCategory::illuminant), (std::vector<UINT>{11603, 11604, 11605, 11612}));
}

TEST(ColorSpaceItemOffers, EachTabOffersItsCodesWithTheSlotOfItsCategory) {
    // Illuminant places carry their number from 1; the other categories carry 0.
    const CategoryPlace first{ItemCategory::illuminant, 1};
    const CategoryPlace second{ItemCategory::illuminant, 2};
    const CategoryPlace other{ItemCategory::otherItems, 0};
    const CategoryPlace formulas{ItemCategory::formulas, 0};
    const CategoryPlace properties{ItemCategory::properties, 0};
    struct Case {
        std::string what;
        CategoryPlace place;
        int tab;
        int type;
        int code;
        bool offered;
    };
    // Expected codes include the category's offset, which moves a code away from zero: 1101
    // becomes 21101 under the second illuminant, and -1101 becomes -11101 under the first. Other
    // items use 40000, so -4000 turns into -44000, while properties keep their plain codes. Rows
    // with false matter as much as the others, since they pin down where a range ends and which
    // tab a code is kept out of.
    const Case cases[] = {
        {"L* under the first illuminant", first, 0, 2, 11101, true},
        {"L* under the second illuminant", second, 0, 2, 21101, true},
        {"luminance of a light source", first, 0, 2, 11301, true},
        {"luminance under reflectance (type 3)", first, 0, 3, 11301, false},
        {"1501 never", first, 0, 2, 11501, false},
        {"1649 is the last colour value", first, 0, 2, 11649, true},
        {"1650 is beyond it", first, 0, 2, 11650, false},
        {"a difference, slot subtracted", first, 1, 2, -11101, true},
        {"-1999 the last difference", first, 1, 2, -11999, true},
        {"-2000 not a difference of tab 1", first, 1, 2, -12000, false},
        {"-6000 a difference index", second, 2, 2, -26000, true},
        {"-5999 not one", second, 2, 2, -25999, false},
        {"2100 not under the first illuminant", first, 3, 2, 12100, false},
        {"2100 under the second", second, 3, 2, 22100, true},
        {"2119", first, 3, 2, 12119, true},
        {"2150", first, 3, 2, 12150, true},
        {"3099", first, 3, 2, 13099, true},
        {"-3051", first, 3, 2, -13051, true},
        {"-4121", first, 3, 2, -14121, true},
        {"-4229", first, 3, 2, -14229, true},
        {"1701 without illuminant", other, 0, 2, 41701, true},
        {"2200", other, 0, 2, 42200, true},
        {"2501 is a formula, not an other item", other, 0, 2, 42501, false},
        {"2600", other, 0, 2, 42600, true},
        {"3049", other, 0, 2, 43049, true},
        {"3100", other, 0, 2, 43100, true},
        {"-2200", other, 1, 2, -42200, true},
        {"-4000, the wavelength item", other, 1, 2, -44000, true},
        {"-4130", other, 1, 2, -44130, true},
        {"-4499", other, 1, 2, -44499, true},
        {"formula 1", formulas, 0, 2, 42501, true},
        {"formula 3", formulas, 0, 2, 42503, true},
        {"2120 with the formulas", formulas, 0, 2, 42120, true},
        {"2100 not with the formulas", formulas, 0, 2, 42100, false},
        {"property 2001", properties, 0, 2, 2001, true},
        {"property 2051", properties, 0, 2, 2051, true},
        {"no property 2010", properties, 0, 2, 2010, false},
        {"no property 2024", properties, 0, 2, 2024, false},
        {"no property 2050", properties, 0, 2, 2050, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is built anew for each row, with the row's own measurement type; type 3 appears
        // just once, to show that 11301 disappears.
        EXPECT_EQ(Offers(offers::OffersOf(c.place, c.tab, Sources(c.type)), c.code), c.offered);
    }
}

TEST(ColorSpaceItemOffers, FixedCategoriesOfferTheirListsInOrderWithTheirTexts) {
    const auto attributes = offers::OffersOf({ItemCategory::attributes, 0}, 0, Sources(2));
    // Comparing whole vectors checks order, texts and the number of offers at once, which the code
    // search of the previous test does not.
    EXPECT_EQ(attributes, (std::vector<ItemOffer>{{"Name", 1000}, {"Date", 1001}}));
    const auto wavelengths = offers::OffersOf({ItemCategory::wavelengths, 0}, 0, Sources(2));
    EXPECT_EQ(wavelengths, (std::vector<ItemOffer>{{"380nm", 380}, {"381nm", 381}}));
    // The colour tabs take the colour-space list's order and names.
    const auto colours = offers::OffersOf({ItemCategory::illuminant, 3}, 0, Sources(2));
    // Stops the test before the two index accesses below if the list is too short.
    ASSERT_GE(colours.size(), 2u);
    // The third illuminant adds 30000, so 1101 becomes 31101; the name comes over unchanged.
    EXPECT_EQ(colours[0], (ItemOffer{"L*", 31101}));
    EXPECT_EQ(colours[1], (ItemOffer{"Y", 31301}));
    EXPECT_TRUE(offers::OffersOf({ItemCategory::hidden, 0}, 0, Sources(2)).empty());
    // An illuminant has four tabs, numbered from 0, so tab 4 is the first one beyond them and
    // offers nothing.
    EXPECT_TRUE(offers::OffersOf({ItemCategory::illuminant, 1}, 4, Sources(2)).empty());
}

}  // namespace
