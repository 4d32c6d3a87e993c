// The chromaticity graph's own property sheet and its plot-type dialog, opened through showProperty and
// settingGraphMode and worked by the scripted operator as a person works them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../framework/tests/SheetProbes.h"
#include "XYGraphClient.h"
#include "grid/SECWellButton.h"
#include "mfc/CFontDialog.h"
#include "ui/ScriptedOperator.h"

using namespace xygraph_test;
using graph_test::boxesWithText;
using graph_test::checked;
using graph_test::focusedWholeText;
using graph_test::shown;

namespace {

// The sheet is titled with a text, not a string: the operator knows it by 0.
constexpr UINT kSheet = 0;
// The dialog, string and control numbers are written out here rather than taken by name from the
// ids header, so renumbering a resource there makes these tests fail instead of following along
// silently.
constexpr UINT kPlotTypeDialog = 205;
constexpr UINT kExchangeQuestion = 1010;
constexpr UINT kEqualLimits = 1011;
// The box with this number carries the "Type a number from ... to ..." prompt; the limits in its
// text differ with the page and the plot.
constexpr UINT kRangePrompt = 61715;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
constexpr int kApply = static_cast<int>(ID_APPLY_NOW);
// Tabs with plot type 0.
constexpr int kFirstTab = 1, kPlaneTab = 2, kTitleTab = 3, kColourTab = 4;
// Display page.
constexpr int kShowGrid = 205, kShowTempImage = 206, kShowBrightBar = 207, kShowAllData = 243;
constexpr int kShowBlackBody = 250, kShowDomiWave = 251;
// First-item page.
constexpr int kAutoMin = 212, kAutoMax = 213, kAutoMajor = 214;
// The unit edits 218 and 219 exist on both axis pages, so a script must select the right tab
// before it uses them.
constexpr int kMin = 216, kMax = 217, kMajor = 218, kMinor = 219;
constexpr int kAxisWell = 220, kFont = 222;
// Second- and third-item page.
constexpr int kAutoCenter = 224, kScdCenter = 225, kAutoRange = 227, kAutoUnitMinor = 229, kRange = 230;
// Title and colour pages.
constexpr int kTitleText = 239;
constexpr int kToleranceWell = 249, kBlackBodyWell = 252, kDomiWaveWell = 253;
constexpr int kToleranceLabel = 256, kBlackBodyLabel = 254, kDomiWaveLabel = 255;

// The string belongs to this helper. VariantClear frees it only after put has returned, and the
// result is kept in hr so that it outlives the clean-up.
HRESULT putText(XYGraph& graph, const char* name, const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    const HRESULT hr = graph.put(name, v);
    VariantClear(&v);
    return hr;
}

// The item names the layout gives a CIELAB plot.
void nameItems(XYGraph& graph) {
    // A failed ASSERT here leaves only this helper, not the test that called it; the failure is
    // still recorded.
    ASSERT_EQ(putText(graph, "FirstItemLabel", u"L*"), S_OK);
    ASSERT_EQ(putText(graph, "SecondItemLabel", u"a*"), S_OK);
    ASSERT_EQ(putText(graph, "ThirdItemLabel", u"b*"), S_OK);
}

// Gives each test a fresh graph and an installed scripted operator. showProperty and
// settingGraphMode return only when their dialog has closed, so a test queues its script first,
// makes the call, and then inspects what the callbacks stored.
class XYPropertySheetTest : public ::testing::Test {
protected:
    // Message box records outlast a test, so they are cleared here; otherwise the counts of boxes
    // would include those of earlier tests.
    XYPropertySheetTest() : installed(op) {
        AfxClearMessageBoxRecords();
        nameItems(graph);
    }

    // Declaration order matters: installed is built from op, so op has to come first and be
    // destroyed after it. The graph comes last and is therefore destroyed while the operator is
    // still installed.
    ui::ScriptedOperator op;
    ui::ScopedOperator installed;
    XYGraph graph;
};

// Types 50 as minimum and 10 as maximum. On Yes the control ends with 10 to 50 and the sheet
// closes; on No it keeps 0 to 100 and the page returns with the maximum selected.
TEST_F(XYPropertySheetTest, FirstItemLimitsTheWrongWayRoundAreExchangedOnYesAndKeepThePageOnNo) {
    struct Case {
        int answer;
        float min;
        float max;
        bool pageKept;
    };
    const Case cases[] = {
        {IDYES, 10.0f, 50.0f, false},
        {IDNO, 0.0f, 100.0f, true},   // nothing applied: the defaults stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        AfxClearMessageBoxRecords();
        // A new operator for each case, installed over the fixture's, keeps scripts, answers and
        // recorded problems from carrying over to the next case.
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        person.answerMessageBox(kExchangeQuestion, c.answer);
        bool keptWithMaximumSelected = false;
        person.onDialog(kSheet)
            .select(kTabs, kFirstTab)
            .setText(kMin, "50")
            .setText(kMax, "10")
            .click(IDOK)
            .call("the page after the question",
                  [&](HWND sheet) {
                      // Stays false unless the page is still open with the whole maximum text
                      // selected, so in the Yes case it must keep its initial value.
                      keptWithMaximumSelected = focusedWholeText(sheet, kMax);
                      return true;
                  })
            .click(IDCANCEL);

        XYGraph fresh;
        nameItems(fresh);
        ASSERT_EQ(fresh.call("showProperty"), S_OK);

        const auto questions = boxesWithText(kExchangeQuestion);
        ASSERT_EQ(questions.size(), 1u);
        // MB_DEFBUTTON2 makes No the default, so pressing Enter by habit does not exchange the
        // limits.
        EXPECT_EQ(questions[0].type, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
        EXPECT_EQ(questions[0].caption, "L*");   // the page's tab
        EXPECT_EQ(keptWithMaximumSelected, c.pageKept);
        EXPECT_FLOAT_EQ(fresh.real("FirstItemMin"), c.min);
        EXPECT_FLOAT_EQ(fresh.real("FirstItemMax"), c.max);
        // Typing a minimum clears its Auto box, and that reaches the control only when the page is
        // applied. After No and Cancel the property is therefore still on.
        EXPECT_EQ(fresh.integer("AutoFirstItemMin") != 0, c.pageKept);
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
}

TEST_F(XYPropertySheetTest, AnEmptyFirstItemNameIsTheFirstItemTabsTitleAndTheQuestionsCaption) {
    XYGraph unnamed;
    ASSERT_EQ(putText(unnamed, "FirstItemLabel", u""), S_OK);
    ASSERT_EQ(putText(unnamed, "SecondItemLabel", u"a*"), S_OK);
    ASSERT_EQ(putText(unnamed, "ThirdItemLabel", u"b*"), S_OK);
    // No keeps the sheet open after OK, which is why the script ends with a Cancel to close it.
    op.answerMessageBox(kExchangeQuestion, IDNO);
    std::vector<std::string> tabs;
    op.onDialog(kSheet)
        .call("the tabs",
              [&](HWND sheet) {
                  // The tabs are read while the sheet is open, because its windows are gone once
                  // showProperty returns.
                  tabs = graph_test::tabTexts(sheet);
                  return true;
              })
        .select(kTabs, kFirstTab)
        .setText(kMin, "50")
        .setText(kMax, "10")
        .click(IDOK)
        .click(IDCANCEL);

    ASSERT_EQ(unnamed.call("showProperty"), S_OK);

    // Not the page's own caption "First Item": the name given, though empty.
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_EQ(tabs[kFirstTab], "");
    const auto questions = boxesWithText(kExchangeQuestion);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].caption, "");
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

// Both cases reach OK with numbers the page must refuse: the message appears once, the offending
// edit gets the focus with its text selected, and only Cancel closes the sheet.
TEST_F(XYPropertySheetTest, FirstItemNumbersThatCannotMakeAScaleKeepThePageWithTheEditSelected) {
    struct Case {
        const char* what;
        const char* min;
        const char* max;
        const char* major;   // null: the Auto box stays
        UINT message;
        std::string text;
        int selectedEdit;
    };
    const Case cases[] = {
        // Two decimals: one hundredth of the span of 100 (1) is the smallest unit, printed with 3.
        {"major unit below a hundredth of the span", "0", "100", "0.5", kRangePrompt,
         "Type a number from 1.000 to 100.000.", kMajor},
        {"equal limits", "5", "5", nullptr, kEqualLimits,
         "The maximum axis value must be greater than the minimum axis value.", kMax},
    };
    // The fixture's graph serves both cases. That works because each ends in Cancel, so neither
    // leaves a setting behind for the next or for the checks after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        bool selected = false;
        ui::DialogScript& script =
            person.onDialog(kSheet).select(kTabs, kFirstTab).setText(kMin, c.min).setText(kMax, c.max);
        // Any typing in this edit clears its Auto box, so the step is added only when the case has
        // a unit to type. The script is held by reference to allow that.
        if (c.major != nullptr) script.setText(kMajor, c.major);
        script.click(IDOK)
            .call("the page stays",
                  [&](HWND sheet) {
                      selected = focusedWholeText(sheet, c.selectedEdit);
                      return true;
                  })
            .click(IDCANCEL);

        ASSERT_EQ(graph.call("showProperty"), S_OK);

        const auto shownBoxes = boxesWithText(c.message);
        ASSERT_EQ(shownBoxes.size(), 1u);
        EXPECT_EQ(shownBoxes[0].text, c.text);
        EXPECT_TRUE(selected);
        // A single IDCANCEL shows that the earlier OK did not end the sheet.
        EXPECT_EQ(person.results(kSheet), std::vector<INT_PTR>{IDCANCEL});
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
    EXPECT_FLOAT_EQ(graph.real("FirstItemMax"), 100.0f);
    // The refused 0.5 had cleared the Auto box on the page, but that change was dropped with the
    // page.
    EXPECT_NE(graph.integer("AutoFirstItemMajorUnit"), 0);
}

TEST_F(XYPropertySheetTest, AfterApplyTheFirstItemPageShowsTheScaleAsTheAxisLabelsIt) {
    ASSERT_EQ(graph.call("setDecimalDigit", {i2(0), i2(2)}), S_OK);
    // One sample has a value, so the first item's lowest and highest are both 42 and the scale has
    // to be widened from a span of zero.
    graph.colours("addData", {Triple{42, 0.3f, 0.3f}, {}, {}, {}, {}}, true);
    std::vector<std::string> opened;
    std::vector<std::string> applied;
    const auto numbers = [](HWND sheet) {
        std::vector<std::string> texts;
        for (int id : {kMin, kMax, kMajor, kMinor}) texts.push_back(graph_test::textOf(sheet, id));
        return texts;
    };
    // Unticking and ticking Auto ends where it began. It is there because the Apply button of an
    // MFC sheet stays disabled until a page reports a change.
    op.onDialog(kSheet)
        .select(kTabs, kFirstTab)
        .call("as opened",
              [&](HWND sheet) {
                  opened = numbers(sheet);
                  return true;
              })
        .tick(kAutoMin, false)
        .tick(kAutoMin, true)
        .click(kApply)
        .call("after Apply",
              [&](HWND sheet) {
                  applied = numbers(sheet);
                  return true;
              })
        .click(IDCANCEL);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    // Not scaled yet: the defaults. Then a single 42 with 0 decimals: NiceScale(42, 42, 0) gives the units 0.5
    // and 0.25, snapped to 42 and 43; the minor unit is shown with one decimal ("%.1f" of 0.25 is 0.2).
    EXPECT_EQ(opened, (std::vector<std::string>{"0", "100", "50", "25"}));
    EXPECT_EQ(applied, (std::vector<std::string>{"42", "43", "0.5", "0.2"}));
    // The property keeps the exact 0.25 although the edit reads 0.2, so the rounded text must not
    // be written back as the unit.
    EXPECT_FLOAT_EQ(graph.real("FirstItemMinorUnit"), 0.25f);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

// An edit also sends its change notification when code fills it, so a page that cleared the Auto
// box on every change would lose the setting just by being opened. The box is read once before
// typing and once after to tell the two apart.
TEST_F(XYPropertySheetTest, TypingANumberClearsItsAutoBoxButOpeningThePageDoesNot) {
    // Turned on explicitly so that each case starts from a ticked box. The cases share the graph
    // and end in Cancel, so the boxes stay on throughout.
    for (const char* name : {"AutoFirstItemMin", "AutoScdTrdItemCenterPt", "AutoScdTrdItemRangeMax",
                             "AutoScdTrdItemMinorUnit"})
        ASSERT_EQ(graph.put(name, boolean(true)), S_OK);
    struct Case {
        int tab;
        int edit;
        int autoBox;
    };
    const Case cases[] = {
        {kFirstTab, kMin, kAutoMin},
        {kPlaneTab, kScdCenter, kAutoCenter},
        {kPlaneTab, kRange, kAutoRange},
        {kPlaneTab, kMinor, kAutoUnitMinor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        // Both flags start at the opposite of what is expected, so a callback that never ran fails
        // the test.
        bool atOpening = false;
        bool afterTyping = true;
        person.onDialog(kSheet)
            .select(kTabs, c.tab)
            .call("the box as the page opened",
                  [&](HWND sheet) {
                      atOpening = checked(sheet, c.autoBox);
                      return true;
                  })
            .type(c.edit, "1")
            .call("the box after typing",
                  [&](HWND sheet) {
                      afterTyping = checked(sheet, c.autoBox);
                      return true;
                  })
            .click(IDCANCEL);

        ASSERT_EQ(graph.call("showProperty"), S_OK);

        EXPECT_TRUE(atOpening);
        EXPECT_FALSE(afterTyping);
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
}

// Opens the sheet for four combinations of plot type and background and compares the tabs, the
// boxes on the display page and the rows on the colour page with what the combination allows.
TEST_F(XYPropertySheetTest, PlotTypeAndBackgroundDecideThePagesAndBoxesOffered) {
    ASSERT_EQ(putText(graph, "PropertyCaption", u"Colour plot"), S_OK);
    struct Case {
        short mode;
        LONG templateNumber;
        std::vector<std::string> tabs;
        bool tempImage;
        bool brightBar;
        bool locusRows;
    };
    // Among these cases only plot type 0 has a tab for the first item alone and offers the bright
    // bar. Background 0 hides the locus rows, and background -1 hides the background box.
    const std::vector<Case> cases = {
        {0, 1, {"Display", "L*", "a* - b*", "Title", "Miscellaneous"}, true, true, true},
        {1, 1, {"Display", "a* - b*", "Title", "Miscellaneous"}, true, false, true},
        {0, 0, {"Display", "L*", "a* - b*", "Title", "Miscellaneous"}, true, true, false},
        // Plot type 3 puts the third item across and the first up.
        {3, -1, {"Display", "b* - L*", "Title", "Miscellaneous"}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.templateNumber));
        // The graph is shared, so both settings are written in each case and none is inherited
        // from the one before.
        ASSERT_EQ(graph.put("GraphMode", i2(c.mode)), S_OK);
        ASSERT_EQ(graph.call("setTemplateNo", {i4(c.templateNumber)}), S_OK);
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        std::string title;
        std::vector<std::string> tabs;
        bool tempImage = false, brightBar = false, locusBoxes = false, gridBox = false;
        std::vector<bool> colourRows;
        // The colour page is the last tab, at index 4 when there are five tabs and 3 when there
        // are four, so its index is computed from the case.
        person.onDialog(kSheet)
            .call("the display page",
                  [&](HWND sheet) {
                      char text[64] = "";
                      GetWindowText(sheet, text, sizeof text);
                      title = text;
                      tabs = graph_test::tabTexts(sheet);
                      gridBox = shown(sheet, kShowGrid);
                      tempImage = shown(sheet, kShowTempImage);
                      brightBar = shown(sheet, kShowBrightBar);
                      locusBoxes = shown(sheet, kShowBlackBody) && shown(sheet, kShowDomiWave);
                      // locusBoxes is true only if both boxes are shown. This separate check
                      // catches one shown without the other, which would otherwise pass as both
                      // hidden.
                      EXPECT_EQ(shown(sheet, kShowBlackBody), shown(sheet, kShowDomiWave));
                      return true;
                  })
            .select(kTabs, static_cast<int>(c.tabs.size()) - 1)
            .call("the colour page",
                  [&](HWND sheet) {
                      for (int id : {kToleranceWell, kToleranceLabel, kBlackBodyWell, kBlackBodyLabel, kDomiWaveWell,
                                     kDomiWaveLabel})
                          colourRows.push_back(shown(sheet, id));
                      return true;
                  })
            .click(IDCANCEL);

        ASSERT_EQ(graph.call("showProperty"), S_OK);

        EXPECT_EQ(title, "Properties for Colour plot");
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_TRUE(gridBox);
        EXPECT_EQ(tempImage, c.tempImage);
        EXPECT_EQ(brightBar, c.brightBar);
        EXPECT_EQ(locusBoxes, c.locusRows);
        // All six rows must agree with the case. If the callback never ran, the vector is empty
        // and the comparison fails too.
        EXPECT_EQ(colourRows, std::vector<bool>(6, c.locusRows));
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
}

// Types 1.5 as the range with two backgrounds. Background 1 refuses it with a prompt and the range
// stays at 0.5; background 0 accepts it and the range becomes 1.5.
TEST_F(XYPropertySheetTest, TheHalfWidthOfAChromaticityPlaneMustStayBelowOne) {
    struct Case {
        LONG templateNumber;
        bool refused;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.templateNumber);
        AfxClearMessageBoxRecords();
        XYGraph plot;
        ASSERT_EQ(plot.call("setTemplateNo", {i4(c.templateNumber)}), S_OK);
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        // The final Cancel is for the refused case, where OK leaves the sheet open.
        person.onDialog(kSheet).select(kTabs, kPlaneTab).setText(kRange, "1.5").click(IDOK).click(IDCANCEL);

        ASSERT_EQ(plot.call("showProperty"), S_OK);

        const auto prompts = boxesWithText(kRangePrompt);
        ASSERT_EQ(prompts.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(prompts[0].text, "Type a number from 0.0001 to 1.");
        }
        EXPECT_FLOAT_EQ(plot.real("ScdTrdItemRangeMax"), c.refused ? 0.5f : 1.5f);
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
}

// A picture of the graph with a sample, as a container draws it.
std::vector<COLORREF> picture(XYGraph& graph) {
    // Draws the graph and returns its 300 x 240 pixels row by row, 72,000 in all, so that two
    // pictures can be compared with ==.
    gdi_test::Canvas canvas(300, 240);
    graph.draw(canvas, 300, 240);
    const Pixels pixels(canvas);
    std::vector<COLORREF> all;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 300; ++x) all.push_back(pixels.at(x, y));
    return all;
}

// Runs the dialog from a known plot type, then checks the choices offered, the resulting type, the
// dirty flag and the picture. Radio button ids are 244 plus the plot type, so clicking 245 means
// type 1.
TEST_F(XYPropertySheetTest, ThePlotTypeDialogOffersTwoChoicesAndRedrawsWithTheOneTaken) {
    struct Case {
        const char* what;
        short before;
        int choice;   // 0: nothing clicked
        int answer;
        short after;
    };
    const Case cases[] = {
        {"the second choice", 0, 245, IDOK, 1},
        {"cancelled", 0, 245, IDCANCEL, 0},
        // A plot type the dialog does not offer stays checked, out of sight.
        {"plot type 2 kept", 2, 0, IDOK, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XYGraph plot;
        nameItems(plot);
        ASSERT_EQ(plot.put("HasTempImage", boolean(false)), S_OK);
        ASSERT_EQ(plot.call("setGraphMode", {i2(c.before)}), S_OK);
        plot.colours("addData", {Triple{40, 0.2f, 0.3f}, {}, {}, {}, {}}, true);
        const std::vector<COLORREF> before = picture(plot);
        // Clears the dirty state left by the set-up, so that a later dirty state can come only
        // from the dialog.
        plot.clean();

        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        std::vector<std::string> texts;
        std::vector<bool> offered;
        std::vector<bool> ticked;
        ui::DialogScript& script = person.onDialog(kPlotTypeDialog).call("the choices", [&](HWND dialog) {
            // Hidden buttons are read as well: for plot type 2 button 246 is ticked though not
            // shown, and that is how OK can return the same type.
            for (int id = 244; id <= 247; ++id) {
                texts.push_back(graph_test::textOf(dialog, id));
                offered.push_back(shown(dialog, id));
                ticked.push_back(checked(dialog, id));
            }
            return true;
        });
        if (c.choice != 0) script.click(c.choice);
        script.click(c.answer);

        ASSERT_EQ(plot.call("settingGraphMode"), S_OK);

        EXPECT_EQ(texts, (std::vector<std::string>{"L* , a* - b*", "a* - b*", "a* - L*", "b* - L*"}));
        EXPECT_EQ(offered, (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(ticked, (std::vector<bool>{c.before == 0, c.before == 1, c.before == 2, c.before == 3}));
        EXPECT_EQ(plot.integer("GraphMode"), c.after);
        // OK marks the control as changed even when the type stays at 2; Cancel does not.
        EXPECT_EQ(plot.dirty(), c.answer == IDOK);
        EXPECT_EQ(person.problems(), std::vector<std::string>{});

        if (c.answer != IDOK) {
            EXPECT_TRUE(picture(plot) == before);
            continue;
        }
        // Drawn as a graph given the plot type directly, with its range rebuilt and scaled.
        XYGraph direct;
        nameItems(direct);
        ASSERT_EQ(direct.put("HasTempImage", boolean(false)), S_OK);
        direct.colours("addData", {Triple{40, 0.2f, 0.3f}, {}, {}, {}, {}}, true);
        // The order is reversed from plot, which got its type before its data. Setting the type
        // last makes this graph rescale over the sample, as OK in the dialog does.
        ASSERT_EQ(direct.call("setGraphMode", {i2(c.after)}), S_OK);
        EXPECT_TRUE(picture(plot) == picture(direct));
        // This holds even for the case that stays at type 2, because OK rebuilds the range whether
        // or not the type changed.
        EXPECT_FALSE(picture(plot) == before);
    }
    // Only two choices can be taken: a person cannot click the third.
    XYGraph plot;
    ui::ScriptedOperator person;
    ui::ScopedOperator scoped(person);
    // The operator does not click a hidden button. It records a problem naming 246 and goes on to
    // OK, so the plot type stays 0.
    person.onDialog(kPlotTypeDialog).click(246).click(IDOK);
    ASSERT_EQ(plot.call("settingGraphMode"), S_OK);
    EXPECT_EQ(plot.integer("GraphMode"), 0);
    ASSERT_EQ(person.problems().size(), 1u);
    EXPECT_NE(person.problems()[0].find("246"), std::string::npos) << person.problems()[0];
}

// Every value the pages carry, none of them a default.
struct Setting {
    const char* name;
    // Holds numbers and booleans only, so the settings can be copied and dropped without
    // VariantClear. The graph title is a string and is therefore set and checked on its own.
    VARIANT value;
};

// The values must also pass the pages' own checks: 12.5 lies below 87.5, and the range of 0.75 is
// under the limit for a chromaticity plane. Colours and font sizes all differ, so two settings
// swapped on the way would show up.
std::vector<Setting> pageValues() {
    return {
        {"HasGrid", i2(1)},           {"HasTempImage", boolean(false)},  {"HasBrightBar", boolean(false)},
        {"AllData", boolean(false)},  {"HasBlackBodyLocus", boolean(false)}, {"HasDominantWavelength", boolean(false)},
        {"TargetColor", i4(0x112233)}, {"SampleColor", i4(0x445566)},    {"NonActColor", i4(0x778899)},
        {"AutoFirstItemMin", boolean(false)}, {"AutoFirstItemMax", boolean(true)},
        {"AutoFirstItemMajorUnit", boolean(false)}, {"AutoFirstItemMinorUnit", boolean(true)},
        {"FirstItemMin", r4(12.5f)},  {"FirstItemMax", r4(87.5f)},       {"FirstItemMajorUnit", r4(12.5f)},
        {"FirstItemMinorUnit", r4(2.5f)}, {"FirstItemAxisColor", i4(0x010203)}, {"FirstItemLabelColor", i4(0x040506)},
        {"AutoScdTrdItemCenterPt", boolean(true)}, {"AutoScdTrdItemRangeMax", boolean(false)},
        {"AutoScdTrdItemMajorUnit", boolean(false)}, {"AutoScdTrdItemMinorUnit", boolean(true)},
        {"ScdItemCenter", r4(0.3125f)}, {"TrdItemCenter", r4(0.25f)},   {"ScdTrdItemRangeMax", r4(0.75f)},
        {"ScdTrdItemMajorUnit", r4(0.25f)}, {"ScdTrdItemMinorUnit", r4(0.125f)},
        {"ScdTrdItemAxisColor", i4(0x0A0B0C)}, {"ScdTrdItemLabelColor", i4(0x0D0E0F)},
        {"HasGraphTitle", boolean(true)}, {"GraphTitleColor", i4(0x102030)},
        {"BkColor", i4(0x203040)},    {"PlotAreaColor", i4(0x304050)},   {"PlotAreaFrmColor", i4(0x405060)},
        {"GridColor", i4(0x506070)},  {"ToleranceColor", i4(0x607080)},  {"BlackBodyColor", i4(0x708090)},
        {"DomiWaveColor", i4(0x8090A0)}, {"TitleFontSize", i4(11)},      {"FstLabelFontSize", i4(12)},
        {"ScdLabelFontSize", i4(13)}, {"TrdLabelFontSize", i4(14)},
    };
}

// MFC creates a page's window only when its tab is first shown. A page never visited must still
// hand back what it was loaded with, so the same round trip runs with one page shown and with all
// of them.
TEST_F(XYPropertySheetTest, ApplyTakesBackWhatEveryPageWasGivenWhetherShownOrNot) {
    struct Case {
        const char* what;
        std::vector<int> tabsVisited;
    };
    const Case cases[] = {
        {"only the display page shown", {}},
        {"every page shown", {kFirstTab, kPlaneTab, kTitleTab, kColourTab, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XYGraph plot;
        nameItems(plot);
        ASSERT_EQ(plot.call("setTemplateNo", {i4(1)}), S_OK);
        for (const Setting& s : pageValues()) ASSERT_EQ(plot.put(s.name, s.value), S_OK) << s.name;
        ASSERT_EQ(putText(plot, "GraphTitle", u"Chroma"), S_OK);
        plot.clean();

        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        ui::DialogScript& script = person.onDialog(kSheet);
        // The list of visited tabs ends with 0 because the grid box ticked next is on the display
        // page.
        for (int tab : c.tabsVisited) script.select(kTabs, tab);
        script.tick(kShowGrid, false).click(kApply).click(IDOK);

        ASSERT_EQ(plot.call("showProperty"), S_OK);

        EXPECT_EQ(person.problems(), std::vector<std::string>{});
        EXPECT_TRUE(plot.dirty());
        EXPECT_EQ(plot.integer("HasGrid"), 0);   // the one change
        for (const Setting& s : pageValues()) {
            if (std::string(s.name) == "HasGrid") continue;
            SCOPED_TRACE(s.name);
            // Exact comparison is sound because each real in the table, such as 0.3125 or 87.5, is
            // a sum of powers of two and so has no rounding error as a float.
            if (s.value.vt == VT_R4) EXPECT_EQ(plot.real(s.name), s.value.fltVal);
            else if (s.value.vt == VT_BOOL) EXPECT_EQ(plot.integer(s.name) != 0, s.value.boolVal != 0);
            else EXPECT_EQ(plot.integer(s.name), s.value.vt == VT_I2 ? s.value.iVal : s.value.lVal);
        }
        EXPECT_EQ(plot.text("GraphTitle"), "Chroma");
    }
}

// Changes one thing on each page, closes with a single OK and looks for each change in the
// control's properties.
TEST_F(XYPropertySheetTest, WhatAPersonChangesOnEachPageReachesTheControl) {
    ASSERT_EQ(graph.call("setTemplateNo", {i4(1)}), S_OK);
    op.onDialog(kSheet)
        .tick(kShowAllData, false)
        .select(kTabs, kFirstTab)
        .click(kAxisWell)
        .select(kTabs, kPlaneTab)
        .click(kFont)
        .select(kTabs, kTitleTab)
        .setText(kTitleText, "Display colours")
        .select(kTabs, kColourTab)
        .click(kToleranceWell)
        .click(IDOK);
    // The wells and the font button open dialogs of their own while the sheet is running, so their
    // scripts have to be queued before showProperty. The two palette scripts are used in order:
    // the axis well gets colour 4, the tolerance well colour 6.
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 4);
    // cmb3 is the size box of the common font dialog.
    op.onDialog(FORMATDLGORD31).setText(cmb3, "14").click(IDOK);
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 6);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_EQ(op.problems(), std::vector<std::string>{});
    EXPECT_EQ(graph.integer("AllData"), 0);
    EXPECT_EQ(static_cast<COLORREF>(graph.integer("FirstItemAxisColor")), SECWellButton::PaletteColor(4));
    // One font serves both plane captions.
    EXPECT_EQ(graph.integer("ScdLabelFontSize"), 14);
    EXPECT_EQ(graph.integer("TrdLabelFontSize"), 14);
    EXPECT_EQ(graph.text("GraphTitle"), "Display colours");
    EXPECT_EQ(static_cast<COLORREF>(graph.integer("ToleranceColor")), SECWellButton::PaletteColor(6));
    // Untouched: the title's size and the plane's other colours.
    EXPECT_EQ(graph.integer("TitleFontSize"), graph.integer("FstLabelFontSize"));
    EXPECT_EQ(graph.integer("BlackBodyColor"), 0);
}

TEST_F(XYPropertySheetTest, ATitleSizeWrittenThroughTheInterfaceIsDrawnFromTheNextApply) {
    constexpr COLORREF kTitle = RGB(255, 0, 0);
    // Draws afresh on each call and counts the pixels that are exactly the title's red, which
    // serves as a measure of the title's size.
    const auto titlePixels = [this] {
        gdi_test::Canvas canvas(500, 400);
        graph.draw(canvas, 500, 400);
        return Pixels(canvas).count(kTitle);
    };
    ASSERT_EQ(graph.put("HasTempImage", boolean(false)), S_OK);
    ASSERT_EQ(graph.put("GraphTitleColor", i4(static_cast<LONG>(kTitle))), S_OK);
    ASSERT_EQ(graph.put("HasGraphTitle", boolean(true)), S_OK);
    const int before = titlePixels();
    // A title that was never drawn would give 0, and the next check, that the count is unchanged,
    // would then prove nothing.
    ASSERT_GT(before, 0);
    ASSERT_EQ(graph.put("TitleFontSize", i4(24)), S_OK);
    // The property already holds 24, but the drawing still uses the old font.
    ASSERT_EQ(titlePixels(), before);
    // The size is not touched in the sheet. The grid box only gives OK a change to apply, and
    // applying brings the stored size into use.
    op.onDialog(kSheet).tick(kShowGrid, false).click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_EQ(graph.integer("TitleFontSize"), 24);
    // The area of the letters grows roughly with the square of their size, so more than twice the
    // pixels shows a larger font rather than a small shift in the drawing.
    EXPECT_GT(titlePixels(), before * 2);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

}  // namespace
