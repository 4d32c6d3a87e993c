// The page setting page in its sheet: margins kept in tenths of a millimetre, stepped by their up-down
// controls within range, read in the user's notation; a refused margin blocks the sheet's OK; header and
// footer texts stop at 60 characters.

#include <gtest/gtest.h>

#include <string>

#include "CPageSettingPrintPage.h"
#include "DialogTestSupport.h"
#include "mfc/CPropertySheet.h"
#include "ui/PersonInput.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"

namespace {

using Page = CPageSettingPrintPage;
// Serves both as the sheet's caption and as the key by which the operator's script finds the
// dialog, so the two must stay equal.
constexpr UINT kSheetCaption = 11740;
constexpr int kLeft = 1812, kRight = 1813, kTop = 1814, kBottom = 1815;
constexpr int kLeftSpin = 1816, kTopSpin = 1818;
constexpr UINT kRangePrompt = 61715;

// Takes hundredths of a millimetre in RECT's order, left, top, right, bottom: 1995 is 19.95 mm.
// The control ids run left, right, top, bottom instead.
RECT Margins(LONG left, LONG top, LONG right, LONG bottom) {
    RECT r{};
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

// The sheet as the layout view builds it: the page alone, no Apply button.
INT_PTR RunSheet(Page& page) {
    // The sheet lives only for this call, while the page belongs to the caller and keeps its
    // values for the checks after DoModal returns.
    CPropertySheet sheet(kSheetCaption);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    return sheet.DoModal();
}

// The margin edits are children of the page, not of the sheet, so the parent of one of them is the
// page window. Gives null when the edit is not found.
HWND PageOf(HWND sheet) { return ui::findControl(sheet, kLeft) ? GetParent(ui::findControl(sheet, kLeft)) : nullptr; }

class PageSettingPrintPageTest : public dialog_test::DialogTest {
protected:
    // Builds a step that runs later, while the sheet is open. It holds a reference to the text, so
    // the string must outlive RunSheet.
    static ui::DialogScript::Action Read(int id, std::string& text) {
        return [id, &text](HWND sheet) {
            text = ControlText(PageOf(sheet), id);
            return true;
        };
    }
};

}  // namespace

TEST_F(PageSettingPrintPageTest, MarginsAreShownInMillimetresAndComeBackInHundredthsCutToTenths) {
    std::string left, right, top, bottom;
    // The script has to be complete before RunSheet, because DoModal returns only once the sheet
    // has closed. The reads come before the OK click, while the edits still exist.
    op.onDialog(kSheetCaption)
        .call("left", Read(kLeft, left))
        .call("right", Read(kRight, right))
        .call("top", Read(kTop, top))
        .call("bottom", Read(kBottom, bottom))
        .click(IDOK);
    Page page;
    // 1995 is cut, not rounded, to 199 tenths: shown as "19.9" and returned as 1990. In the same
    // way 505 becomes "5.0" and 500, although nobody edits the fields.
    page.SetMargins(Margins(1995, 505, 0, 5000));

    EXPECT_EQ(RunSheet(page), IDOK);

    EXPECT_EQ(left, "19.9");
    EXPECT_EQ(right, "0.0");
    EXPECT_EQ(top, "5.0");
    EXPECT_EQ(bottom, "50.0");
    const RECT back = page.GetMargins();
    EXPECT_EQ(back.left, 1990);
    EXPECT_EQ(back.top, 500);
    EXPECT_EQ(back.right, 0);
    EXPECT_EQ(back.bottom, 5000);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(PageSettingPrintPageTest, UpDownStepsTheShownValueByATenthAndStaysInRange) {
    struct Case {
        const char* what;
        int spin;
        int edit;
        const char* typed;  // typed before the step; null: the value set by the opener
        int steps;
        const char* shown;
        LONG hundredths;
    };
    // Steps are tenths and stop at the range ends: three down from 5.2 would be 4.9 but gives 5.0.
    // A typed "12" counts as 12.0, so one step shows 12.1. The last case starts from 1995, shown
    // as 19.9, and two steps give 20.1.
    const Case cases[] = {
        {"top up at 50.0", kTopSpin, kTop, "50.0", 1, "50.0", 5000},
        {"top down at 5.0", kTopSpin, kTop, "5.0", -1, "5.0", 500},
        {"top down from 5.2", kTopSpin, kTop, "5.2", -3, "5.0", 500},
        {"left down at 0.0", kLeftSpin, kLeft, "0.0", -1, "0.0", 0},
        {"left up from 12.3", kLeftSpin, kLeft, "12.3", 1, "12.4", 1240},
        {"left up from 12 typed", kLeftSpin, kLeft, "12", 1, "12.1", 1210},
        {"left up from the opener's 19.9", kLeftSpin, kLeft, nullptr, 2, "20.1", 2010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Message box records outlive a single sheet, so they are cleared for each case. Each case
        // also gets its own operator, keeping its script and problems apart from the others.
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        std::string shown;
        auto& script = person.onDialog(kSheetCaption);
        // Typing must come before the spin step, since the step starts from the text shown.
        if (c.typed) script.setText(c.edit, c.typed);
        script.spin(c.spin, c.steps).call("read", Read(c.edit, shown)).click(IDOK);
        Page page;
        page.SetMargins(Margins(1995, 2000, 1000, 2000));

        EXPECT_EQ(RunSheet(page), IDOK);

        EXPECT_EQ(shown, c.shown);
        // Knows only the top and left edits; a case for another margin would be compared with
        // left.
        EXPECT_EQ(c.edit == kTop ? page.GetMargins().top : page.GetMargins().left, c.hundredths);
        EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
        EXPECT_TRUE(person.problems().empty());
    }
}

TEST_F(PageSettingPrintPageTest, AGermanUserTypesAndReadsMarginsWithADecimalComma) {
    dialog_test::GermanUser german;
    // Without the locale the comma texts below would not be valid input, so the test is skipped
    // rather than failed.
    if (!german.entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    std::string opened, stepped;
    // Each up-down control's id is its edit's id plus 4, so kBottom + 4 is the one for the bottom
    // margin. "8,5" is 85 tenths; one step makes 86, shown as "8,6" and returned as 860.
    op.onDialog(kSheetCaption)
        .call("opened", Read(kLeft, opened))
        .setText(kTop, "12,3")
        .setText(kRight, "7")
        .setText(kBottom, "8,5")
        .spin(kBottom + 4, 1)
        .call("stepped", Read(kBottom, stepped))
        .click(IDOK);
    Page page;
    page.SetMargins(Margins(1995, 505, 0, 5000));

    EXPECT_EQ(RunSheet(page), IDOK);

    EXPECT_EQ(opened, "19,9");
    EXPECT_EQ(stepped, "8,6");
    const RECT back = page.GetMargins();
    EXPECT_EQ(back.top, 1230);  // "12,3" is 123 tenths
    EXPECT_EQ(back.right, 700);
    EXPECT_EQ(back.bottom, 860);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(PageSettingPrintPageTest, ARefusedMarginBlocksOkUntilAMarginChanges) {
    int openAfterFirstOk = 0;
    // 60 lies above the limit of 50.0, so the first OK is refused. 45 is within range, and the
    // second OK closes the sheet with 4500 hundredths.
    op.onDialog(kSheetCaption)
        .setText(kLeft, "60")
        .click(IDOK)  // leaving the edit: the range prompt, and the sheet stays
        .call("still open", [&openAfterFirstOk](HWND sheet) {
            // Recorded from inside the script, since after RunSheet returns the sheet is gone
            // whichever OK closed it.
            openAfterFirstOk = IsWindow(sheet) ? 1 : 0;
            return true;
        })
        .setText(kLeft, "45")
        .click(IDOK);
    Page page;
    page.SetMargins(Margins(1000, 1000, 1000, 1000));

    EXPECT_EQ(RunSheet(page), IDOK);

    EXPECT_EQ(openAfterFirstOk, 1);
    const auto boxes = AfxGetMessageBoxRecords();
    // Exactly one box: the refused margin is reported once, and the corrected one brings no
    // further prompt. ASSERT also guards the access to boxes[0].
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].helpId, kRangePrompt);
    EXPECT_EQ(boxes[0].text, "Enter a number between 0.0 and 50.0.");
    EXPECT_EQ(page.GetMargins().left, 4500);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(PageSettingPrintPageTest, EnterInARefusedMarginChecksItBeforeApplyingAndCancelLeavesQuietly) {
    bool focusBack = false;
    // 2 is below the top margin's minimum of 5.0, whereas left may go down to 0.0. The edit still
    // holds the refused value when Cancel is clicked, and the single box expected below shows that
    // leaving this way does not prompt again.
    op.onDialog(kSheetCaption)
        .setText(kTop, "2")
        .pressKey(VK_RETURN)
        .call("the top margin has the focus again", [&focusBack](HWND sheet) {
            focusBack = GetFocus() == ui::findControl(sheet, kTop);
            return true;
        })
        .click(IDCANCEL);
    Page page;
    page.SetMargins(Margins(1000, 1000, 1000, 1000));

    EXPECT_EQ(RunSheet(page), IDCANCEL);

    EXPECT_TRUE(focusBack);
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Enter a number between 5.0 and 50.0.");
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(PageSettingPrintPageTest, TextsStopAtSixtyCharactersWithTheCaretInTheEditTypedIn) {
    // One character more than the limit, so the last one must be dropped.
    const std::string typed(61, 'f');
    DWORD start = 0, end = 0;
    bool footerHasFocus = false;
    std::string header;
    // The footer check is ticked first because its edit is disabled while the check is off, as the
    // next test shows.
    op.onDialog(kSheetCaption)
        .tick(1805, true)
        .type(1811, typed)
        .call("caret", [&](HWND sheet) {
            const HWND footer = ui::findControl(sheet, 1811);
            // EM_GETSEL writes the selection's start and end through the two pointers. Both being
            // 60 means a bare caret after the last character, with nothing selected.
            SendMessage(footer, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            footerHasFocus = GetFocus() == footer;
            header = ControlText(PageOf(sheet), 1810);
            return true;
        })
        .click(IDOK);
    Page page;
    page.SetHeader(1);
    page.SetHeaderText("Report");
    page.SetFooterText("");

    EXPECT_EQ(RunSheet(page), IDOK);

    EXPECT_STREQ(page.GetFooterText(), std::string(60, 'f').c_str());
    EXPECT_EQ(start, 60U);
    EXPECT_EQ(end, 60U);
    EXPECT_TRUE(footerHasFocus);
    // The header text is unchanged, so none of the typing went to the other edit.
    EXPECT_EQ(header, "Report");
    EXPECT_EQ(page.GetFooter(), 1);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(PageSettingPrintPageTest, ChecksEnableTheirTextsAndTheRadioGroupsComeBack) {
    std::vector<bool> enabled;
    // Appends two values per call, header edit then footer edit. The two calls give true, false on
    // opening and false, true after the checks are switched.
    const auto look = [&enabled](HWND sheet) {
        enabled.push_back(IsWindowEnabled(ui::findControl(sheet, 1810)) != FALSE);
        enabled.push_back(IsWindowEnabled(ui::findControl(sheet, 1811)) != FALSE);
        return true;
    };
    op.onDialog(kSheetCaption)
        .call("opened", look)
        .tick(1802, false)
        .tick(1805, true)
        .call("switched", look)
        .tick(1808, true)
        .tick(1809, true)
        .click(IDOK);
    Page page;
    page.SetHeader(1);
    // Starts at 0 so that the 1 read back at the end can only come from the buttons ticked in the
    // script.
    page.SetPrintOption(0);

    EXPECT_EQ(RunSheet(page), IDOK);

    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(page.GetHeader(), 0);
    EXPECT_EQ(page.GetFooter(), 1);
    EXPECT_EQ(page.GetPrintOption(), 1);
    EXPECT_EQ(page.GetPrintMode(), 2);
    EXPECT_TRUE(op.problems().empty());
}
