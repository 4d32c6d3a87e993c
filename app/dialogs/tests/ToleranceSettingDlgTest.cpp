// The per-target tolerance dialog on a document's target: the grid's cell rules, rows of records that hold
// different items, limits typed in several records, the colour space of the reference values and the
// polygon slots, all worked by the scripted operator.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "CToleranceSettingDlg.h"
#include "ToleranceDialogTestSupport.h"
#include "gdi/SystemMetrics.h"
#include "grid/CGXStyle.h"
#include "win32/VirtualKeys.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace tolerance_setting_dlg_test_file {

namespace {

using namespace ToleranceIds;
using namespace tolerance_test;

// Gives these tests a suite name of their own on the shared fixture. The tests first queue the
// operator's steps with op.onDialog, then build the dialog, hand it the document and call DoModal,
// during which the steps are played. The step lambdas write into locals captured by reference, so
// those locals must outlive DoModal, and what they hold is checked after it returns.
class ToleranceSettingDlgTest : public ToleranceDialogTest {};

// Reads the number a cell's text begins with. Text with no number, such as "-" or an empty cell,
// gives 0 rather than an error, so a disabled cell has to be compared as text.
double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

// Takes one picture of the grid on opening and one after typing into the rows, and compares both
// with a table. It ends with Cancel because the cell texts are what is judged here, not the
// records.
TEST_F(ToleranceSettingDlgTest, CellsFollowTheRulesOfTheirItem) {
    // Expected texts, ranges and the disabled lower cell from the dialog's table of cell rules; an
    // absolute item's limits take the decimals it is shown with (chromaticity and duv at least four).
    struct Case {
        int code;
        // Handed to the item list, yet the cell may show more places than this: y is listed with 3
        // and its limit appears as "0.8000", and dLv is listed with 2 and appears as "0.00012".
        int decimals;  // as the item list shows the item
        ToleranceEntry entry;
        Row shown;
        // May lie outside the allowed range on purpose. The cell then has to show the nearest
        // limit it can take: "999" for L* becomes 100, its upper bound, and "0" for dx becomes
        // 0.001, the smallest upper limit.
        const char* upperTyped;
        double upperStored;
        // A null pointer marks a row whose lower cell takes no input. The script and the checks
        // both branch on this pointer and not on lowerStored, because EXPECT_NEAR against NAN
        // would fail.
        const char* lowerTyped;
        double lowerStored;  // NAN: the lower cell is the disabled text
    };
    // The typed pairs cover clamping and rounding. For dLv "-9" is brought to the bound -0.1, and
    // for Tcp, with no decimals, "6500.4" becomes 6500 and "4999.6" becomes 5000. Codes must be
    // unique, since they are the keys of the record's tolerance map and a repeated one would
    // overwrite the earlier entry.
    const std::vector<Case> cases = {
        {-11302, 4, Entry(0.007f, -0.003f, true, 1.0f, -1.0f), {"dx", "1", "0.0070", "-0.0030"}, "0", 0.001, "0", -0.001},
        {-11301, 2, Entry(0.00012f, -0.00005f, false, 0.1f, -0.1f), {"dLv", "0", "0.00012", "-0.00005"}, "0", 0.00001, "-9", -0.1},
        {-11101, 2, Entry(1.5f, -0.25f), {"dL*", "1", "1.50", "-0.25"}, "0", 0.01, "0", -0.01},
        {11101, 2, Entry(60.0f, 40.0f, true, 100.0f, 0.0f), {"L*", "1", "60.00", "40.00"}, "999", 100.0, "-5", 0.0},
        {-16000, 2, Entry(1.2f, 0.0f, true, 19.99f, -19.99f), {"dE*ab", "1", "1.20", "-"}, "0", 0.01, nullptr, NAN},
        {-36010, 2, Entry(2.0f, 0.0f, true, 19.99f, -19.99f), {"dE3", "1", "2.00", "-"}, "99", 19.99, nullptr, NAN},
        {-16009, 2, Entry(0.5f, -0.5f), {"d16009", "1", "0.50", "-0.50"}, "0", 0.01, "0", -0.01},
        // A lamp's chromaticity, duv and colour temperature, limits typed as a display lab sets them.
        {11302, 4, Entry(0.8f, 0.0f, true, 1.0f, 0.0f), {"x", "1", "0.8000", "0.0000"}, "0.3340", 0.334, "0.3320", 0.332},
        {11303, 3, Entry(0.8f, 0.0f, true, 1.0f, 0.0f), {"y", "1", "0.8000", "0.0000"}, "0.3585", 0.3585, "0.3565", 0.3565},
        {12162, 4, Entry(0.01f, -0.01f, true, 1.0f, -1.0f), {"duv", "1", "0.0100", "-0.0100"}, "0.0085", 0.0085, "0.0075", 0.0075},
        {12161, 0, Entry(10000.0f, 1000.0f, true, 100000.0f, 0.0f), {"Tcp", "1", "10000", "1000"}, "6500.4", 6500.0, "4999.6", 5000.0},
    };
    // Both containers are filled from the same table, but the row order comes from this vector:
    // cases[i] is expected in grid row i + 1. Sorting or filtering one without the other would
    // shift the comparisons below.
    std::vector<ItemMap> items;
    ToleranceMap held;
    for (const Case& c : cases) {
        items.push_back({c.code, CString(c.shown[0].c_str()), c.decimals});
        held[c.code] = c.entry;
    }
    AddTarget("T1", {held});
    std::vector<Row> opened;
    std::vector<Row> typed;
    // Sized beforehand because the lambda writes by index. The styles are taken on opening, before
    // anything is typed.
    std::vector<CGXStyle> lowerStyles(cases.size());
    // Kept as a reference so that the steps added in the loop and after it join this same script;
    // a copy would leave them out of what the operator plays.
    auto& script = op.onDialog(kSettingDialog).call("look", [&](HWND dialog) {
        opened = ShownRows(dialog);
        for (std::size_t i = 0; i < cases.size(); ++i)
            ToleranceGrid(dialog)->ComposeStyleRowCol(static_cast<ROWCOL>(i + 1), 3, &lowerStyles[i]);
        return true;
    });
    // After each value the operator clicks the name cell in column 0 of the same row, which leaves
    // the edited cell and lets its rule act before the next value is typed. The upper limit goes
    // first, so for x 0.334 is already in place when 0.332 is typed below it.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto row = static_cast<DWORD>(i + 1);
        script.typeInCell(kGridControl, row, 2, cases[i].upperTyped).clickCell(kGridControl, row, 0);
        if (cases[i].lowerTyped) script.typeInCell(kGridControl, row, 3, cases[i].lowerTyped).clickCell(kGridControl, row, 0);
    }
    script.call("look after typing", [&](HWND dialog) {
        typed = ShownRows(dialog);
        return true;
    });
    script.click(IDCANCEL);
    CToleranceSettingDlg dialog(items);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    ASSERT_EQ(opened.size(), cases.size());
    ASSERT_EQ(typed.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.code);
        EXPECT_EQ(opened[i], c.shown);
        // The comparison is made on the cell's text, so it covers rounding as well as clamping.
        // The margin is a hundredth of the smallest expected limit, 0.00001, so a value wrong in
        // its last shown decimal still fails.
        EXPECT_NEAR(Number(typed[i][2]), c.upperStored, 1e-7);
        if (c.lowerTyped) {
            EXPECT_NEAR(Number(typed[i][3]), c.lowerStored, 1e-7);
            EXPECT_EQ(lowerStyles[i].GetControl(), kNumberControl);
        } else {
            // A lower cell without a limit must be recognisable in several ways at once: the dash
            // stays after typing in the row, the cell is read-only, it lacks the number control,
            // and it is painted in the system's button face colour.
            EXPECT_EQ(typed[i][3], "-");
            EXPECT_TRUE(lowerStyles[i].GetReadOnly());
            EXPECT_NE(lowerStyles[i].GetControl(), kNumberControl);
            EXPECT_EQ(lowerStyles[i].GetInterior(), static_cast<COLORREF>(GetSysColor(COLOR_BTNFACE)));
        }
    }
    EXPECT_TRUE(op.problems().empty());
}

// The grid shows the union of the items held by the records, with blank cells where the record on
// view lacks one. Text typed into such a blank row must not create a tolerance in that record.
TEST_F(ToleranceSettingDlgTest, RecordsHoldingDifferentItemsShowEachItemOnceInItemListOrder) {
    // Record 1 lacks dL*, record 2 lacks L*; a* is held by both. The item list orders L*, dL*, a*.
    const std::vector<ItemMap> items = {{11101, "L*", 2, 4}, {-11101, "dL*"}, {11102, "a*", 2, 4}};
    ItemComposite* target = AddTarget("T1", {{{11101, Entry(60.0f, 40.0f, true, 100.0f, 0.0f)}, {11102, Entry(2.0f, -2.0f)}},
                                             {{-11101, Entry(1.5f, -1.5f)}, {11102, Entry(3.0f, -3.0f)}}});
    // Held leaves out codes the record has no entry for. These snapshots therefore also record
    // what is missing: if the dialog gave record 1 a dL* entry, the map would grow from two
    // entries to three and the later comparison would fail.
    const ToleranceMap before1 = Held(*target, 0, {11101, -11101, 11102});
    const ToleranceMap before2 = Held(*target, 1, {11101, -11101, 11102});
    std::vector<Row> first;
    std::vector<Row> second;
    std::vector<ComboLine> groups;
    bool groupsEnabled = false;
    // Row 2 is blank for record 1, and 0.7 is typed there before the list moves on to the second
    // record. The second look therefore also shows that the typed value did not travel along: dL*
    // must still read 1.50 there.
    op.onDialog(kSettingDialog)
        .call("look at record 1", [&](HWND dialog) {
            first = ShownRows(dialog);
            groups = ComboLines(dialog, kRecordCombo);
            groupsEnabled = Enabled(dialog, kRecordCombo);
            return true;
        })
        .typeInCell(kGridControl, 2, 2, "0.7")  // dL*, which record 1 lacks
        .clickCell(kGridControl, 1, 0)
        .select(kRecordCombo, 1)
        .call("look at record 2", [&](HWND dialog) {
            second = ShownRows(dialog);
            return true;
        })
        .click(IDOK);
    CToleranceSettingDlg dialog(items);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // The item data of the lines are the group numbers AddTarget gives its records, while the
    // script picks a record by its index in the list, so select(kRecordCombo, 1) means group 502.
    EXPECT_EQ(groups, (std::vector<ComboLine>{{"B1", 501}, {"B2", 502}}));
    EXPECT_TRUE(groupsEnabled);
    EXPECT_EQ(first, (std::vector<Row>{{"L*", "1", "60.00", "40.00"}, {"dL*", "", "", ""}, {"a*", "1", "2.00", "-2.00"}}));
    EXPECT_EQ(second, (std::vector<Row>{{"L*", "", "", ""}, {"dL*", "1", "1.50", "-1.50"}, {"a*", "1", "3.00", "-3.00"}}));
    EXPECT_EQ(Held(*target, 0, {11101, -11101, 11102}), before1);
    EXPECT_EQ(Held(*target, 1, {11101, -11101, 11102}), before2);
    // The flag is set although both records equal their snapshots, so it must not be read as proof
    // that a stored limit differs.
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_TRUE(op.problems().empty());
}

// Plays the same edits twice, ending once with OK and once with Cancel. Edits of both records and
// of the polygon slots must be held back until the dialog ends, then all be written or all be
// dropped.
TEST_F(ToleranceSettingDlgTest, LimitsTypedInTwoRecordsReachBothOnOkAndNoneOnCancel) {
    const std::vector<ItemMap> items = {{-16000, "dE*ab"}, {11101, "L*", 2, 4}};
    const ToleranceMap held = {{-16000, Entry(1.0f, 0.0f, true, 19.99f, -19.99f)}, {11101, Entry(60.0f, 40.0f, true, 100.0f, 0.0f)}};
    const std::vector<int> codes = {-16000, 11101};
    for (const int ending : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(ending == IDOK ? "OK" : "Cancel");
        // A new document for each pass replaces the one made by SetUp. Otherwise the Cancel pass
        // would find the limits and the polygon that the OK pass had stored.
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        doc->GetSerializeData().SetOptionalTolerance(2, 3, Square("Kept", 1));
        // Read back from the settings instead of reusing the square, so that the Cancel pass
        // compares with what the document really gave before the dialog opened.
        const OptionalTolerancePolygon kept = [&] {
            OptionalTolerancePolygon p;
            doc->GetSerializeData().GetOptionalTolerance(3, p);
            return p;
        }();
        ItemComposite* target = AddTarget(ending == IDOK ? "Ok" : "Cancel", {held, held});
        // Queued ahead of the settings dialog's script, but for another dialog: these steps are
        // played when the click on polygonEdit(0) opens the editor. The editor is confirmed in
        // both passes, so on Cancel an accepted drawing has to be dropped too.
        ScriptTriangle("Drawn");
        // Record 1 gets 2.5 for dE*ab and a lower L* limit of 45. After the switch, record 2 gets
        // 3 for dE*ab, and the click in column 1 takes away the check of L*. Slot 0 is drawn and
        // slot 3 cleared before the ending button.
        op.onDialog(kSettingDialog)
            .typeInCell(kGridControl, 1, 2, "2.5")
            .clickCell(kGridControl, 2, 0)
            .typeInCell(kGridControl, 2, 3, "45")
            .clickCell(kGridControl, 1, 0)
            .select(kRecordCombo, 1)
            .typeInCell(kGridControl, 1, 2, "3")
            .clickCell(kGridControl, 2, 1)  // L* no longer judged in record 2
            .click(polygonEdit(0))
            .click(polygonClear(3))
            .click(ending);
        CToleranceSettingDlg dialog(items);
        dialog.SetDocument(doc);

        EXPECT_EQ(dialog.DoModal(), ending);

        if (ending == IDOK) {
            // The upper limit of dE*ab is stored 0.0005 above the typed value in both records.
            EXPECT_EQ(Held(*target, 0, codes), (ToleranceMap{{-16000, Entry(2.5005f, 0.0f, true, 19.99f, -19.99f)},
                                                             {11101, Entry(60.0f, 45.0f, true, 100.0f, 0.0f)}}));
            // The lower L* limit is still 40 here, so the 45 typed in record 1 stayed there.
            // Taking away the check clears only the enabled flag; the limits and bounds are kept.
            EXPECT_EQ(Held(*target, 1, codes), (ToleranceMap{{-16000, Entry(3.0005f, 0.0f, true, 19.99f, -19.99f)},
                                                             {11101, Entry(60.0f, 40.0f, false, 100.0f, 0.0f)}}));
            EXPECT_TRUE(dialog.IsModified());
            EXPECT_TRUE(doc->GetSerializeData().HasOptionalTolerance(0));
            EXPECT_FALSE(doc->GetSerializeData().HasOptionalTolerance(3));
        } else {
            EXPECT_EQ(Held(*target, 0, codes), held);
            EXPECT_EQ(Held(*target, 1, codes), held);
            EXPECT_FALSE(doc->GetSerializeData().HasOptionalTolerance(0));
            OptionalTolerancePolygon still;
            // Fatal on failure, because otherwise the checks below would compare a default polygon
            // and hide the real cause, which is that the slot was emptied despite Cancel.
            ASSERT_TRUE(doc->GetSerializeData().GetOptionalTolerance(3, still));
            EXPECT_EQ(still.name, kept.name);
            EXPECT_EQ(still.points.size(), kept.points.size());
        }
        EXPECT_TRUE(op.problems().empty());
    }
}

TEST_F(ToleranceSettingDlgTest, EachValueTypedAfterAClickLandsInTheCellClicked) {
    // The person clicks a cell, types, clicks the next and types again, each a step of its own (the dialog
    // handles what it was told in between), then clicks OK.
    struct Step {
        // For a step that chooses a record, the row, column and text are not used, which is why
        // the table gives 0, 0 and nullptr there.
        int record;  // -1: a cell; otherwise the record chosen in the group list
        DWORD row;
        DWORD col;
        const char* typed;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // The expected content of the two records after OK. Both start with the same limits, so a
        // value that landed in the wrong record shows up as a difference in each of them.
        ToleranceMap first;
        ToleranceMap second;
    };
    const ToleranceEntry dL = Entry(1.0f, -1.0f);
    const ToleranceEntry da = Entry(2.0f, -2.0f);
    // The third case is the delicate one: 2.5 is still being edited in record 1 when the other
    // record is chosen. It must be stored in record 1, and -0.5, typed afterwards, only in record
    // 2, which keeps its upper limit of 1.0.
    const std::vector<Case> cases = {
        {"two cells of one row", {{-1, 1, 2, "2.5"}, {-1, 1, 3, "-1.5"}},
         {{-11101, Entry(2.5f, -1.5f)}, {-11102, da}}, {{-11101, dL}, {-11102, da}}},
        {"two rows", {{-1, 1, 2, "2.5"}, {-1, 2, 2, "3"}},
         {{-11101, Entry(2.5f, -1.0f)}, {-11102, Entry(3.0f, -2.0f)}}, {{-11101, dL}, {-11102, da}}},
        {"the other record between them", {{-1, 1, 2, "2.5"}, {1, 0, 0, nullptr}, {-1, 1, 3, "-0.5"}},
         {{-11101, Entry(2.5f, -1.0f)}, {-11102, da}}, {{-11101, Entry(1.0f, -0.5f)}, {-11102, da}}},
    };
    const std::vector<ItemMap> items = {{-11101, "dL*"}, {-11102, "da*"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        ItemComposite* target = AddTarget(c.name, {{{-11101, dL}, {-11102, da}}, {{-11101, dL}, {-11102, da}}});
        auto& script = op.onDialog(kSettingDialog);
        for (const Step& step : c.steps) {
            if (step.record >= 0) {
                script.select(kRecordCombo, step.record);
                continue;
            }
            // Click and typing are separate steps here, unlike typeInCell, so the dialog handles
            // the notice of the cell just left before the next text arrives. A late reaction that
            // moved the current cell would send the text to the wrong place.
            script.clickCell(kGridControl, step.row, step.col).type(kGridControl, step.typed);
        }
        // No other cell is clicked first, so the last value is still in its editor when OK is
        // pressed. The first case expects that -1.5 in the record, so OK itself has to take the
        // open edit.
        script.click(IDOK);
        CToleranceSettingDlg dialog(items);
        dialog.SetDocument(doc);

        EXPECT_EQ(dialog.DoModal(), IDOK);

        EXPECT_EQ(Held(*target, 0, {-11101, -11102}), c.first);
        EXPECT_EQ(Held(*target, 1, {-11101, -11102}), c.second);
        EXPECT_TRUE(op.problems().empty());
    }
}

TEST_F(ToleranceSettingDlgTest, TheColourSpaceOfTheValuesFollowsTheMeasurementType) {
    // The reflectance type offers XYZ, L*a*b* and Hunter Lab, the others XYZ, Lv x y and Lv u' v'; a stored
    // code not offered opens on the second line.
    struct Case {
        int type;
        // Put into the dialog's m_nColorSpace before it opens. For type 3 the code 1300 is not
        // among 1000, 1100 and 1600, so the line with index 1 is selected and the member holds
        // 1100 after OK.
        int stored;
        std::vector<ComboLine> lines;
        // An index into lines, used twice: for the selection seen in the combo box and for finding
        // the code the dialog must hand back.
        int selected;
        std::vector<std::string> labels;
        std::vector<std::pair<int, int>> items;  // item, decimals of the values shown; none: not compared
    };
    const std::vector<ComboLine> reflectance = {{"XYZ", 1000}, {"L*a*b*", 1100}, {"Hunter Lab", 1600}};
    const std::vector<ComboLine> other = {{"XYZ", 1000}, {"Lv x y", 1300}, {"Lv u' v'", 1500}};
    const std::vector<Case> cases = {
        {3, 1300, reflectance, 1, {"L*", "a*", "b*"}, {{11101, 2}, {11102, 2}, {11103, 2}}},
        {3, 1600, reflectance, 2, {"L", "a", "b"}, {{11601, 2}, {11602, 2}, {11603, 2}}},
        // This type calculates no values for the test's reflectance target.
        {2, 1000, other, 0, {"X", "Y", "Z"}, {}},
        {2, 1100, other, 1, {"Lv", "x", "y"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.stored));
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        doc->SetMeasurementType(c.type);
        ItemComposite* target = AddTarget("T1", {{{11101, Entry(60.0f, 40.0f, true, 100.0f, 0.0f)}}});
        std::vector<ComboLine> lines;
        int selected = -1;
        std::vector<std::string> labels;
        std::vector<std::string> values;
        // Starts as the opposite of what is expected, as selected starts at -1, so the checks
        // cannot pass if the look step was never played.
        bool groupsEnabled = true;
        op.onDialog(kSettingDialog)
            .call("look", [&](HWND dialog) {
                groupsEnabled = Enabled(dialog, kRecordCombo);
                lines = ComboLines(dialog, kColorSpaceCombo);
                selected = ComboSelection(dialog, kColorSpaceCombo);
                // Relies on the ids of the three labels, and likewise of the three values, being
                // consecutive. The texts are copied here because the controls no longer exist once
                // DoModal has returned.
                for (int k = 0; k < 3; ++k) {
                    labels.push_back(ControlText(dialog, kFirstLabelText + k));
                    values.push_back(ControlText(dialog, kFirstValueText + k));
                }
                return true;
            })
            .click(IDOK);
        CToleranceSettingDlg dialog({{11101, "L*", 2, 4}});
        dialog.SetDocument(doc);
        dialog.m_nColorSpace = c.stored;

        EXPECT_EQ(dialog.DoModal(), IDOK);

        EXPECT_FALSE(groupsEnabled);  // one record
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(dialog.m_nColorSpace, c.lines[static_cast<std::size_t>(c.selected)].data);
        // The record's own values, written with the decimals of the colour space's table.
        ItemComponent* record = RecordOf(*target, 0);
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            // A huge number ends the test here instead of being formatted and compared with a
            // label. Below, the precision comes from the table: with 2 decimals a value of 12.346
            // would have to be shown as "12.35".
            const double value = record->GetItemValue(c.items[k].first);
            ASSERT_LT(value, 1e30) << c.items[k].first;
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", c.items[k].second, value);
            EXPECT_EQ(values[k], text);
        }
        // Confirming without editing a limit leaves the flag clear, even in the passes where the
        // colour space code was replaced by an offered one.
        EXPECT_FALSE(dialog.IsModified());
    }
}

// Slot 0 starts empty and is drawn, slot 1 starts filled and is cleared, so one OK covers both
// directions. The looks before and after the edit show that the slot's check box becomes usable as
// soon as a polygon is there, before OK.
TEST_F(ToleranceSettingDlgTest, APolygonSlotIsStoredWithTheObserverOrRemovedAndChangesNoRecord) {
    doc->GetSerializeData().SetOptionalTolerance(2, 1, Square("Old", 1));
    AddTarget("T1", {{{11101, Entry(60.0f, 40.0f, true, 100.0f, 0.0f)}}});
    ScriptTriangle("Drawn");
    bool checkEnabledBefore = true;
    bool checkEnabledAfter = false;
    std::string nameShown;
    op.onDialog(kSettingDialog)
        .call("look before", [&](HWND dialog) {
            checkEnabledBefore = Enabled(dialog, polygonCheck(0));
            return true;
        })
        .click(polygonEdit(0))
        .call("look after", [&](HWND dialog) {
            checkEnabledAfter = Enabled(dialog, polygonCheck(0));
            nameShown = ControlText(dialog, polygonName(0));
            return true;
        })
        .click(polygonClear(1))
        .click(IDOK);
    CToleranceSettingDlg dialog({{11101, "L*", 2, 4}});
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_FALSE(checkEnabledBefore);
    EXPECT_TRUE(checkEnabledAfter);
    EXPECT_EQ(nameShown, "Drawn");
    const CSerializeData& settings = doc->GetSerializeData();
    OptionalTolerancePolygon stored;
    ASSERT_TRUE(settings.GetOptionalTolerance(0, stored));
    EXPECT_EQ(stored.name, CString("Drawn"));
    EXPECT_EQ(stored.inUse, 1);
    ASSERT_EQ(stored.points.size(), 3u);
    // The third point added in the editor must come back third. The comparison allows only a few
    // units in the last place of a double, so a coordinate that had passed through a float would
    // fail.
    EXPECT_DOUBLE_EQ(stored.points[2].x, 0.3);
    EXPECT_DOUBLE_EQ(stored.points[2].y, 0.4);
    EXPECT_FALSE(settings.HasOptionalTolerance(1));
    OptionalToleranceOutline outline;
    EXPECT_TRUE(settings.GetOptionalToleranceOutline(0, outline));
    // Polygon changes alone do not set this flag, although they were stored. A caller that wants
    // to know about them cannot rely on it.
    EXPECT_FALSE(dialog.IsModified());
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(ToleranceSettingDlgTest, ALimitInUseOfAnItemLeftOutOfTheListKeepsItsRowAfterTheListedOnes) {
    // x was left out of the list with its limit in use: the lamps are judged on it still, so it is
    // shown (named and with the decimals of the document's items), and edited; y's limit is off.
    const std::vector<ItemMap> items = {{-11302, "dx", 4, 8}};
    ItemComposite* target = AddTarget("T1", {{{-11302, Entry(0.005f, -0.001f, true, 0.2f, -0.2f)},
                                              {11302, Entry(0.334f, 0.332f, true, 1.0f, 0.0f)},
                                              {11303, Entry(0.3585f, 0.3565f, false, 1.0f, 0.0f)}}});
    std::vector<Row> shown;
    // Row 2 exists only because of the limit on x, as the list passed in has one item. Typing
    // there checks that such an extra row is tied to its own item code and is written back like a
    // listed one.
    op.onDialog(kSettingDialog)
        .call("look", [&](HWND dialog) {
            shown = ShownRows(dialog);
            return true;
        })
        .typeInCell(kGridControl, 2, 2, "0.3350")
        .clickCell(kGridControl, 1, 0)
        .click(IDOK);
    CToleranceSettingDlg dialog(items);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // Comparing the whole grid also proves that y has no row: its limit is held by the record but
    // not enabled.
    EXPECT_EQ(shown, (std::vector<Row>{{"dx", "1", "0.0050", "-0.0010"}, {"x", "1", "0.3340", "0.3320"}}));
    EXPECT_EQ(Held(*target, 0, {11302}), (ToleranceMap{{11302, Entry(0.335f, 0.332f, true, 1.0f, 0.0f)}}));
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(ToleranceSettingDlgTest, ALimitAtItsBoundIsTakenAndARefusedOneKeepsTheOtherCellsEdits) {
    // dx's lower limit may reach -0.0010 (-0.001 as a float is a little below it); dy's "-0.0005" lies
    // beyond and is set to the bound with the range's message, the only one.
    const std::vector<ItemMap> items = {{-11302, "dx", 4, 8}, {-11303, "dy", 4, 8}};
    ItemComposite* target = AddTarget("T1", {{{-11302, Entry(0.01f, -0.01f, true, 0.2f, -0.2f)},
                                              {-11303, Entry(0.01f, -0.01f, true, 0.2f, -0.2f)}}});
    // Four values are typed with no separate click between them, lower before upper in each row.
    // The refused one is third, so the edits made before it and the 0.0040 typed after it in the
    // same row must all survive the message.
    op.onDialog(kSettingDialog)
        .typeInCell(kGridControl, 1, 3, "-0.0010")
        .typeInCell(kGridControl, 1, 2, "0.0050")
        .typeInCell(kGridControl, 2, 3, "-0.0005")
        .typeInCell(kGridControl, 2, 2, "0.0040")
        .clickCell(kGridControl, 1, 0)
        .click(IDOK);
    CToleranceSettingDlg dialog(items);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // Comparing the full list of messages shows that "-0.0010" in dx's row raised none, although
    // it equals the end of the range named in the text.
    EXPECT_EQ(op.messageBoxTexts(),
              std::vector<std::string>{
                  "Input numbers from -0.2000 to -0.0010.\nThe lower limit is set to -0.0010, the largest it may be."});
    EXPECT_EQ(Held(*target, 0, {-11302, -11303}), (ToleranceMap{{-11302, Entry(0.005f, -0.001f, true, 0.2f, -0.2f)},
                                                                 {-11303, Entry(0.004f, -0.001f, true, 0.2f, -0.2f)}}));
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(ToleranceSettingDlgTest, AClickOnAUseBoxWhileALimitIsTypedTicksItAndStaysOnIt) {
    // dx's upper limit typed and, while it is being edited, dy's box clicked once: the limit is taken, the
    // box is ticked and stays the current cell (the notice of the limit's cell left behind moves nothing).
    constexpr ROWCOL kUseColumn = 1;
    const std::vector<ItemMap> items = {{-11302, "dx", 4, 8}, {-11303, "dy", 4, 8}};
    // Both items start unchecked, so a single click must turn dy's on. If the click were handled
    // twice, the box would be back to unchecked and the stored flag would show it.
    const ToleranceEntry clear = Entry(0.01f, -0.01f, false, 0.2f, -0.2f);
    ItemComposite* target = AddTarget("T1", {{{-11302, clear}, {-11303, clear}}});
    // Filled by GetCurrentCell inside the script. The starting values of 0 differ from the
    // expected cell, so a look that found no grid cannot match by chance.
    ROWCOL row = 0;
    ROWCOL col = 0;
    op.onDialog(kSettingDialog)
        .typeInCell(kGridControl, 1, 2, "0.0050")
        .clickCell(kGridControl, 2, kUseColumn)
        .call("the current cell after the click",
              [&](HWND d) {
                  auto* grid = dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(GetDlgItem(d, kGridControl)));
                  return grid != nullptr && grid->GetCurrentCell(row, col);
              })
        .click(IDOK);
    CToleranceSettingDlg dialog(items);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(std::make_pair(row, col), std::make_pair(ROWCOL{2}, kUseColumn));
    // dx keeps its cleared flag: typing a limit does not put the item in use. Only the box that
    // was clicked changes, and dy's limits stay as they were.
    EXPECT_EQ(Held(*target, 0, {-11302, -11303}), (ToleranceMap{{-11302, Entry(0.005f, -0.01f, false, 0.2f, -0.2f)},
                                                                 {-11303, Entry(0.01f, -0.01f, true, 0.2f, -0.2f)}}));
    EXPECT_TRUE(op.messageBoxTexts().empty());
    EXPECT_TRUE(op.problems().empty());
}

// No target is added or selected here. OK is then reported as IDCANCEL, and the slot cleared in
// the dialog stays filled in the document, because the pending polygon changes are dropped as
// well.
TEST_F(ToleranceSettingDlgTest, WithoutATargetOkActsAsCancel) {
    op.onDialog(kSettingDialog).click(polygonClear(0)).click(IDOK);
    doc->GetSerializeData().SetOptionalTolerance(2, 0, Square("Kept", 1));
    CToleranceSettingDlg dialog({{11101, "L*", 2, 4}});
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_TRUE(doc->GetSerializeData().HasOptionalTolerance(0));
    EXPECT_FALSE(dialog.IsModified());
}

// The edit is ended from the keyboard, with no click on another cell. The record must then hold 70
// as the upper limit, with the lower one still at 40.
TEST_F(ToleranceSettingDlgTest, EnterEndsTheCellEditBeforeOkReadsTheGrid) {
    const std::vector<ItemMap> items = {{11101, "L*", 2, 4}};
    ItemComposite* target = AddTarget("T1", {{{11101, Entry(60.0f, 40.0f, true, 100.0f, 0.0f)}}});
    op.onDialog(kSettingDialog).typeInCell(kGridControl, 1, 2, "70").pressKey(VK_RETURN).click(IDOK);
    CToleranceSettingDlg dialog(items);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(Held(*target, 0, {11101}), (ToleranceMap{{11101, Entry(70.0f, 40.0f, true, 100.0f, 0.0f)}}));
    EXPECT_TRUE(dialog.IsModified());
}

TEST_F(ToleranceSettingDlgTest, AGermanUserTypesLimitsWithACommaAndTheCellsKeepTheirForm) {
    dialog_test::GermanUser german;
    // Skips where the locale is missing, since the comma would not be the decimal sign there.
    // GTEST_SKIP returns from the test, so nothing below it runs.
    if (!german.entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const std::vector<ItemMap> items = {{-11302, "dx"}};
    ItemComposite* target = AddTarget("T1", {{{-11302, Entry(0.007f, -0.003f, true, 1.0f, -1.0f)}}});
    std::vector<Row> opened;
    // The comma has to be read as the decimal sign: a parser that stopped at it would take
    // "0,0125" as 0. The cells themselves go on showing a point, as the look on opening confirms.
    op.onDialog(kSettingDialog)
        .call("look", [&](HWND dialog) {
            opened = ShownRows(dialog);
            return true;
        })
        .typeInCell(kGridControl, 1, 2, "0,0125")
        .clickCell(kGridControl, 1, 0)
        .click(IDOK);
    CToleranceSettingDlg dialog(items);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(opened, (std::vector<Row>{{"dx", "1", "0.0070", "-0.0030"}}));
    // Four decimals: 0.0125 is kept, and the lower limit read back as it was.
    EXPECT_EQ(Held(*target, 0, {-11302}), (ToleranceMap{{-11302, Entry(0.0125f, -0.003f, true, 1.0f, -1.0f)}}));
}

}  // namespace tolerance_setting_dlg_test_file
