// The line graph's own property sheet, opened through showProperty and worked by the scripted operator as a
// person works it: the data-axis page's boxes and checks, the one apply routine behind every page, and what
// comes back unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineGraphClient.h"
#include "com/Stream.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"

using namespace line_test;

namespace {

// These constants are written out as numbers, not taken from ZoLineGraphIds.h, so an id changed
// there has to be changed here as well.
constexpr UINT kSheet = 201;
constexpr UINT kExchangeQuestion = 1001;
constexpr UINT kEqualLimits = 1002;
constexpr UINT kRangePrompt = 61715;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
constexpr int kApply = static_cast<int>(ID_APPLY_NOW);
constexpr int kDataAxisTab = 1;
// Controls of the data-axis page.
constexpr int kAutoBoxes[] = {217, 218, 219, 220};
// In the same order as the automatic check boxes above: 217 belongs to 221, 218 to 222 and so on.
// Loops over both arrays depend on it.
constexpr int kMin = 221, kMax = 222, kMajor = 223, kMinor = 224;

// Text beyond 63 characters would be cut off by the buffer, which is ample for the numbers read
// here.
std::string textOf(HWND sheet, int id) {
    char text[64] = "";
    GetWindowText(ui::findControl(sheet, id), text, sizeof text);
    return text;
}

bool checked(HWND sheet, int id) { return SendMessage(ui::findControl(sheet, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

std::string tabText(HWND sheet, int tab) {
    // Starts as a question mark so that a query that fills in nothing is not mistaken for an empty
    // tab label.
    char buffer[64] = "?";
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessage(ui::findControl(sheet, kTabs), TCM_GETITEM, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

// True when the box has the focus and its selection runs from 0 to the text's length, so the next
// key typed would replace everything. An empty focused box also passes.
bool focusedWholeText(HWND sheet, int id) {
    const HWND edit = ui::findControl(sheet, id);
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return GetFocus() == edit && start == 0 && end == static_cast<DWORD>(GetWindowTextLength(edit));
}

// Saving with TRUE asks the control to clear its modified flag, so a test that checks dirty()
// should do so first. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value.
std::vector<BYTE> savedBytes(LineGraph& graph) {
    com::ComPtr<IStream> stream = com::createMemoryStream();
    com::ComPtr<IPersistStreamInit> persist;
    EXPECT_EQ(graph.get()->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);
    EXPECT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    return com::memoryStreamBytes(stream.get());
}

class LineSheetTest : public ::testing::Test {
protected:
    LineSheetTest() : installed(op) { AfxClearMessageBoxRecords(); }

    // Declared before installed, which is built from it; members are destroyed in reverse, so the
    // operator outlives its installation.
    ui::ScriptedOperator op;
    ui::ScopedOperator installed;
    LineGraph graph;
};

TEST_F(LineSheetTest, TypingIntoANumberBoxClearsItsAutoBox) {
    std::vector<bool> before;
    std::vector<bool> after;
    // The steps are only recorded here. They run while showProperty below has the sheet open, so
    // what the lambdas capture by reference must live until that call returns.
    ui::DialogScript& script = op.onDialog(kSheet).select(kTabs, kDataAxisTab);
    const int boxes[] = {kMin, kMax, kMajor, kMinor};
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the loop is over by the time this step runs.
        script.call("the box before typing", [&, i](HWND sheet) {
                  before.push_back(checked(sheet, kAutoBoxes[i]));
                  return true;
              })
            // After the number (the box takes no End key), as a person adds a digit: in front of the minimum's
            // sign no digit is taken.
            .type(boxes[i], "")
            .pressKey(VK_RIGHT)
            .pressKey(VK_RIGHT)
            .pressKey(VK_RIGHT)
            .type(boxes[i], "5")
            .call("the box after typing", [&, i](HWND sheet) {
                after.push_back(checked(sheet, kAutoBoxes[i]));
                return true;
            });
    }
    // Cancel closes the sheet, so the four changed boxes are not applied.
    script.click(IDCANCEL);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_EQ(before, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(after, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(LineSheetTest, AfterApplyTheNumberBoxesShowTheRecomputedRange) {
    // Gives the sheet an automatic range of 0 to 15 with units 5 and 2.5 to start from.
    graph.push(0, "Lightness", {"B1", "B2", "B3"}, {{{0.0f, 4.0f, 9.3f}}});
    std::vector<std::string> shown;
    op.onDialog(kSheet)
        .select(kTabs, kDataAxisTab)
        .setText(kMax, "20")
        .click(kApply)
        .call("the boxes after the apply",
              [&](HWND sheet) {
                  // Read while the sheet is still open, between the apply and OK, because the
                  // boxes are gone once it closes.
                  for (int id : {kMin, kMax, kMajor, kMinor}) shown.push_back(textOf(sheet, id));
                  return true;
              })
        .click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    // A maximum of 20 set by hand: the span 0 to 20 takes units of 10 and 5 (tools/line_graph/value_range.py
    // works the same rules), and the boxes show them, not the 5 and 2.5 they held before.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "20", "10", "5"}));
    // Typing the maximum switched its automatic flag off, and the apply carried that into the
    // control.
    EXPECT_EQ(graph.integer("AutoRangeMax"), 0);
    EXPECT_FLOAT_EQ(graph.real("DataRangeMax"), 20.0f);
    EXPECT_FLOAT_EQ(graph.real("DataRangeMjUnit"), 10.0f);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(LineSheetTest, LimitsAndUnitsThatCannotMakeAScaleKeepTheDataPage) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;   // null text: untick the box
        UINT message;
        int selected;
    };
    // Fixed limits need their automatic boxes unticked first, so those entries precede the texts.
    // The last case leaves both limits automatic and types only the minor unit.
    const std::vector<Case> cases = {
        {"maximum below the minimum, not exchanged", {{217, nullptr}, {218, nullptr}, {kMin, "5"}, {kMax, "1"}},
         kExchangeQuestion, kMax},
        {"equal limits", {{217, nullptr}, {218, nullptr}, {kMin, "3"}, {kMax, "3"}}, kEqualLimits, kMax},
        {"a major unit above the span", {{217, nullptr}, {218, nullptr}, {kMin, "0"}, {kMax, "10"}, {kMajor, "20"}},
         kRangePrompt, kMajor},
        {"a minor unit of 0 with automatic limits", {{kMinor, "0"}}, kRangePrompt, kMinor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        // A separate operator for each case, so scripts and problems of one case do not run into
        // the next.
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        // Answering no leaves a minimum of 5 and a maximum of 1 as typed, so the page refuses to
        // close.
        person.answerMessageBox(kExchangeQuestion, IDNO);
        bool selected = false;
        ui::DialogScript& script = person.onDialog(kSheet).select(kTabs, kDataAxisTab);
        for (const auto& [id, text] : c.typed) {
            if (text == nullptr) script.tick(id, false);
            else script.setText(id, text);
        }
        // OK is refused and the page stays open with the offending box selected. Cancel then ends
        // the sheet, without which showProperty would not return.
        script.click(IDOK)
            .call("the page stays",
                  [&](HWND sheet) {
                      selected = focusedWholeText(sheet, c.selected);
                      return true;
                  })
            .click(IDCANCEL);
        LineGraph fresh;
        ASSERT_EQ(fresh.callWithText("setDataLabel", "Lightness"), S_OK);

        ASSERT_EQ(fresh.call("showProperty"), S_OK);

        const std::vector<AfxMessageBoxRecord> boxes = AfxGetMessageBoxRecords();
        // Exactly one message: the page stops at the first problem and does not report another.
        ASSERT_EQ(boxes.size(), 1u);
        // The id may be recorded as the text's or as the help context's, so either one is
        // accepted.
        EXPECT_TRUE(boxes[0].textId == c.message || boxes[0].helpId == c.message);
        if (c.message == kExchangeQuestion) {
            // The exchange question carries the data label set above as its caption.
            EXPECT_EQ(boxes[0].caption, "Lightness");
        }
        EXPECT_TRUE(selected);
        EXPECT_FLOAT_EQ(fresh.real("DataRangeMax"), 1.0f);   // nothing applied
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
}

TEST_F(LineSheetTest, TheDataAxisTabCarriesTheDataLabelEvenAnEmptyOne) {
    for (const std::string label : {"", "L*"}) {
        SCOPED_TRACE(label);
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        // Differs from both labels, so a step that never ran would fail the comparison even for
        // the empty label.
        std::string tab = "?";
        person.onDialog(kSheet)
            .call("the tabs",
                  [&](HWND sheet) {
                      tab = tabText(sheet, kDataAxisTab);
                      return true;
                  })
            .click(IDCANCEL);
        LineGraph fresh;
        ASSERT_EQ(fresh.callWithText("setDataLabel", label), S_OK);

        ASSERT_EQ(fresh.call("showProperty"), S_OK);

        EXPECT_EQ(tab, label);
    }
}

TEST_F(LineSheetTest, OkWithoutTouchingAFontKeepsEveryFontAndSize) {
    // The three sizes differ from each other and from the 10 points a PageFont starts with, so a
    // page that applied its starting value or another page's size would be noticed.
    ASSERT_EQ(graph.set("TitleFontSize", i4(14)), S_OK);
    ASSERT_EQ(graph.set("DataLabelFontSize", i4(11)), S_OK);
    ASSERT_EQ(graph.set("ColumnLabelFontSize", i4(13)), S_OK);
    // Taken after the sizes are set, as the state that OK has to reproduce byte for byte.
    const std::vector<BYTE> before = savedBytes(graph);
    // Every page opened once, so that each of them applies.
    op.onDialog(kSheet)
        .select(kTabs, 1)
        .select(kTabs, 2)
        .select(kTabs, 3)
        .select(kTabs, 4)
        .click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_EQ(graph.integer("TitleFontSize"), 14);
    EXPECT_EQ(graph.integer("DataLabelFontSize"), 11);
    EXPECT_EQ(graph.integer("ColumnLabelFontSize"), 13);
    // The fonts themselves, and everything else stored, as they were.
    EXPECT_EQ(savedBytes(graph), before);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(LineSheetTest, SystemColoursComeBackAsPlainRgbAfterApply) {
    // The high bit marks the value as an index into the system colours, not as an RGB colour.
    constexpr DWORD kWindowColour = 0x80000000 | COLOR_WINDOW;
    constexpr DWORD kFaceColour = 0x80000000 | COLOR_BTNFACE;
    ASSERT_EQ(graph.set("BkColor", i4(static_cast<LONG>(kWindowColour))), S_OK);
    ASSERT_EQ(graph.set("AlarmZoneColor", i4(static_cast<LONG>(kFaceColour))), S_OK);
    // No tab is chosen and no colour touched; OK alone replaces the two system indices with the
    // colours they stand for at that moment.
    op.onDialog(kSheet).click(IDOK);

    ASSERT_EQ(graph.call("showProperty"), S_OK);

    EXPECT_EQ(static_cast<DWORD>(graph.integer("BkColor")), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(static_cast<DWORD>(graph.integer("AlarmZoneColor")), GetSysColor(COLOR_BTNFACE));
    // A colour that was plain RGB from the start passes through the sheet unchanged.
    EXPECT_EQ(graph.integer("TargetColor"), 0x0000FF00);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

}  // namespace
