/*
 * Checks the item rows at fixed positions in the static table, then what a vocabulary offers as
 * lists, availability, decimals and names. Each vocabulary test builds its own object, so no state
 * passes between tests. Where the colour list matters, updateColorSpaceList is called first with a
 * bank and a record count, and the expectations after it hold until the next such call. codesOf
 * reduces a list to its ids and holds searches them, so lists can be compared by code without
 * regard to their texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ItemVocabulary.h"
#include "ItemVocabularyTable.h"

namespace {

// Keeps the list's order and any duplicates, which the exact-order comparisons and the count of
// 1301 depend on.
std::vector<int> codesOf(const std::vector<ItemMap>& list) {
    std::vector<int> codes;
    for (const ItemMap& entry : list)
        codes.push_back(entry.id);
    return codes;
}

// The match is exact and includes the sign: -1301 and 1301 are different codes, and a code with a
// slot digit doesn't match its bare item.
bool holds(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

// The table has kRows filled entries plus one closing row at index kRows, whose code 0 marks the
// end. A code of 0 further up would end a scan for that mark too early, hence the loop over the
// rows before it.
TEST(ItemVocabularyTable, HasTheConstantAndFilledRowsThenTheEndRow) {
    const ItemVocabularyRow* rows = ItemVocabularyTable::rows();
    for (int i = 0; i < ItemVocabularyTable::kRows; ++i)
        EXPECT_NE(rows[i].code, 0) << "row " << i;
    EXPECT_EQ(rows[ItemVocabularyTable::kRows].code, 0);

    // First and last constant rows, first and last filled rows.
    EXPECT_EQ(rows[0].code, 1000);
    // Row 129 closes the constant part and row 130 opens the filled part. The indices are literal,
    // so a row inserted earlier shifts the later ones and these checks must move with it.
    EXPECT_EQ(rows[129].code, 2110);
    EXPECT_EQ(rows[129].listKind, 0);
    EXPECT_TRUE(rows[129].listed);
    EXPECT_EQ(rows[130].code, 2120);
    EXPECT_EQ(rows[130].decimals, 0);
    EXPECT_EQ(rows[245].code, -6008);
    EXPECT_EQ(rows[245].nameId, 29808);

    // Filled rows: name and short name of a few runs.
    struct Case {
        int row;
        int code;
        int nameId;
        int shortNameId;
    };
    // Samples from separate runs, because the step from name id to short-name id differs between
    // them: 28000 to 28050 is 50, 29110 to 29111 is 1, and for 3023 both ids are 29208. Opposite
    // signs of an item have their own rows and ids, as 2201 and -2201 do in rows 131 and 132.
    const Case cases[] = {
        {131, 2201, 28000, 28050},  {132, -2201, 28100, 28150}, {149, 2210, 28009, 28059}, {153, 2607, 28201, 28251},
        {175, 2801, 29110, 29111},  {176, -2801, 29115, 29116}, {187, 3031, 29150, 29170}, {215, 3023, 29208, 29208},
        {216, -3023, 29218, 29218}, {223, -4102, 29254, 29264}, {235, 3051, 29290, 29291}, {238, -6001, 29801, 29801},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row].code, c.code);
        EXPECT_EQ(rows[c.row].nameId, c.nameId);
        EXPECT_EQ(rows[c.row].shortNameId, c.shortNameId);
        EXPECT_EQ(rows[c.row].listKind, 0);
        EXPECT_FALSE(rows[c.row].listed);
        EXPECT_EQ(rows[c.row].decimals, 2);
    }
}

TEST(ItemVocabulary, ObserverAndIlluminantListsInTheirOrder) {
    const ItemVocabulary vocabulary;
    EXPECT_EQ(codesOf(vocabulary.observerList()), (std::vector<int>{0, 2, 10}));
    // The whole vector is compared, so order counts as well as content. The order isn't numeric:
    // 15 stands between 1 and 2, and 12 between 3 and 4.
    EXPECT_EQ(codesOf(vocabulary.illuminantList()),
              (std::vector<int>{0, 1, 15, 2, 3, 12, 4, 13, 16, 17, 5, 6, 7, 8, 9, 10, 11, 101, 102, 103}));
    EXPECT_TRUE(vocabulary.isAvailableIlluminant(17));
    EXPECT_TRUE(vocabulary.isAvailableIlluminant(103));
    EXPECT_FALSE(vocabulary.isAvailableIlluminant(14));  // a weighting table, but no list entry
    EXPECT_FALSE(vocabulary.isAvailableIlluminant(18));
}

// Covers the state before any updateColorSpaceList call. Code 2161 is a telling probe, since the
// object-colour list of bank 1 doesn't contain it.
TEST(ItemVocabulary, NewVocabularyIsTheLightSourceListForTwoRecords) {
    const ItemVocabulary vocabulary;
    EXPECT_EQ(vocabulary.listKind(), ItemVocabulary::kLightSourceList);
    EXPECT_EQ(vocabulary.recordCount(), 2);
    EXPECT_TRUE(holds(codesOf(vocabulary.colorSpaceList()), 2161));
}

TEST(ItemVocabulary, BankSelectsTheListKind) {
    ItemVocabulary vocabulary;
    // Indexed by bank: 0, 1 and 3 give kind 3, the others up to 6 give kind 2. The unknown bank 99
    // below falls back to kind 3.
    const int expectedKind[] = {3, 3, 2, 3, 2, 2, 2};
    for (int bank = 0; bank <= 6; ++bank) {
        // The record count changes with each bank, so a count left over from the previous call
        // would be noticed.
        vocabulary.updateColorSpaceList(bank, bank + 1);
        EXPECT_EQ(vocabulary.listKind(), expectedKind[bank]) << "bank " << bank;
        EXPECT_EQ(vocabulary.recordCount(), bank + 1);
    }
    vocabulary.updateColorSpaceList(99, 2);
    EXPECT_EQ(vocabulary.listKind(), 3);
}

TEST(ItemVocabulary, ObjectColourListOfBankOne) {
    ItemVocabulary vocabulary;
    vocabulary.updateColorSpaceList(1, 2);
    const std::vector<int> codes = codesOf(vocabulary.colorSpaceList());
    // Stops the test on a short list, because begin() + 9 below would otherwise run past the end.
    ASSERT_GE(codes.size(), 9u);
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 9),
              (std::vector<int>{1001, 1002, 1003, -1001, -1002, -1003, 1301, 1302, 1303}));
    for (int code : {1202, 1203, 1402, 1403, 1601, 1602, 1603, -6000, 2110})
        EXPECT_TRUE(holds(codes, code)) << code;
    for (int code : {2161, 3900, -1304, -6010, 1221})
        EXPECT_FALSE(holds(codes, code)) << code;
}

TEST(ItemVocabulary, LightSourceListOfBankFour) {
    ItemVocabulary vocabulary;
    vocabulary.updateColorSpaceList(4, 2);
    const std::vector<int> codes = codesOf(vocabulary.colorSpaceList());
    for (int code : {1301, -1301, -1304, -1305, 2161, 2162, -6010, 2110})
        EXPECT_TRUE(holds(codes, code)) << code;
    for (int code = 3900; code <= 3915; ++code)
        EXPECT_TRUE(holds(codes, code)) << code;
    for (int code : {3930, 3931, 3932, 3933, 3940, 3941, 3942, 3943})
        EXPECT_TRUE(holds(codes, code)) << code;
    for (int code : {1202, 1402, -6000})
        EXPECT_FALSE(holds(codes, code)) << code;
    // holds would also accept a repeated entry, so the count makes sure that 1301 appears once.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1301), 1);
}

TEST(ItemVocabulary, EntryAndAvailabilityQueries) {
    ItemVocabulary vocabulary;
    vocabulary.updateColorSpaceList(1, 2);
    EXPECT_TRUE(vocabulary.isEntryColorSpace(1304));  // never an entry, offered wherever Y is
    EXPECT_TRUE(vocabulary.isEntryColorSpace(1305));
    EXPECT_TRUE(vocabulary.isEntryColorSpace(-1202));
    EXPECT_FALSE(vocabulary.isEntryColorSpace(11101));  // exact codes only
    // Availability is asked with a slot in the ten-thousands digit: 21101 is item 1101 in slot 2,
    // and -31102 is item -1102 in slot 3. Slot 3 is accepted although the list was made for two
    // records.
    EXPECT_TRUE(vocabulary.isAvailableColorSpace(21101));
    EXPECT_TRUE(vocabulary.isAvailableColorSpace(-31102));
    EXPECT_TRUE(vocabulary.isAvailableColorSpace(-11202));
    EXPECT_FALSE(vocabulary.isAvailableColorSpace(12161));

    // The same two codes swap their answers after the change of bank, so availability must follow
    // the current list.
    vocabulary.updateColorSpaceList(2, 2);
    EXPECT_FALSE(vocabulary.isAvailableColorSpace(-11202));
    EXPECT_TRUE(vocabulary.isAvailableColorSpace(12161));
}

TEST(ItemVocabulary, SignificantFigures) {
    ItemVocabulary vocabulary;
    vocabulary.updateColorSpaceList(1, 2);
    struct Case {
        int code;
        int decimals;
    };
    // Codes 899 and 999 lie past the 10-nm grids, which end at 842 and 942, yet they still get the
    // 5 and 3 decimals of their hundreds. 300 sits just below the spectral codes and gets 0.
    const Case cases[] = {
        {300, 0},   {301, 2},    {799, 2},   {800, 5},    {899, 5},   {900, 3},
        {999, 3},   {1000, 0},   {10000, 0}, {-10000, 0}, {1302, 0},  // an item without a slot is no request
        {11302, 4}, {-11302, 4}, {21101, 2}, {-31003, 2}, {12201, 0},  // index items are never listed, so have no decimals
        {13900, 0}, {12162, 4},  // light-source rows, built by the constructor and kept
        {10805, 0},              // a 10-nm item with a slot goes by the decimals map
    };
    for (const Case& c : cases)
        EXPECT_EQ(vocabulary.getSignificantFigure(c.code), c.decimals) << c.code;
}

// Names come from the word library (bin/libVocabrix.so, built with the tests).
TEST(ItemVocabulary, NamesAndShortNamesFollowTheListKind) {
    ItemVocabulary vocabulary;
    EXPECT_STREQ(vocabulary.observerList()[1].name.GetString(), "2 Degree");
    EXPECT_STREQ(vocabulary.illuminantList()[6].name.GetString(), "D65");
    EXPECT_EQ(vocabulary.observerList()[1].data1, 0);

    // Reads the vocabulary by reference, so the same lambda sees the new list after each update.
    // The marker text keeps a missing code apart from an entry with an empty name.
    auto nameOf = [&](int code) {
        for (const ItemMap& entry : vocabulary.colorSpaceList())
            if (entry.id == code)
                return CString(entry.name);
        return CString("(absent)");
    };

    vocabulary.updateColorSpaceList(1, 2);  // object colours: Y
    EXPECT_STREQ(nameOf(1301).GetString(), "Y");
    EXPECT_STREQ(nameOf(1501).GetString(), "Y");
    EXPECT_STREQ(vocabulary.getColorSpaceShortName(1300).GetString(), "Yxy");
    EXPECT_STREQ(vocabulary.getColorSpaceShortName(-1101).GetString(), "dL*");
    // 3051 and -2801 belong to table rows 235 and 176, which aren't marked as listed, but their
    // short names can still be looked up.
    EXPECT_STREQ(vocabulary.getColorSpaceShortName(3051).GetString(), "DW");
    EXPECT_STREQ(vocabulary.getColorSpaceShortName(-2801).GetString(), "dTAPPI");
    EXPECT_TRUE(vocabulary.getColorSpaceShortName(1200).IsEmpty());
    EXPECT_TRUE(vocabulary.getColorSpaceShortName(11101).IsEmpty());  // slot codes are not in the map

    vocabulary.updateColorSpaceList(4, 2);  // light sources: Lv
    EXPECT_STREQ(nameOf(1301).GetString(), "Lv");
    EXPECT_STREQ(vocabulary.getColorSpaceShortName(1300).GetString(), "Lvxy");
    EXPECT_STREQ(vocabulary.getColorSpaceShortName(1400).GetString(), "L*u*v*");  // from the row of both lists
    EXPECT_TRUE(vocabulary.getColorSpaceShortName(1200).IsEmpty());
}
