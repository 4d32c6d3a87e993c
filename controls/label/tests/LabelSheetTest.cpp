// The label's property sheet, opened through showProperty and worked by the scripted operator: its title
// and page set by the mode, the width's range, and what OK hands back to the label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LabelClient.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxRes.h"
#include "mfc/CFontDialog.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/Window.h"

namespace {

using label_test::layoutFlag;
using label_test::Label;

// The same number as IDS_SHEET_CAPTION, with which showProperty builds its sheet; the scripts pick
// out the sheet by it.
constexpr UINT kSheet = 1000;
constexpr int kHideName = 213, kText = 201, kFont = 202, kAlignment = 214, kTransparent = 208, kBackWell = 204;
constexpr int kNoFrame = 209, kFrameWell = 205, kWidthEdit = 210;
constexpr UINT kRangeMessage = AFX_IDP_PARSE_INT_RANGE;

// A copy of what the open page shows, because its windows are gone by the time showProperty
// returns and the checks run.
struct PageState {
    std::string title;
    bool textReadOnly = false;
    bool hideNameEnabled = false;
    bool backWellEnabled = false;
    bool frameWellEnabled = false;
    std::string alignment;
    std::string width;
};

PageState stateOf(HWND sheet) {
    PageState s;
    char text[64] = "";
    GetWindowText(sheet, text, sizeof text);
    s.title = text;
    // Read-only is a style bit and not the disabled state: a read-only edit still counts as
    // enabled, so IsWindowEnabled could not tell the modes apart.
    s.textReadOnly = (GetWindowLong(ui::findControl(sheet, kText), GWL_STYLE) & ES_READONLY) != 0;
    s.hideNameEnabled = IsWindowEnabled(ui::findControl(sheet, kHideName)) != FALSE;
    s.backWellEnabled = IsWindowEnabled(ui::findControl(sheet, kBackWell)) != FALSE;
    s.frameWellEnabled = IsWindowEnabled(ui::findControl(sheet, kFrameWell)) != FALSE;
    GetWindowText(ui::findControl(sheet, kAlignment), text, sizeof text);
    s.alignment = text;
    GetWindowText(ui::findControl(sheet, kWidthEdit), text, sizeof text);
    s.width = text;
    return s;
}

class LabelSheetTest : public ::testing::Test {
protected:
    // The message box records outlive a single test, so they are emptied here; otherwise the range
    // message of one test would be counted in another.
    LabelSheetTest() : installed(op) { AfxClearMessageBoxRecords(); }

    // The operator must be declared before the object that installs it: members are built in this
    // order and destroyed in reverse, so it exists for as long as it is installed.
    ui::ScriptedOperator op;
    ui::ScopedOperator installed;
};

}  // namespace

TEST_F(LabelSheetTest, TheTitleAndThePageFollowTheMode) {
    struct Case {
        bool numerical;
        const char* title;
        bool textReadOnly;
        bool hideNameEnabled;
    };
    const Case cases[] = {
        {false, "String Label", false, false},
        {true, "Data Label", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Label label;
        label.set("NumericalMode", layoutFlag(c.numerical));
        label.set("TextAlign", label_test::i4(2));
        label.set("NoneFill", layoutFlag(false));
        // Saving clears the modified state that the property changes above have set, so the last
        // check of the loop sees only what the sheet did.
        label.save();
        PageState seen;
        // The script is laid down before the call because showProperty is modal and returns only
        // once the sheet has closed.
        op.onDialog(kSheet)
            .call("look at the page",
                  [&seen](HWND sheet) {
                      seen = stateOf(sheet);
                      return true;
                  })
            .click(IDCANCEL);

        ASSERT_EQ(label.call("showProperty"), S_OK);

        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.textReadOnly, c.textReadOnly);
        EXPECT_EQ(seen.hideNameEnabled, c.hideNameEnabled);
        // NoneFill was switched off, so the background colour can be chosen; NoneFrame keeps its
        // default of on, so the frame colour cannot.
        EXPECT_TRUE(seen.backWellEnabled);
        EXPECT_FALSE(seen.frameWellEnabled);
        EXPECT_EQ(seen.alignment, "Right");
        EXPECT_EQ(seen.width, "1");
        EXPECT_FALSE(label.dirty());
    }
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

// The first OK meets a width of 11, one above kMaxFrameWidth, so validation fails and the sheet
// stays open with the typed text. The width then becomes 4, the font dialog is run, and the second
// OK reaches applyPage.
TEST_F(LabelSheetTest, AWidthOutsideOneToTenKeepsThePageAndOkHandsTheValuesToTheLabel) {
    Label label;
    label.save();
    std::string widthAfterRefusal;
    bool frameWellEnabled = false;
    op.onDialog(kSheet)
        .setText(kText, "Caption")
        .tick(kNoFrame, false)
        .call("the frame colour can be chosen",
              [&frameWellEnabled](HWND sheet) {
                  frameWellEnabled = IsWindowEnabled(ui::findControl(sheet, kFrameWell)) != FALSE;
                  return true;
              })
        .select(kAlignment, 1)
        .setText(kWidthEdit, "11")
        .click(IDOK)
        .call("the page stays",
              [&widthAfterRefusal](HWND sheet) {
                  char text[16] = "";
                  GetWindowText(ui::findControl(sheet, kWidthEdit), text, sizeof text);
                  widthAfterRefusal = text;
                  return true;
              })
        .setText(kWidthEdit, "4")
        .click(kFont)
        .click(IDOK);
    // This script serves the font dialog that the click on kFont opens from within the sheet. Size
    // 14 comes back as 140 tenths, which applyPage turns into 14.
    op.onDialog(FORMATDLGORD31).setText(cmb3, "14").click(IDOK);

    ASSERT_EQ(label.call("showProperty"), S_OK);

    std::vector<UINT> shown;
    // The framework's range message is formatted: it is known by its help id.
    for (const AfxMessageBoxRecord& r : AfxGetMessageBoxRecords()) shown.push_back(r.textId != 0 ? r.textId : r.helpId);
    // Comparing the whole list proves that there was exactly one message: the refusal of 11, and
    // none for the 4.
    EXPECT_EQ(shown, std::vector<UINT>{kRangeMessage});
    EXPECT_EQ(widthAfterRefusal, "11");
    EXPECT_TRUE(frameWellEnabled);
    EXPECT_EQ(label.text("ItemName"), "Caption");
    EXPECT_EQ(label.integer("NoneFrame"), 0);
    EXPECT_EQ(label.integer("TextAlign"), 1);
    EXPECT_EQ(label.integer("FrameSize"), 4);
    EXPECT_EQ(label.integer("LabelFontSize"), 14);
    EXPECT_TRUE(label.dirty());
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}
