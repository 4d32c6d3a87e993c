// The user formulas of the item selection: loading, validating and handing back their four forms.

#include <gtest/gtest.h>

#include "FormulaCondition.h"
#include "UserFormulaSet.h"

namespace {

constexpr int kLStar = 11101;  // L* under illuminant slot 1
constexpr int kAStar = 11102;
constexpr int kFirstFormula = UserFormulaSet::kFirstFormulaItem;

// A chosen-items list: (code, text) in list order.
std::vector<FormulaLookupEntry> Entries(const std::vector<ItemMap>& chosen) {
    return UserFormulaSet::MakeLookupEntries(chosen);
}

// The position in this list decides the column letter: L* is A, a* is B, and the formula's own
// entry takes up position 2.
const std::vector<ItemMap> kChosen = {{kLStar, "L*"}, {kAStar, "a*"}, {kFirstFormula, "Formula 1"}};

// What GetFormula hands back: the grid form names columns by list position, while the text form
// names items by code and so does not depend on the list order.
struct Output {
    bool changed;
    int id;
    CString grid;
    CString text;
};

Output FormulaOf(const UserFormulaSet& set, int n) {
    Output out{};
    // Here n counts from 1 over the formulas present, whereas Slot() counts from 0 over fixed
    // places. With formulas in the first and third places, n = 2 means Slot(2).
    out.changed = set.GetFormula(n, out.id, out.grid, out.text);
    return out;
}

TEST(UserFormulaSet, ColumnLettersOfListPositions) {
    // There is no zero digit in these names, so Z is followed by AA and not BA. ZZ is 26 * 26 + 26
    // - 1 = 701, which makes 702 the first name of three letters.
    const std::pair<int, const char*> cases[] = {
        {0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"},
        {702, "AAA"},  // beyond two letters the names go on as a spreadsheet's do
    };
    for (const auto& [index, letters] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(UserFormulaSet::ColumnLetters(index), letters);
    }
}

TEST(UserFormulaSet, FindOccurrenceCountsAndLocates) {
    struct Case {
        const char* text;
        const char* pattern;
        int n;
        int expected;
    };
    // With n = 0 the result is the number of hits; from 1 up it is the zero-based position of the
    // nth hit, or -1 if there is none. Hits may overlap: "aa" is found in "aaa" at 0 and at 1. An
    // empty pattern has no hits.
    const Case cases[] = {
        {"[a]-[b]", "[", 0, 2},  {"[a]-[b]", "[", 1, 0}, {"[a]-[b]", "[", 2, 4}, {"[a]-[b]", "[", 3, -1},
        {"[a]-[b]", "[", -1, -1}, {"aaa", "aa", 0, 2},   // each search starts one past the previous hit
        {"aaa", "aa", 2, 1},      {"", "[", 0, 0},       {"abc", "", 0, 0},     {"abc", "", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern + " / " + std::to_string(c.n));
        EXPECT_EQ(UserFormulaSet::FindOccurrence(c.text, c.pattern, c.n), c.expected);
    }
}

TEST(UserFormulaSet, ConditionsBothWays) {
    const std::pair<int, const char*> conditions[] = {
        {101, "SCI"}, {102, "SCE"}, {201, "25D"}, {202, "45D"}, {203, "75D"}, {301, "UVF"}, {302, "UVC"}, {303, "UVA"},
        {401, "WHT"}, {402, "BLK"}, {501, "WT"},  {502, "BK"},  {503, "RD"},  {504, "GR"},  {505, "BL"},
    };
    for (const auto& [number, name] : conditions) {
        SCOPED_TRACE(number);
        EXPECT_EQ(FormulaCondition::NameOf(number), name);
        EXPECT_EQ(FormulaCondition::SuffixOf(number), CString("$") + name);
        EXPECT_EQ(FormulaCondition::NumberOf(name), number);
    }
    // A number without a name becomes "0" and an unknown name becomes 0, which is why a token
    // without a usable condition is shown with "$0".
    EXPECT_EQ(FormulaCondition::NameOf(0), "0");
    EXPECT_EQ(FormulaCondition::NameOf(999), "0");
    EXPECT_EQ(FormulaCondition::NumberOf(""), 0);
    EXPECT_EQ(FormulaCondition::NumberOf("sci"), 0);  // names are matched exactly
    EXPECT_EQ(FormulaCondition::NumberOf("XYZ"), 0);
}

TEST(UserFormulaSet, LookupLeavesOutAttributesAndPropertiesButKeepsPositions) {
    const std::vector<ItemMap> chosen = {{1000, "Name"}, {2010, "Group"}, {kLStar, "L*"}, {540, "540"}};
    const std::vector<FormulaLookupEntry> entries = Entries(chosen);
    // Stops the test here if the count is wrong, since the lines below index the vector.
    ASSERT_EQ(entries.size(), 2u);
    // The index still counts the two entries left out. Renumbering from 0 would make the grid
    // formula point at the wrong columns.
    EXPECT_EQ(entries[0].listIndex, 2);
    EXPECT_EQ(entries[0].code, kLStar);
    EXPECT_EQ(entries[1].listIndex, 3);
}

TEST(UserFormulaSet, EditedFormulaGivesAllThreeForms) {
    UserFormulaSet set;
    set.AddFormulaItem(kFirstFormula);
    // The first argument is the number of the formula, counted from 1, so the result is found in
    // Slot(0).
    ASSERT_TRUE(set.ValidateFormulas(1, "[L*$SCI]-[L*$SCE]", Entries(kChosen)));
    const UserFormulaSlot& slot = set.Slot(0);
    // One reference for each token, in text order, as list index, code and condition. The same
    // item used twice is recorded twice.
    EXPECT_EQ(slot.references, (std::vector<FormulaReference>{{0, kLStar, 101}, {0, kLStar, 102}}));
    EXPECT_EQ(slot.displayText, "[L*$SCI]-[L*$SCE]");
    // Each resolved token becomes one "#", and the references fill these marks in order when a
    // form is built. Here the first mark becomes A@101 and the second A@102.
    EXPECT_EQ(slot.workingText, "[#]-[#]");

    const Output out = FormulaOf(set, 1);
    // The item was added without a stored formula, so the first accepted text counts as a change.
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.id, kFirstFormula);
    EXPECT_EQ(out.grid, "=A@101-A@102");
    EXPECT_EQ(out.text, "[11101$101]-[11101$102]");
}

TEST(UserFormulaSet, TokensAreRewrittenToTheirCanonicalForm) {
    struct Case {
        const char* typed;
        const char* display;
        const char* grid;
    };
    // An unknown condition falls back to 0 and does not make the formula invalid. An unchosen item
    // is accepted too: it gets no reference, and the grid form merely drops its brackets.
    const Case cases[] = {
        {"[L*]", "[L*$0]", "=A@0"},                     // no condition
        {"[L*$XYZ]", "[L*$0]", "=A@0"},                 // a name that is no condition
        {"([a*$BK]+[L*$SCE])*2", "([a*$BK]+[L*$SCE])*2", "=(B@502+A@102)*2"},
        {"[b*$SCI]+1", "[b*$SCI]+1", "=b*$SCI+1"},     // an item that is not chosen stays as typed
        {"100 / 3", "100 / 3", "=100 / 3"},              // no tokens: valid, no references
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        UserFormulaSet set;
        set.AddFormulaItem(kFirstFormula);
        ASSERT_TRUE(set.ValidateFormulas(1, c.typed, Entries(kChosen)));
        EXPECT_EQ(set.Slot(0).displayText, c.display);
        EXPECT_EQ(FormulaOf(set, 1).grid, c.grid);
    }
}

TEST(UserFormulaSet, InvalidFormulasAreRefusedAndTheSlotKeepsWhatItHad) {
    UserFormulaSet set;
    set.AddFormulaItem(kFirstFormula);
    ASSERT_TRUE(set.ValidateFormulas(1, "[L*$SCI]", Entries(kChosen)));
    // The second and third texts have as many opening as closing brackets, so counting alone would
    // let them through; the order of the brackets has to be checked as well.
    const char* invalid[] = {
        "[L*$SCI]-[a*",      // unbalanced
        "]L*[",              // reversed
        "[[L*]]",            // nested
        "[L*$SCI]#2",        // "#" would be taken for a token when the formula is handed back
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(set.ValidateFormulas(1, text, Entries(kChosen)));
        // Both the display text and the form handed back must still be those of the last accepted
        // formula, so a refusal may not leave the slot half rewritten.
        EXPECT_EQ(set.Slot(0).displayText, "[L*$SCI]");
        EXPECT_EQ(FormulaOf(set, 1).text, "[11101$101]");
    }
}

TEST(UserFormulaSet, StoredFormulaLoadsForDisplay) {
    UserFormulaSet set;
    // The item code selects the place, so this formula lands in Slot(1), yet it is formula 1 for
    // GetFormula because it is the only one present.
    set.SetFormula(kFirstFormula + 1, "[11101$101]-[11102$0]+[11103$101]+[plain]");
    set.LoadFormulas(Entries(kChosen));
    const UserFormulaSlot& slot = set.Slot(1);
    // b* (11103) is not chosen and [plain] has no "$": both stay as stored.
    EXPECT_EQ(slot.displayText, "[L*$SCI]-[a*$0]+[11103$101]+[plain]");
    // Unresolved tokens keep their own text here, so the number of "#" marks equals the number of
    // references. A mark for them would shift the references that follow.
    EXPECT_EQ(slot.workingText, "[#]-[#]+[11103$101]+[plain]");
    EXPECT_EQ(slot.references, (std::vector<FormulaReference>{{0, kLStar, 101}, {1, kAStar, 0}}));

    const Output out = FormulaOf(set, 1);
    EXPECT_FALSE(out.changed);  // handed back as it came
    EXPECT_EQ(out.id, kFirstFormula + 1);
    EXPECT_EQ(out.text, "[11101$101]-[11102$0]+[11103$101]+[plain]");
    // Tokens that were not resolved lose their brackets in the grid form, but keep them in the
    // stored form above.
    EXPECT_EQ(out.grid, "=A@101-B@0+11103$101+plain");
}

TEST(UserFormulaSet, StoredFormulaWhoseBracketsDoNotPairIsHandedBackUnchanged) {
    const char* stored[] = {
        "[11101$101]-[11102$0",   // counts differ: nothing is loaded
        "[11101$101]-]11102$0[",  // the second token is reversed: loading stops there
        "[11101$101]#",           // a "#" of its own
    };
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        UserFormulaSet set;
        set.SetFormula(kFirstFormula, text);
        set.LoadFormulas(Entries(kChosen));
        const Output out = FormulaOf(set, 1);
        // A stored formula that cannot be loaded must come back character for character and
        // unchanged, so that opening and closing the selection does not alter it.
        EXPECT_FALSE(out.changed);
        EXPECT_EQ(out.text, text);
    }
    UserFormulaSet set;
    set.SetFormula(kFirstFormula, "[11101$101]-[11102$0");
    set.LoadFormulas(Entries(kChosen));
    // Nothing was taken over for display, although the stored text is still handed back.
    EXPECT_TRUE(set.Slot(0).displayText.IsEmpty());
}

TEST(UserFormulaSet, EditingBackToTheSameTextIsNoChange) {
    UserFormulaSet set;
    set.SetFormula(kFirstFormula, "[11101$101]");
    set.LoadFormulas(Entries(kChosen));
    EXPECT_FALSE(FormulaOf(set, 1).changed);
    ASSERT_TRUE(set.ValidateFormulas(1, "[a*$SCI]", Entries(kChosen)));
    EXPECT_TRUE(FormulaOf(set, 1).changed);
    // The change flag comes from comparing with the stored text, not from remembering that an edit
    // took place. L* with SCI gives [11101$101] again, which is what was loaded.
    ASSERT_TRUE(set.ValidateFormulas(1, "[L*$SCI]", Entries(kChosen)));
    EXPECT_FALSE(FormulaOf(set, 1).changed);
}

TEST(UserFormulaSet, ReorderedListMovesTheColumnLetters) {
    UserFormulaSet set;
    set.AddFormulaItem(kFirstFormula);
    set.AddFormulaItem(kFirstFormula + 2);
    ASSERT_TRUE(set.ValidateFormulas(1, "[L*$SCI]*2", Entries(kChosen)));
    // ValidateFormulas takes the number of the place, here 3 for the item kFirstFormula + 2.
    // GetFormula skips the empty second place, so the same formula is read below with n = 2.
    ASSERT_TRUE(set.ValidateFormulas(3, "[a*]", Entries(kChosen)));
    EXPECT_EQ(FormulaOf(set, 1).grid, "=A@101*2");

    // L* moves from position 0 to position 3.
    const std::vector<ItemMap> moved = {{kAStar, "a*"}, {kFirstFormula, "Formula 1"}, {540, "540"}, {kLStar, "L*"}};
    // Number 0 validates the whole set against the new list, and the text argument plays no part.
    // L* now stands at position 3, so its column becomes D, while a* moves from B to A.
    ASSERT_TRUE(set.ValidateFormulas(0, "", Entries(moved)));
    EXPECT_EQ(FormulaOf(set, 1).grid, "=D@101*2");
    EXPECT_EQ(FormulaOf(set, 2).grid, "=A@0");
    // The stored form refers to the item code, so moving the item leaves it as it was.
    EXPECT_EQ(FormulaOf(set, 1).text, "[11101$101]*2");
    EXPECT_EQ(set.Slot(0).displayText, "[L*$SCI]*2");  // the display text is not rewritten
}

TEST(UserFormulaSet, FirstOfTwoEntriesWithTheSameTextIsTaken) {
    // The same item under two illuminants shows the same text.
    const std::vector<ItemMap> chosen = {{21101, "L*"}, {kLStar, "L*"}};
    UserFormulaSet set;
    set.AddFormulaItem(kFirstFormula);
    // The typed name fits both entries, so the list order decides and the code 21101 at position 0
    // wins.
    ASSERT_TRUE(set.ValidateFormulas(1, "[L*$SCI]", Entries(chosen)));
    EXPECT_EQ(FormulaOf(set, 1).text, "[21101$101]");
}

TEST(UserFormulaSet, SlotsFollowTheFormulaItems) {
    UserFormulaSet set;
    EXPECT_EQ(set.GetFormulaCount(), 0);
    set.SetFormula(kFirstFormula + 2, "1");
    set.SetFormula(42504, "2");  // not a formula item
    // Added after the third formula item, yet it comes out as formula 1: the order follows the
    // places and not the calls. The count of 2 shows that 42504 was ignored.
    set.AddFormulaItem(kFirstFormula);
    EXPECT_EQ(set.GetFormulaCount(), 2);
    EXPECT_EQ(FormulaOf(set, 1).id, kFirstFormula);
    EXPECT_EQ(FormulaOf(set, 2).id, kFirstFormula + 2);
    // A number past the last formula gives id 0 and empty forms.
    const Output none = FormulaOf(set, 3);
    EXPECT_EQ(none.id, 0);
    EXPECT_FALSE(none.changed);
    EXPECT_TRUE(none.grid.IsEmpty());
    EXPECT_TRUE(none.text.IsEmpty());

    set.RemoveFormulaItem(kFirstFormula + 2);
    EXPECT_EQ(set.GetFormulaCount(), 1);
    EXPECT_TRUE(set.Slot(2).workingText.IsEmpty());
    set.ClearAll();
    EXPECT_EQ(set.GetFormulaCount(), 0);
}

TEST(UserFormulaSet, WholeSetValidationBringsEverySlotUpToDate) {
    UserFormulaSet set;
    // The brackets number two and two, but the second pair is reversed, so equal counts do not
    // make this formula valid.
    set.SetFormula(kFirstFormula, "[11101$101]]-[");  // stays invalid
    set.SetFormula(kFirstFormula + 1, "[11102$0]");
    set.LoadFormulas(Entries(kChosen));
    const std::vector<ItemMap> moved = {{kLStar, "L*"}, {540, "540"}, {kAStar, "a*"}};
    // The result is false because of the first slot, but validation must not stop there. a* has
    // moved from position 1 to 2, and the second formula has to follow it from B to C.
    EXPECT_FALSE(set.ValidateFormulas(0, "", Entries(moved)));
    // The slot after the invalid one still follows the list.
    EXPECT_EQ(FormulaOf(set, 2).grid, "=C@0");
}

}  // namespace
