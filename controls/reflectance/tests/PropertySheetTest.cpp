// The reflectance graph's own property sheet, opened through showProperty and worked by the scripted
// operator as a person works it: the data formats of the display page, the axes' signs and limits, and the
// colour page's transparency.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReflectanceGraphClient.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/Window.h"

using namespace reflectance_test;

namespace {

// onDialog matches the sheet by this id, which equals IDS_PROPERTY_SHEET_TITLE.
constexpr UINT kSheet = 1000;
constexpr UINT kRangePrompt = 61715;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
constexpr int kApply = static_cast<int>(ID_APPLY_NOW);
// Tabs in sheet order.
constexpr int kDisplayTab = 0;
// Tab numbers count from 0 in sheet order, so a page inserted before one of these shifts its
// number.
constexpr int kDataTab = 2;
constexpr int kDeltaTab = 3;
constexpr int kColourTab = 5;
// Controls of the pages.
constexpr int kMin = 212, kMax = 213, kMajor = 214, kMinor = 215;
constexpr int kDataFormat = 235;
constexpr int kPeakBox = 232;
constexpr int kTransparentBack = 208, kTransparentPlot = 209, kBackWell = 220, kPlotWell = 221;

std::string textOf(HWND sheet, int id) {
    // Holds 63 characters and the terminator; longer text would be cut.
    char text[64] = "";
    GetWindowText(ui::findControl(sheet, id), text, sizeof text);
    return text;
}

bool enabled(HWND sheet, int id) { return IsWindowEnabled(ui::findControl(sheet, id)) != FALSE; }

// The members' order matters: installed is built from op, so op comes first, and graph, declared
// last, is destroyed before both.
class ReflectanceSheetTest : public ::testing::Test {
protected:
    // The message box records outlive a test, so each test starts by clearing them.
    ReflectanceSheetTest() : installed(op) { AfxClearMessageBoxRecords(); }

    ui::ScriptedOperator op;
    ui::ScopedOperator installed;
    ReflectanceGraph graph;
};

TEST_F(ReflectanceSheetTest, TheDisplayPageOffersTheThreeFormatsAndHasNoPeakBox) {
    std::vector<std::pair<std::string, LRESULT>> formats;
    // Starts as the opposite of the expected result, so the test also fails if the step below
    // never runs.
    bool peakBox = true;
    // The script is laid down before showProperty and runs while that call holds the sheet open.
    // Its callbacks write to locals by reference, which must therefore outlive the call.
    op.onDialog(kSheet)
        .call("the display page",
              [&](HWND sheet) {
                  const HWND list = ui::findControl(sheet, kDataFormat);
                  const auto count = SendMessage(list, CB_GETCOUNT, 0, 0);
                  for (LRESULT i = 0; i < count; ++i) {
                      char text[64] = "";
                      SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                      // The item data is the GraphMode value the entry stands for: 0, 1 or 2, as
                      // in the display mode constants.
                      formats.emplace_back(text, SendMessage(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
                  }
                  peakBox = ui::findControl(sheet, kPeakBox) != nullptr;
                  return true;
              })
        .click(IDCANCEL);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_EQ(formats, (std::vector<std::pair<std::string, LRESULT>>{{"Reflectance(%)", 0}, {"K/S", 1}, {"Absorbance", 2}}));
    EXPECT_FALSE(peakBox);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(ReflectanceSheetTest, KubelkaMunkOnTheDisplayPageConvertsTheSpectraAndGivesFourDecimals) {
    std::vector<float> wavelengths = ramp(380.0f, 780.0f, 41);
    // In K/S the ends become (1 - 0.2)² / (2 x 0.2) = 1.6 and, at 100 %, 0, so the rising
    // reflectances turn into falling values.
    std::vector<float> target = ramp(20.0f, 100.0f, 41);
    graph.callWithValues("setWaveLength", wavelengths);
    ASSERT_EQ(graph.setTarget(target), S_OK);
    // As reflectances: a span of 80, unit 10, 20 to 110.
    ASSERT_FLOAT_EQ(graph.real("ScdItemMax"), 110.0f);

    std::vector<std::string> shown;
    std::string typed;
    // The data page is visited first because a property page's controls exist only once it has
    // been shown. Its fields are then read right after Apply, with the display page still in
    // front.
    op.onDialog(kSheet)
        .select(kTabs, kDataTab)
        .select(kTabs, kDisplayTab)
        .select(kDataFormat, 1)
        .click(kApply)
        .call("the data page's numbers",
              [&](HWND sheet) {
                  for (int id : {kMin, kMax, kMajor, kMinor}) shown.push_back(textOf(sheet, id));
                  return true;
              })
        .select(kTabs, kDataTab)
        .setText(kMin, "")
        .type(kMin, "0.123456")
        .call("the data page's decimals",
              [&](HWND sheet) {
                  typed = textOf(sheet, kMin);
                  return true;
              })
        .click(IDCANCEL);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    // K/S runs from 1.6 (20 %) down to 0 (100 %): decade 1 with q = 1.6 gives the unit 0.5 and the minor unit
    // 0.25; trunc(1.6 x 2) + 1 = 4 units make the top 2.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "2", "0.5", "0.25"}));
    // The digits after the fourth decimal are dropped, not rounded: rounding 0.123456 would give
    // 0.1235.
    EXPECT_EQ(typed, "0.1234");
    // Apply came before the typed minimum, so the final Cancel discards only that edit. Unlike a
    // GraphMode put through the interface, which changes the data caption alone, the sheet also
    // renames the delta axis and rescales the data.
    EXPECT_EQ(graph.integer("GraphMode"), 1);
    EXPECT_EQ(graph.text("ScdLabel"), "K/S");
    EXPECT_EQ(graph.text("TrdLabel"), "Delta-K/S");
    EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), 2.0f);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(ReflectanceSheetTest, OnlyTheDeltaAxisTakesASignAndTheDataAxisStopsAt300) {
    struct Case {
        int tab;
        const char* typed;
        std::string shown;
    };
    // The same keys go to both pages: the data page drops the minus and shows 5, the delta page
    // keeps -5.
    const Case cases[] = {{kDataTab, "-5", "5"}, {kDeltaTab, "-5", "-5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ui::ScriptedOperator person;
        // Takes over from the fixture's operator for this pass only; op answers the sheet again
        // after the loop.
        ui::ScopedOperator scoped(person);
        std::string shown;
        person.onDialog(kSheet)
            .select(kTabs, c.tab)
            .setText(kMin, "")
            .type(kMin, c.typed)
            .call("the minimum", [&](HWND sheet) {
                shown = textOf(sheet, kMin);
                return true;
            })
            .click(IDCANCEL);
        // A graph of its own for each case, so the fixture's graph still has its default axes for
        // the check after the loop.
        ReflectanceGraph fresh;
        ASSERT_EQ(fresh.call("showProperty"), S_OK);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }

    // A maximum above 300 set by hand: the prompt names 0 and 300 and carries the library's name.
    op.onDialog(kSheet).select(kTabs, kDataTab).setText(kMax, "400").click(IDOK).click(IDCANCEL);
    // OK with 400 brings up the prompt and leaves the sheet open, which is why the script still
    // needs a Cancel to end the call.
    ASSERT_EQ(graph.call("showProperty"), S_OK);
    const std::vector<AfxMessageBoxRecord> boxes = AfxGetMessageBoxRecords();
    // Exactly one: neither the two sheets of the loop nor the closing Cancel raised a prompt.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].helpId, kRangePrompt);
    EXPECT_NE(std::string(boxes[0].text).find("300"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[0].caption, "Spectral Graph");
    // The refused 400 never reached the graph, which keeps its default maximum of 100.
    EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), 100.0f);
}

TEST_F(ReflectanceSheetTest, TransparentBoxesDisableTheirWellsAndComeBackOnApply) {
    // Set before the sheet opens, so the page must load the background box ticked and its well
    // disabled, while the plot area starts filled with its well enabled.
    ASSERT_EQ(graph.setFlag("NoneFillBack", true), S_OK);
    bool backWellAtOpening = true;
    bool plotWellAtOpening = false;
    bool plotWellAfterClick = true;
    op.onDialog(kSheet)
        .select(kTabs, kColourTab)
        .call("the wells as the page opened",
              [&](HWND sheet) {
                  backWellAtOpening = enabled(sheet, kBackWell);
                  plotWellAtOpening = enabled(sheet, kPlotWell);
                  return true;
              })
        .click(kTransparentPlot)
        .call("the wells after the click",
              [&](HWND sheet) {
                  plotWellAfterClick = enabled(sheet, kPlotWell);
                  // Besides recording the well, the step returns whether Apply is enabled after
                  // the click.
                  return enabled(sheet, kApply);
              })
        .click(kTransparentBack)
        .click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_FALSE(backWellAtOpening);
    EXPECT_TRUE(plotWellAtOpening);
    EXPECT_FALSE(plotWellAfterClick);
    // The second click unticked the box that opened ticked, and OK stored both changes: the
    // background is filled again and the plot area transparent.
    EXPECT_EQ(graph.integer("NoneFillBack"), 0);
    // A set flag counts as any non-zero value, so the test does not ask for 1.
    EXPECT_NE(graph.integer("NoneFillPlotAreaBack"), 0);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

}  // namespace
