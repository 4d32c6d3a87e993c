// The trend graph's own property sheets, opened through showProperty and worked by the scripted operator as
// a person works them: the value axis's checks when it is left, what the display and colour pages enable,
// the number of divisions, the 6-sigma range, and the statistics-only sheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../framework/tests/SheetProbes.h"
#include "ChronolaClient.h"
#include "grid/SECWellButton.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CFontDialog.h"
#include "ui/ScriptedOperator.h"

using namespace chronola_test;
using graph_test::boxesWithText;
using graph_test::checked;
using graph_test::enabled;
using graph_test::focusedWholeText;
using graph_test::textOf;

namespace {

// The sheet ids go to onDialog, which ties a script to a dialog. The question and equal-limits ids
// go to answerMessageBox and boxesWithText, which look for a message instead.
constexpr UINT kSheet = 1000;
constexpr UINT kStatisticsSheet = 1010;
constexpr UINT kExchangeQuestion = 1020;
constexpr UINT kEqualLimits = 1021;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
constexpr int kApply = static_cast<int>(ID_APPLY_NOW);
// Zero-based positions for select(kTabs, n). The tab at 3 has no name here and is written as a
// plain 3 where every page is visited.
constexpr int kDisplayTab = 0, kValueTab = 1, kCategoryTab = 2, kColourTab = 4;
// Display page.
constexpr int kShowGrid = 206, kPlotType = 244, kShowAllData = 245;
// Value-axis page.
constexpr int kAutoMax = 211, kAutoMinor = 213;
// The same ids serve for writing with setText and for reading back with textOf.
constexpr int kMin = 214, kMax = 215, kMajor = 216, kMinor = 217;
constexpr int kSigmaRange = 251, kDivisions = 252, kDivisionWidth = 253;
// Colour page.
constexpr int kTransparentBack = 208, kTransparentPlotArea = 209, kBackWell = 255, kPlotAreaWell = 203;
// Statistics page.
constexpr int kStatisticsFont = 246, kStatisticsTextWell = 247;

// The string belongs to this function: SysAllocString makes it and VariantClear frees it after the
// call has returned, so the result is held in a local until then. An empty text still gives a real
// BSTR of length zero, not a null one, and the empty-label test depends on that.
HRESULT setLabel(Chronola& graph, const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    const HRESULT hr = graph.call("setDataLabel", {v});
    VariantClear(&v);
    return hr;
}

// Gives each test a chart labelled "Thickness" and an operator already installed. Tests that loop
// over cases put a second operator of their own in front of this one, so one case's script cannot
// leak into the next.
class ChronolaPropertySheetTest : public ::testing::Test {
protected:
    ChronolaPropertySheetTest() : installed(op) {
        // The message box records are shared by the whole process. Without clearing them, boxes
        // from an earlier test would count in the checks for exactly one prompt.
        AfxClearMessageBoxRecords();
        EXPECT_EQ(setLabel(graph, u"Thickness"), S_OK);
    }

    // The order of these members matters: installed is built from op, so op has to be declared
    // first, and it is then also destroyed last.
    ui::ScriptedOperator op;
    ui::ScopedOperator installed;
    Chronola graph;
};

// Enters 5 and 2 as minimum and maximum and then leaves the value tab, which is what raises the
// question. Yes swaps the two edits and lets the tab change go through; No leaves them as typed
// and stays on the value tab.
TEST_F(ChronolaPropertySheetTest, LimitsTheWrongWayRoundAreExchangedOnYesAndKeepThePageOnNo) {
    struct Case {
        int answer;
        std::vector<std::string> shown;   // minimum and maximum after the question
        bool pageKept;
        float min;
        float max;
    };
    const Case cases[] = {
        {IDYES, {"2", "5"}, false, 2.0f, 5.0f},
        {IDNO, {"5", "2"}, true, 0.0f, 1.0f},   // nothing applied
    };
    // Each answer gets its own chart, because the Yes case stores 2 and 5. On a shared chart the
    // No case would no longer find the untouched limits 0 and 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        AfxClearMessageBoxRecords();
        Chronola fresh;
        ASSERT_EQ(setLabel(fresh, u"Thickness"), S_OK);
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        // The answer has to be lodged beforehand, since the question comes up while showProperty
        // is still running.
        person.answerMessageBox(kExchangeQuestion, c.answer);
        std::vector<std::string> shown;
        bool keptWithMaximumSelected = false;
        int tab = -1;
        // These steps are recorded here and carried out inside showProperty. The locals the lambda
        // captures by reference must therefore outlive that call.
        person.onDialog(kSheet)
            .select(kTabs, kValueTab)
            .setText(kMin, "5")
            .setText(kMax, "2")
            .select(kTabs, kCategoryTab)
            .call("the page after the question",
                  [&](HWND sheet) {
                      shown = {textOf(sheet, kMin), textOf(sheet, kMax)};
                      keptWithMaximumSelected = focusedWholeText(sheet, kMax);
                      // The tab control is asked directly, because a refused change must leave the
                      // selection on the value tab (1) and not on the category tab (2) that was
                      // clicked.
                      tab = static_cast<int>(SendMessage(ui::findControl(sheet, kTabs), TCM_GETCURSEL, 0, 0));
                      return true;
                  })
            .click(c.pageKept ? IDCANCEL : IDOK);

        ASSERT_EQ(fresh.call("showProperty"), S_OK);

        const auto questions = boxesWithText(kExchangeQuestion);
        ASSERT_EQ(questions.size(), 1u);
        // MB_DEFBUTTON2 makes No the default button, so pressing Enter without reading does not
        // swap the limits.
        EXPECT_EQ(questions[0].type, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
        EXPECT_EQ(questions[0].caption, "Thickness");
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(keptWithMaximumSelected, c.pageKept);
        EXPECT_EQ(tab, c.pageKept ? kValueTab : kCategoryTab);
        // After No the sheet is left by Cancel, so the chart still has its starting range of 0 to
        // 1. After Yes, OK stores the swapped pair.
        EXPECT_FLOAT_EQ(fresh.real("AxisMin"), c.min);
        EXPECT_FLOAT_EQ(fresh.real("AxisMax"), c.max);
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
}

// Tries OK with numbers the value page must refuse. Each refusal has to show one message, leave
// the sheet open and select the whole text of the offending edit. The cases can share the
// fixture's chart because every sheet ends in Cancel.
TEST_F(ChronolaPropertySheetTest, NumbersThatCannotMakeAScaleKeepThePageWithTheEditSelected) {
    struct Step {
        int id;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        UINT message;
        std::string text;
        std::string caption;
        int selectedEdit;
    };
    // The captions differ by kind of message: the equal-limits message has a fixed caption, while
    // the range prompts carry the chart's data label.
    const std::vector<Case> cases = {
        {"equal limits", {{kMin, "1"}, {kMax, "1"}}, kEqualLimits,
         "The maximum axis value must be greater than the minimum axis value.", "Trend/histgram", kMax},
        // Two decimals: units from a hundredth of the span of 10 to the span, printed with 3.
        {"major unit above the span", {{kMin, "0"}, {kMax, "10"}, {kMajor, "20"}}, AFX_IDP_PARSE_REAL_RANGE,
         "Type a number from 0.100 to 10.000.", "Thickness", kMajor},
        // The automatic maximum and major unit leave the span of 0 to 1 as it stands.
        {"minor unit 0 beside an automatic maximum", {{kMinor, "0"}}, AFX_IDP_PARSE_REAL_RANGE,
         "Type a number from 0.010 to 1.000.", "Thickness", kMinor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        bool selected = false;
        // Held by reference so that the edits added in the loop join the script that onDialog
        // started.
        ui::DialogScript& script = person.onDialog(kSheet).select(kTabs, kValueTab);
        for (const Step& step : c.steps) script.setText(step.id, step.text);
        // OK is clicked first and must be refused. The later Cancel is what ends the modal sheet
        // and lets showProperty return.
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
        EXPECT_EQ(shownBoxes[0].caption, c.caption);
        EXPECT_TRUE(selected);
        // A single result of IDCANCEL proves that the earlier OK did not close the sheet.
        EXPECT_EQ(person.results(kSheet), std::vector<INT_PTR>{IDCANCEL});
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
    // Nothing from the cancelled sheets may have reached the chart: neither the 10 typed as a
    // maximum nor a change to the automatic minor unit.
    EXPECT_FLOAT_EQ(graph.real("AxisMax"), 1.0f);
    EXPECT_NE(graph.integer("AutoRangeMinorUnit"), 0);
}

TEST_F(ChronolaPropertySheetTest, AnEmptyDataLabelIsTheValueTabsTitleAndTheRangePromptsCaption) {
    // A separate chart is needed because the fixture has already labelled its own "Thickness". The
    // fixture's operator still works the sheet.
    Chronola unnamed;
    ASSERT_EQ(setLabel(unnamed, u""), S_OK);
    std::vector<std::string> tabs;
    op.onDialog(kSheet)
        .call("the tabs",
              [&](HWND sheet) {
                  // Read before any other step, so these are the titles as the sheet opened. The
                  // major unit of 20 is then too large for the span of 10 and brings up the prompt
                  // whose caption is checked below.
                  tabs = graph_test::tabTexts(sheet);
                  return true;
              })
        .select(kTabs, kValueTab)
        .setText(kMin, "0")
        .setText(kMax, "10")
        .setText(kMajor, "20")
        .click(IDOK)
        .click(IDCANCEL);

    ASSERT_EQ(unnamed.call("showProperty"), S_OK);

    // Not the page's own caption "Value (Y) axis": the label given, though empty.
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_EQ(tabs[kValueTab], "");
    const auto prompts = boxesWithText(AFX_IDP_PARSE_REAL_RANGE);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].caption, "");
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(ChronolaPropertySheetTest, TypingTheMaximumClearsItsAutoBoxButOpeningThePageDoesNot) {
    // Each flag starts at the opposite of what is expected, so a probe that did not run makes the
    // test fail instead of passing by accident.
    bool atOpening = false;
    bool afterTyping = true;
    bool minorKept = false;
    op.onDialog(kSheet)
        .select(kTabs, kValueTab)
        .call("the boxes as the page opened",
              [&](HWND sheet) {
                  atOpening = checked(sheet, kAutoMax);
                  return true;
              })
        .type(kMax, "5")
        .call("the boxes after typing",
              [&](HWND sheet) {
                  // Typing 5 as the maximum must clear the maximum's own automatic box and leave
                  // the minor unit's box ticked. Filling the edits when the page opens must not
                  // count as typing.
                  afterTyping = checked(sheet, kAutoMax);
                  minorKept = checked(sheet, kAutoMinor);
                  return true;
              })
        .click(IDCANCEL);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_TRUE(atOpening);
    EXPECT_FALSE(afterTyping);
    EXPECT_TRUE(minorKept);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(ChronolaPropertySheetTest, ShowAllDataIsOfferedForTheLinePlotOnly) {
    // Starting on type 1 means the box must already be disabled when the page opens, not just
    // after a change of selection.
    graph.set("PlotType", i2(1));
    std::vector<bool> offered;
    // One probe serves three steps and appends each time, so the order of the entries is the order
    // of the steps.
    const auto probe = [&](HWND sheet) {
        offered.push_back(enabled(sheet, kShowAllData));
        return true;
    };
    op.onDialog(kSheet)
        .call("opened on Bar", probe)
        .select(kPlotType, 0)
        .call("Line", probe)
        .select(kPlotType, 1)
        .call("Bar", probe)
        .select(kPlotType, 0)
        .click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    // The last return to Line is not probed. It is there so that OK has something to store: the
    // type goes from 1 to 0.
    EXPECT_EQ(offered, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(graph.integer("PlotType"), 0);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(ChronolaPropertySheetTest, TransparentTakesItsColourWellAway) {
    // Just one of the two areas starts transparent, so the opening probe sees one well enabled and
    // the other disabled, and a mix-up of the two would show.
    graph.set("NoneFillPlotAreaBack", i2(1));
    std::vector<std::pair<bool, bool>> wells;   // background, plot area
    const auto probe = [&](HWND sheet) {
        wells.emplace_back(enabled(sheet, kBackWell), enabled(sheet, kPlotAreaWell));
        return true;
    };
    op.onDialog(kSheet)
        .select(kTabs, kColourTab)
        .call("opened", probe)
        .tick(kTransparentBack)
        .call("background transparent", probe)
        .tick(kTransparentPlotArea, false)
        .call("plot area filled", probe)
        .click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    // From (true, false), ticking the background gives (false, false), and clearing the plot area
    // then gives (false, true). Each box affects its own well and leaves the other as it was.
    EXPECT_EQ(wells, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}, {false, true}}));
    EXPECT_NE(graph.integer("NoneFillBack"), 0);
    EXPECT_EQ(graph.integer("NoneFillPlotAreaBack"), 0);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(ChronolaPropertySheetTest, DivisionsFromTwoToAThousandAreTakenAndTheirWidthShown) {
    // The values run from 0 to 10, so the ten divisions the chart starts with are each 1 wide. The
    // expected widths below rest on this span.
    graph.addAll({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_EQ(graph.call("Invalidate"), S_OK);
    struct Case {
        const char* divisions;
        bool taken;
        std::string width;   // after Apply
    };
    // 1 and 1001 lie just outside the accepted range at either end. Both are refused, so the width
    // shown stays at 1.
    const Case cases[] = {
        {"250", true, "0.04"},   // 10 / 250
        {"1", false, "1"},
        {"1001", false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.divisions);
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        std::string opened;
        std::string applied;
        person.onDialog(kSheet)
            .select(kTabs, kValueTab)
            .call("the width as opened",
                  [&](HWND sheet) {
                      opened = textOf(sheet, kDivisionWidth);
                      return true;
                  })
            .setText(kDivisions, c.divisions)
            .click(kApply)
            .call("the width after Apply",
                  [&](HWND sheet) {
                      applied = textOf(sheet, kDivisionWidth);
                      return true;
                  })
            .click(IDCANCEL);

        ASSERT_EQ(graph.call("showProperty"), S_OK);

        EXPECT_EQ(opened, "1");   // ten divisions of 0 to 10
        EXPECT_EQ(applied, c.width);
        const auto prompts = boxesWithText(AFX_IDP_PARSE_INT_RANGE);
        ASSERT_EQ(prompts.size(), c.taken ? 0u : 1u);
        // The prompt can be read only in the refused cases; an accepted count leaves the list
        // empty.
        if (!c.taken) {
            EXPECT_EQ(prompts[0].text, "Type a whole number from 2 to 1000.");
        }
        EXPECT_EQ(graph.integer("DivCount"), c.taken ? 250 : 10);
        // Apply has already stored the 250, and the Cancel after it does not take it back. Without
        // this reset the next case would open with a width of 0.04 instead of 1.
        graph.set("DivCount", i4(10));
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
    // A count below one, as a stored state may hold, shows the width of the one bin the statistics make of it.
    graph.set("DivCount", i4(0));
    std::string single;
    op.onDialog(kSheet)
        .select(kTabs, kValueTab)
        .call("the width",
              [&](HWND sheet) {
                  single = textOf(sheet, kDivisionWidth);
                  return true;
              })
        .click(IDCANCEL);
    ASSERT_EQ(graph.call("showProperty"), S_OK);
    // A count of 0 is treated as one bin, so the width is the whole span, 10 / 1, and there is no
    // division by zero.
    EXPECT_EQ(single, "10");
}

TEST_F(ChronolaPropertySheetTest, TheSixSigmaRangeSetsTheAxisToThreeDeviationsEitherSideOfTheMean) {
    graph.addAll({2.3f, 4.7f, 9.1f, 6.2f});
    ASSERT_EQ(graph.call("Invalidate"), S_OK);
    std::vector<std::string> shown;
    op.onDialog(kSheet)
        .select(kTabs, kValueTab)
        .tick(kSigmaRange)
        .click(kApply)
        .call("the numbers after Apply",
              [&](HWND sheet) {
                  // Read after Apply, while the sheet is still open, to show that the edits
                  // themselves are refilled with the computed numbers.
                  shown = {textOf(sheet, kMin), textOf(sheet, kMax), textOf(sheet, kMajor), textOf(sheet, kMinor)};
                  return true;
              })
        .click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    // Python's statistics: mean 5.575, sample deviation 2.846489; mean -+ 3 deviations to two decimals -2.96
    // and 14.11; the automatic units a fifth of that span (3.414) and half of it.
    EXPECT_EQ(shown, (std::vector<std::string>{"-2.96", "14.11", "3.414", "1.707"}));
    // The chart keeps the rounded limits that the sheet shows, not the full value of about
    // -2.9645.
    EXPECT_FLOAT_EQ(graph.real("AxisMin"), -2.96f);
    EXPECT_FLOAT_EQ(graph.real("AxisMax"), 14.11f);
    EXPECT_NE(graph.integer("IsSigmaInterval"), 0);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(ChronolaPropertySheetTest, TheStatisticsOnlySheetChangesTheFontAndColourOfTheTexts) {
    // The palette entry clicked further down is the first colour plus 4, so it has to be the same
    // entry as this one.
    const COLORREF red = SECWellButton::PaletteColor(4);
    graph.set("HasGrid", i2(0));
    graph.addAll({2.3f, 4.7f, 9.1f});
    ASSERT_EQ(graph.call("Invalidate"), S_OK);
    // With this set, showProperty opens the statistics sheet in place of the five-page one, which
    // is why the script below is tied to kStatisticsSheet.
    ASSERT_EQ(graph.call("enableStatisticalOnly", {flag(true)}), S_OK);
    // Draws the chart afresh on each call and returns the bounds of its red pixels, so the same
    // lambda measures the state before and after the sheet.
    const auto textBox = [&] {
        gdi_test::Canvas canvas(300, 200);
        graph.draw(canvas, 300, 200);
        canvas.keep("chronola-statistics-sheet");
        return Pixels(canvas).box(red);
    };
    // There must be no red beforehand, or red found later would not prove that the texts changed
    // colour.
    ASSERT_TRUE(textBox().empty());
    // The bounds of the black pixels before the sheet opens are the yardstick for the height. They
    // must not be empty, since any text at all would be taller than nothing.
    const Box black = [&] {
        gdi_test::Canvas canvas(300, 200);
        graph.draw(canvas, 300, 200);
        return Pixels(canvas).box(0);
    }();
    ASSERT_FALSE(black.empty());

    std::vector<std::string> tabs;
    // The two button clicks open the palette and the font dialog on top of this sheet. Those
    // dialogs have scripts of their own, and all three must be in place before showProperty.
    op.onDialog(kStatisticsSheet)
        .call("the tabs",
              [&](HWND sheet) {
                  tabs = graph_test::tabTexts(sheet);
                  return true;
              })
        .click(kStatisticsTextWell)
        .click(kStatisticsFont)
        .click(IDOK);
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 4);
    // cmb3 is the size box of the standard font dialog.
    op.onDialog(FORMATDLGORD31).setText(cmb3, "20").click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_EQ(tabs, std::vector<std::string>{"Statistics"});
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
    EXPECT_EQ(graph.integer("DataLabelFontSize"), 20);
    const Box text = textBox();
    ASSERT_FALSE(text.empty());
    // Five lines, one under the other, at 20 points instead of 9.
    EXPECT_GT(text.height(), black.height() * 3 / 2);
}

// Every value the pages of the two views carry, none of them a default.
std::vector<std::pair<const char*, VARIANT>> pageValues() {
    // The colours all differ, as do the three font sizes, so a page that writes one property into
    // another is caught. Automatic ranging is off for all four axis numbers, so they can be
    // compared as given. They also pass the page's checks: 2 and 0.5 fit the span of 8, and 25
    // divisions are within 2 to 1000.
    return {
        {"HasGrid", i2(1)},          {"HasStatisticalVal", i2(1)},   {"HasTarget", flag(false)},
        {"HasUpperLimit", flag(true)}, {"HasLowerLimit", flag(true)}, {"SampleDataColor", i4(0x112233)},
        {"TargetDataColor", i4(0x445566)}, {"DataMarkSize", i2(4)},  {"PlotType", i2(1)},
        {"ShowAllData", flag(false)}, {"AutoRangeMin", flag(false)},  {"AutoRangeMax", flag(false)},
        {"AutoRangeMajorUnit", flag(false)}, {"AutoRangeMinorUnit", flag(false)}, {"AxisMin", r4(1.5f)},
        {"AxisMax", r4(9.5f)},       {"AxisMajorUnit", r4(2.0f)},    {"AxisMinorUnit", r4(0.5f)},
        {"DivCount", i4(25)},        {"DataAxisColor", i4(0x010203)}, {"DataLabelColor", i4(0x040506)},
        {"TrendAxisColor", i4(0x070809)}, {"TrendLabelColor", i4(0x0A0B0C)}, {"HasGraphTitle", flag(true)},
        {"GraphTitleColor", i4(0x0D0E0F)}, {"NoneFillBack", flag(true)}, {"NoneFillPlotAreaBack", flag(true)},
        {"BackColor", i4(0x102030)}, {"PlotAreaColor", i4(0x203040)}, {"PlotAreaFrmColor", i4(0x304050)},
        {"GridColor", i4(0x405060)}, {"TitleFontSize", i4(11)},      {"DataLabelFontSize", i4(12)},
        {"TrendLabelFontSize", i4(13)},
    };
}

// Guards against pages that write back blanks or defaults. Apply has to return every value
// unchanged, even for pages whose tab was not opened.
TEST_F(ChronolaPropertySheetTest, ApplyTakesBackWhatEveryPageWasGivenWhetherShownOrNot) {
    struct Case {
        const char* what;
        std::vector<int> tabsVisited;
    };
    // The second round ends on the display tab because the grid box cleared next is on that page.
    // In the first case the sheet already opens there.
    const Case cases[] = {
        {"only the display page shown", {}},
        {"every page shown", {kValueTab, kCategoryTab, 3, kColourTab, kDisplayTab}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chronola trend;
        ASSERT_EQ(setLabel(trend, u"Thickness"), S_OK);
        for (auto& [name, value] : pageValues()) trend.set(name, value);
        // Setting the properties may already have marked the chart as changed, so the mark is
        // reset here and the later dirty check speaks for the sheet alone.
        trend.clean();

        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        ui::DialogScript& script = person.onDialog(kSheet);
        for (int tab : c.tabsVisited) script.select(kTabs, tab);
        script.tick(kShowGrid, false).click(kApply).click(IDOK);

        ASSERT_EQ(trend.call("showProperty"), S_OK);

        EXPECT_EQ(person.problems(), std::vector<std::string>{});
        EXPECT_TRUE(trend.dirty());
        EXPECT_EQ(trend.integer("HasGrid"), 0);   // the one change
        for (auto& [name, value] : pageValues()) {
            if (std::string(name) == "HasGrid") continue;
            SCOPED_TRACE(name);
            // The floats, such as 1.5 and 0.5, have exact binary forms, so plain equality is
            // enough. Booleans are compared as zero or non-zero because VARIANT_TRUE is -1. A
            // VT_I2 value must be read from iVal, the rest from lVal.
            if (value.vt == VT_R4) EXPECT_EQ(trend.real(name), value.fltVal);
            else if (value.vt == VT_BOOL) EXPECT_EQ(trend.integer(name) != 0, value.boolVal != 0);
            else EXPECT_EQ(trend.integer(name), value.vt == VT_I2 ? value.iVal : value.lVal);
        }
        // The data label was set above and must survive. The trend label was not set, so its
        // default text must come back.
        EXPECT_EQ(trend.text("DataLabel"), "Thickness");
        EXPECT_EQ(trend.text("TrendLabel"), "Data No.");
    }
}

TEST_F(ChronolaPropertySheetTest, ATitleSizeWrittenThroughTheInterfaceIsDrawnFromTheNextApply) {
    constexpr COLORREF kTitle = RGB(255, 0, 0);
    // Measures the title by its colour, so other parts of the drawing do not affect the height as
    // long as they are not pure red.
    const auto titleHeight = [this] {
        gdi_test::Canvas canvas(400, 300);
        graph.draw(canvas, 400, 300);
        return Pixels(canvas).box(kTitle).height();
    };
    graph.set("GraphTitleColor", i4(static_cast<long>(kTitle)));
    graph.set("HasGraphTitle", flag(true));
    const int before = titleHeight();
    ASSERT_GT(before, 0);
    graph.set("TitleFontSize", i4(24));
    // Writing the size alone must not alter the drawing yet; the sheet's OK below is what brings
    // it into effect.
    ASSERT_EQ(titleHeight(), before);
    // The sheet is given an unrelated change and the size is not touched in it, so the taller
    // title can only come from the 24 written earlier.
    op.onDialog(kSheet).tick(kShowGrid, false).click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_EQ(graph.integer("TitleFontSize"), 24);
    EXPECT_GT(titleHeight(), before * 3 / 2);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

}  // namespace
