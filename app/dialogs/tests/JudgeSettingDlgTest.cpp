// The judgement display page in its sheet: wells report picked colours by control id, the two texts come
// back after OK, and a cancelled sheet leaves the opener's values alone.

#include <gtest/gtest.h>

#include "CJudgeSettingDlg.h"
#include "DialogTestSupport.h"
#include "mfc/CPropertySheet.h"

namespace {

// Serves twice: as the sheet's caption and as the id under which the operator's script finds the
// sheet.
constexpr UINT kSheetCaption = 12300;

// The ten values as the opener keeps them, in the order of the page's controls 1502 .. 1511.
struct JudgeValues {
    // The order of the members matters, since the values are filled by position in three places
    // and a swap of two colours would still compile.
    COLORREF passValueText, passValueBack, failValueText, failValueBack;
    CString passCaption;
    COLORREF passCaptionText, passCaptionBack;
    CString failCaption;
    COLORREF failCaptionText, failCaptionBack;
    bool operator==(const JudgeValues&) const = default;
};

const JudgeValues kDefaults = {RGB(50, 100, 50), RGB(255, 255, 255), RGB(150, 40, 40), RGB(255, 255, 255), "Pass",
                               RGB(255, 255, 255), RGB(50, 100, 50), "Fail", RGB(255, 255, 255), RGB(150, 40, 40)};

// Fills the page, runs the sheet and takes the values back only after OK, as the document's command does.
INT_PTR RunSheet(JudgeValues& values) {
    // Declared before the sheet, which keeps a pointer to it after AddPage; the page therefore
    // outlives the sheet.
    CJudgeSettingDlg page;
    page.SetPassValueTextColor(values.passValueText);
    page.SetPassValueBackColor(values.passValueBack);
    page.SetFailValueTextColor(values.failValueText);
    page.SetFailValueBackColor(values.failValueBack);
    page.SetPassCaption(values.passCaption);
    page.SetPassCaptionTextColor(values.passCaptionText);
    page.SetPassCaptionBackColor(values.passCaptionBack);
    page.SetFailCaption(values.failCaption);
    page.SetFailCaptionTextColor(values.failCaptionText);
    page.SetFailCaptionBackColor(values.failCaptionBack);
    CPropertySheet sheet(kSheetCaption);
    // Removes the Apply button, so OK is the one way to take the values over; the flag has to be
    // set before DoModal creates the sheet.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK)
        values = {page.GetPassValueTextColor(),   page.GetPassValueBackColor(),   page.GetFailValueTextColor(),
                  page.GetFailValueBackColor(),   page.GetPassCaption(),          page.GetPassCaptionTextColor(),
                  page.GetPassCaptionBackColor(), page.GetFailCaption(),          page.GetFailCaptionTextColor(),
                  page.GetFailCaptionBackColor()};
    return result;
}

HWND PageOf(HWND sheet) {
    // The permanent map gives the object the sheet was created with, or null, and the cast gives
    // null for a window of another class. A sheet without an active page also ends in nullptr.
    auto* window = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(sheet));
    return window != nullptr && window->GetActivePage() != nullptr ? window->GetActivePage()->m_hWnd : nullptr;
}

// Sends the page what a well sends when a colour is picked.
auto ReportColour(UINT id, COLORREF colour) {
    return [id, colour](HWND sheet) {
        const HWND page = PageOf(sheet);
        // The control id travels in wParam and the colour in lParam. SendMessage returns after the
        // page has handled it, so the next step sees the result.
        SendMessage(page, 1125, id, static_cast<LPARAM>(colour));
        return page != nullptr;
    };
}

class JudgeSettingDlgTest : public dialog_test::DialogTest {};

}  // namespace

TEST_F(JudgeSettingDlgTest, AfterOkTheGettersGiveThePickedColoursAndTexts) {
    // Scripts are kept by dialog id, so the palette's can be set up before the sheet's although it
    // opens later, from the click on 1505. This cell gives the RGB(255, 0, 0) expected below.
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 4);
    op.onDialog(kSheetCaption)
        .click(1505)  // the fail value background, from the palette
        .call("1503", ReportColour(1503, RGB(1, 2, 3)))
        .call("1502", ReportColour(1502, RGB(4, 5, 6)))
        .call("1504", ReportColour(1504, RGB(7, 8, 9)))
        .call("1507", ReportColour(1507, RGB(10, 11, 12)))
        .call("1508", ReportColour(1508, RGB(13, 14, 15)))
        .call("1510", ReportColour(1510, RGB(16, 17, 18)))
        .call("1511", ReportColour(1511, RGB(19, 20, 21)))
        .call("not a well", ReportColour(1506, RGB(99, 99, 99)))
        .call("an unknown id", ReportColour(4711, RGB(99, 99, 99)))
        .setText(1506, "OK")
        .setText(1509, "")
        .click(IDOK);
    JudgeValues values = kDefaults;

    EXPECT_EQ(RunSheet(values), IDOK);

    // Every value differs from its default, and RGB(99, 99, 99) appears nowhere: the reports for
    // the text control 1506 and the unknown 4711 must have no effect.
    const JudgeValues expected = {RGB(4, 5, 6),    RGB(1, 2, 3),    RGB(7, 8, 9), RGB(255, 0, 0),   "OK",
                                  RGB(10, 11, 12), RGB(13, 14, 15), "",           RGB(16, 17, 18), RGB(19, 20, 21)};
    EXPECT_TRUE(values == expected);
    EXPECT_STREQ(values.passCaption, "OK");
    EXPECT_EQ(values.failValueBack, RGB(255, 0, 0));
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(JudgeSettingDlgTest, CancelAfterPickingColoursChangesNothing) {
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 4);
    // One colour is changed through the palette, one by message, and a text is typed, so Cancel
    // has to discard all three kinds of change.
    op.onDialog(kSheetCaption)
        .call("the texts are shown", [](HWND sheet) {
            return ControlText(PageOf(sheet), 1506) == "Pass" && ControlText(PageOf(sheet), 1509) == "Fail";
        })
        .click(1502)
        .call("1511", ReportColour(1511, RGB(19, 20, 21)))
        .setText(1506, "Good")
        .click(IDCANCEL);
    JudgeValues values = kDefaults;

    EXPECT_EQ(RunSheet(values), IDCANCEL);

    EXPECT_TRUE(values == kDefaults);
    EXPECT_TRUE(op.problems().empty());
}
