// Value formatting and the column texts of a record.

#include <cfloat>
#include <clocale>

#include "IsSpecialItemId.h"
#include "ItemCompositeTestSupport.h"
#include "PropertyStatusSource.h"
#include "win32/Locale.h"

namespace {

using item_test::ItemModelTest;
using item_test::Property;
using item_test::Tolerance;

// Checks the texts a record shows: formatted numbers, hue names, grades, limits, captions and
// instrument properties. A test fills a record, wraps it with Component() and compares the texts,
// where "-" mostly stands for nothing to show. The item list in the settings decides which value
// columns appear and with how many decimals. Two pieces of state reach beyond the fixture, the
// thread's locale and the property status source, so the tests that change them set them back. The
// last test needs no record and checks the code families by mask.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kPassValue = RGB(50, 100, 50);   // the settings' defaults
constexpr COLORREF kFailValue = RGB(150, 40, 40);

TEST_F(ItemModelTest, FormatsNumbersHueNamesAndGradeLetters) {
    AddRecord();
    const ItemComponent& component = Component();
    // Kept in a named variable because the table below stores a plain character pointer into it.
    const CString missing = text(11515);
    struct Case {
        int code;
        double value;
        int decimals;
        const char* expected;
        // The expected return value: true when the result is a word, such as a hue name, a grade
        // or the missing text, and false for a number.
        bool word;
    };
    // Hue names follow the sum shown at 7.25. For 2.5 it is 250 + 999 = 1249: family 2 (Y), step
    // (49 + 1) / 10 = 5.0. For 0.0 it is 999: family 9 (RP), step (99 + 1) / 10 = 10.0. Among the
    // grades the full thousands 1000 to 4000 give A to D, while 2500 gives E.
    const Case cases[] = {
        {11101, 76.06926, 2, "76.07", false},
        {-11101, 6.6, 3, "6.600", false},
        {1701, 2.5, 2, "2.50", false},       // Munsell hue without a slot is a number
        {-11701, 2.5, 2, "2.50", false},     // and so is its difference
        {11701, 2.5, 2, "5.0Y", true},       // the examples of the hue steps
        {31701, 0.01, 2, "0.1R", true},
        {41701, 0.0, 2, "10.0RP", true},
        {11701, -1.0, 2, "N", true},
        {11701, 7.25, 2, "2.5PB", true},     // 725 + 999 = 1724: family 7 (PB), step (24 + 1) / 10
        {11701, 1e9, 2, missing, true},      // beyond the hue scale: no hue at all
        {13940, 1000.0, 2, "A", true},
        {23941, 2000.0, 2, "B", true},
        {33942, 3000.0, 2, "C", true},
        {43943, 4000.0, 2, "D", true},
        {13940, 2500.0, 2, "E", true},
        {13940, FLT_MAX, 2, missing, true},
        {42501, 1.23456, 3, "1.235", false},
        {550, 0.5, 4, "0.5000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CString shown;
        EXPECT_EQ(component.FormatValue(c.code, c.value, c.decimals, shown), c.word);
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(ItemModelTest, DisplayedNumbersFollowTheUsersDecimalSeparator) {
    // A null result means that the system lacks this locale. The test is then skipped, because it
    // could say nothing about the separator.
    if (setThreadLocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    AddRecord();
    CString shown;
    Component().FormatValue(11101, 76.06926, 2, shown);
    // Set back before the check, so that later formatting on this thread uses the point again even
    // if the check fails.
    setThreadLocale(LC_ALL, "C");
    EXPECT_EQ(shown, "76,07");
}

TEST_F(ItemModelTest, ValueTextsCarryTheirJudgeColours) {
    CBaseData& record = AddRecord({{11101, 50.0}, {11102, FLT_MAX}, {11103, 1.0}, {11104, 3.0}, {11105, 4.0},
                                   {11701, 2.5}});
    // These limits decide the colours below: 50 lies within 40 .. 60 and passes, while the 1.0 of
    // 11103 lies above 0.5 and fails.
    record.SetTolerance(11101, Tolerance(60.0f, 40.0f));
    record.SetTolerance(11102, Tolerance(1.0f, -1.0f));
    record.SetTolerance(11103, Tolerance(0.5f, -0.5f));
    record.SetTolerance(11104, Tolerance(0.5f, -0.5f, false));
    record.SetTolerance(11701, Tolerance(0.5f, -0.5f));
    const ItemComponent& component = Component();
    struct Case {
        int code;
        // The expected return value: true when the text is a number, false for a word or a missing
        // value.
        bool number;
        const char* text;
        COLORREF textColor;
        COLORREF backColor;
        // Tells whether an enabled tolerance applies, not whether a verdict was reached: 11102 has
        // no value and still reports true.
        bool enabled;
    };
    const Case cases[] = {
        {11101, true, "50.00", kPassValue, kWhite, true},
        {11103, true, "1.00", kFailValue, kWhite, true},
        {11102, false, "-", kBlack, kWhite, true},      // missing: neither shown nor judged
        {11104, true, "3.00", kBlack, kWhite, false},   // disabled tolerance
        {11105, true, "4.00", kBlack, kWhite, false},   // no tolerance
        {11701, false, "5.0Y", kBlack, kWhite, false},  // a word is never judged
        {11002, false, "-", kBlack, kWhite, false},     // no value at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        double value = 0;
        CString shown;
        // 1 is none of the expected colours, so a colour that the call leaves unwritten makes the
        // check fail.
        COLORREF textColor = 1;
        COLORREF backColor = 1;
        bool enabled = false;
        EXPECT_EQ(component.GetValueText(c.code, 2, value, shown, textColor, backColor, enabled), c.number);
        EXPECT_EQ(shown, c.text);
        EXPECT_EQ(textColor, c.textColor);
        EXPECT_EQ(backColor, c.backColor);
        EXPECT_EQ(enabled, c.enabled);
    }
}

// The group column shows a record's bank group; a record without one (a document of one bank) shows the
// list of the tree it is listed in, and nothing when it is in none.
TEST_F(ItemModelTest, TheGroupColumnShowsTheBankGroupElseTheList) {
    struct Case {
        const char* bankGroup;
        const char* list;
        const char* shown;
    };
    const Case cases[] = {
        {"SCI", "tiles", "SCI"},
        {"", "tiles", "tiles"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CBaseData& record = AddRecord({{11101, 50.0}});
        record.SetProperties({Property(2010, 0, c.bankGroup)});
        record.SetListName(c.list);
        CString shown;
        // Records pile up over the cases, but Component() wraps the one added last. Each call also
        // makes a new entry, so both checks read the record afresh.
        Component().GetItemText(1004, shown, false);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Component().GetGroupName(), c.shown);
    }
}

TEST_F(ItemModelTest, ColumnTexts) {
    CBaseData& record = AddRecord({{11101, 50.0}, {11102, 1.23456}, {11105, 4.0}});
    record.SetName("Panel A");
    record.SetComment("left edge");
    record.SetProperties({Property(2010, 101, "SCI"), Property(2020, 3, "")});
    record.SetTolerance(11101, Tolerance(60.0f, 40.0f));
    record.SetTolerance(11102, Tolerance(1.5f, -1.5f));
    record.SetTolerance(-11302, Tolerance(0.01f, -0.01f));
    record.SetTolerance(-6000, Tolerance(2.0f, 0.0f));
    record.SetTolerance(-11101, Tolerance(0.8f, -0.8f));
    record.SetTolerance(-11102, Tolerance(0.8f, -0.8f, false));
    // Values need a place in this list to be shown. 11105 has a value but no place, 42501 a place
    // but no value, and both come out as "-".
    ShowItems({{11101, 2}, {11102, 3}, {42501, 2}});
    ItemComponent& component = Component();
    struct Case {
        int code;
        // Asks for the verdict on the value instead of the number itself.
        bool judge;
        const char* expected;
    };
    // A limit column is the item's code moved away from zero, by 100000 for the upper limit and by
    // 200000 for the lower one. 11102 + 200000 = 211102 shows -1.5000, and -11101 - 200000 =
    // -211101 shows -0.80.
    const Case cases[] = {
        {1000, false, "Panel A"},
        {1001, false, "left edge"},
        {1002, false, "-"},                 // not judged yet
        {1003, false, "Measurement"},       // kind 2
        {1004, false, "SCI"},
        {1005, false, "-"},                 // not linked to a target
        {1007, false, ""},                  // the cell shows the record's colour
        {1011, false, "-"},                 // no optional tolerance
        {2010, false, "SCI"},
        {2020, false, "-"},                 // an empty property text
        {2030, false, "-"},                 // no such property
        {11101, false, "50.00"},
        {11101, true, "Pass"},
        {11102, false, "1.235"},            // three decimals in the item list
        {11102, true, "Pass"},
        {11105, false, "-"},                // a value the lists do not show
        {42501, false, "-"},                // shown, but no value
        {11102 + 100000, false, "1.5000"},  // upper limit of a* with four decimals
        {11102 + 200000, false, "-1.5000"},
        {-11302 - 100000, false, "0.0100"}, // a chromaticity difference keeps four decimals
        {-6000 - 100000, false, "2.00"},
        {-11101 - 200000, false, "-0.80"},
        {-11102 - 100000, false, "-"},      // disabled
        {-11103 - 100000, false, "-"},      // no tolerance
        {9999, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CString shown;
        component.GetItemText(c.code, shown, c.judge);
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(ItemModelTest, KindAndDataClassCaptions) {
    AddRecord();
    ItemComponent& component = Component();
    // The table covers codes with a caption as well as 13 and -1, which have none and fall back to
    // "-".
    const std::pair<int, const char*> kinds[] = {
        {0, "Measured spectrum"}, {5, "Bank colour values"}, {6, "Average data"}, {7, "Copy data"},
        {8, "Entered spectrum"},  {12, "Instrument target colour values"}, {13, "-"}, {-1, "-"},
    };
    for (const auto& [kind, caption] : kinds) {
        SCOPED_TRACE(kind);
        component.SetKind(kind);
        EXPECT_EQ(component.GetKindText(), caption);
    }
    const std::pair<int, const char*> classes[] = {{0, "Sample"}, {1, "Target"}, {2, "-"}};
    for (const auto& [dataClass, caption] : classes) {
        // Changed in the record itself. The component made earlier shows the new caption, so it
        // reads the record at each call.
        records.back()->SetDataClass(dataClass);
        EXPECT_EQ(component.GetDataClassText(), caption);
    }
}

TEST_F(ItemModelTest, TargetNumberTexts) {
    AddRecord();
    ItemComposite& entry = MakeEntry();
    // A record without a target number answers differently at the two levels: the entry gives the
    // raw -1, the component a dash.
    EXPECT_EQ(entry.GetFirstTargetNoText(), "-1");
    entry.First();
    EXPECT_EQ(entry.CurrentItem()->GetTargetNoText(), "-");
    entry.SetTargetNo(4);
    // A setter of the entry can leave its cursor at the end, so iteration starts again here.
    entry.First();
    EXPECT_EQ(entry.CurrentItem()->GetTargetNoText(), "4");
}

TEST_F(ItemModelTest, PropertyTextsComeFromTheInstrumentControl) {
    CBaseData& record = AddRecord();
    record.SetProperties({Property(2000, 7, "Varo-40"), Property(2001, 0, "stored serial"),
                          Property(2010, 0, ""), Property(2035, 1, "kept"), Property(2015, 2, "old")});
    ItemComponent& component = Component();
    EXPECT_EQ(component.GetPropertyText(2015), "old");  // no instrument control yet
    EXPECT_EQ(component.GetPropertyText(2010), "");     // an empty group text stays empty

    // The source is set through a free function and so outlives this fixture. It builds its text
    // from id and value, which shows exactly what it was asked for.
    SetPropertyStatusSource([](int id, int value, CString& text) {
        text.Format("shown %d/%d", id, value);
        return true;
    });
    struct Case {
        int id;
        const char* expected;
    };
    // Value 0 is treated differently by id: 2010 is still put to the source, while 2001 keeps its
    // stored text. 2035 keeps its text even with value 1.
    const Case cases[] = {
        {2015, "shown 2015/2"},
        {2010, "shown 2010/0"},
        {2000, "Varo-40"},        // the identity of the instrument stays
        {2001, "stored serial"},  // value 0 keeps its text
        {2035, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(component.GetPropertyText(c.id), c.expected);
    }
    EXPECT_EQ(record.FindProperty(2015)->text, "shown 2015/2");  // stored in the record
    record.SetPropertyValue(2001, 5, "stored serial");
    // With the value 5 instead of 0 the same property is now put to the source, and the stored
    // text gives way.
    EXPECT_EQ(component.GetPropertyText(2001), "shown 2001/5");
    // Left in place, the source would replace property texts in tests that run later.
    SetPropertyStatusSource(nullptr);
}

TEST(IsSpecialItemId, FamiliesByMask) {
    struct Case {
        int code;
        unsigned char family;  // the one bit that selects it, 0 for none
    };
    // Neighbouring codes mark the edges of the families: 799 is in family 32 and 800 in none,
    // -10001 in family 64 and -10000 in none, 49998 in family 128 and 49999 in none.
    const Case cases[] = {
        {12110, 1},  {32110, 1},  {-11651, 2}, {-31662, 2}, {-11663, 64}, {11701, 4},  {41703, 4},
        {42501, 8},  {42503, 8},  {42504, 128}, {42120, 16}, {301, 32},   {799, 32},   {800, 0},
        {-10001, 64}, {-10000, 0}, {10001, 128}, {49998, 128}, {49999, 0}, {1000, 0},  {2010, 0},
        {-41101, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(IsSpecialItemId(c.code, 255), c.family != 0);
        // Tries the eight bits one at a time, so a code that also answered to a second family
        // would be noticed. A code of family 0 must answer to none of them.
        for (int bit = 0; bit < 8; ++bit) {
            const auto mask = static_cast<unsigned char>(1 << bit);
            EXPECT_EQ(IsSpecialItemId(c.code, mask), mask == c.family) << "mask " << int(mask);
        }
    }
}

}  // namespace
