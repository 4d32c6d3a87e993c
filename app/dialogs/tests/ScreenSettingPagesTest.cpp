// The screen setting pages in the document's sheet: the wells show the opener's colours and pass picked
// colours to the getters, the checks come back, and the lists' zoom is one of 80 to 120 percent.

#include <gtest/gtest.h>

#include <string>

#include "CScreenSettingListPage.h"
#include "CScreenSettingStatusPage.h"
#include "CScreenSettingTotalPage.h"
#include "CScreenSettingViewPage.h"
#include "DialogTestSupport.h"
#include "mfc/AfxRes.h"
#include "mfc/CPropertySheet.h"
#include "ui/PersonInput.h"
#include "win32/ControlMessages.h"

namespace {

// The sheet has no template ID of its own in these tests, so its caption ID serves as the key:
// RunSheet builds the sheet with it and the scripts wait for the same number in onDialog. Both
// sides must use one value, or the script would not be matched to the sheet.
constexpr UINT kScreenSheetCaption = 12152;
constexpr UINT kSheet1Caption = 11520;
constexpr UINT kSheet2Caption = 11521;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);

// The five pages in the order the document's sheet shows them.
struct Pages {
    CScreenSettingListPage list;
    CScreenSettingViewPage sheet1{kSheet1Caption};
    CScreenSettingViewPage sheet2{kSheet2Caption};
    CScreenSettingStatusPage status;
    CScreenSettingTotalPage total;
};

// Runs the sheet modally and returns the ID of the button that closed it. The sheet is given
// pointers to the pages, so the caller's Pages object must live through the call; it also has to
// outlive it because the getters are read afterwards.
INT_PTR RunSheet(Pages& pages) {
    CPropertySheet sheet(kScreenSheetCaption);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The order of these calls fixes the tab indexes the scripts select: list 0, sheet1 1, sheet2
    // 2, status 3, total 4. Moving a call means changing the select(kTabs, n) steps too.
    sheet.AddPage(&pages.list);
    sheet.AddPage(&pages.sheet1);
    sheet.AddPage(&pages.sheet2);
    sheet.AddPage(&pages.status);
    sheet.AddPage(&pages.total);
    return sheet.DoModal();
}

// The colour a well of the visible page shows.
COLORREF WellColour(HWND sheet, int id) {
    auto* well = dynamic_cast<SECWellButton*>(CWnd::FromHandlePermanent(ui::findControl(sheet, id)));
    // RGB leaves the top byte zero, so -1 cast to COLORREF equals no colour a test expects. A
    // missing control or one of another class therefore fails the comparison instead of passing as
    // black.
    return well ? well->GetColor() : static_cast<COLORREF>(-1);
}

std::string SelectedZoom(HWND sheet) {
    const HWND combo = ui::findControl(sheet, CScreenSettingListPage::kZoomCombo);
    const auto selected = SendMessage(combo, CB_GETCURSEL, 0, 0);
    char text[32] = {};
    // CB_GETCURSEL gives CB_ERR, a negative value, when nothing is selected; the text then stays
    // empty. CB_GETLBTEXT is told no buffer size, so an entry must fit in 31 characters and the
    // terminator.
    if (selected >= 0) SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
    return text;
}

class ScreenSettingPagesTest : public dialog_test::DialogTest {};

}  // namespace

TEST_F(ScreenSettingPagesTest, TheZoomOpensOnItsEntryOrOnOneHundredPercent) {
    struct Case {
        int zoom;
        const char* selected;
        int back;
    };
    // 95 and 0 are not entries, so the list opens on 100%. OK then hands back 100, not the 95 that
    // was set: the getter follows the selected entry, even when the user has touched nothing.
    const Case cases[] = {{110, "110%", 110}, {95, "100%", 100}, {80, "80%", 80}, {120, "120%", 120}, {0, "100%", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        // A fresh operator per case keeps its script and its problems apart from those of the
        // other cases, so a failure is reported under the zoom that caused it.
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        std::string selected;
        int entries = 0;
        person.onDialog(kScreenSheetCaption)
            .call("zoom", [&](HWND sheet) {
                selected = SelectedZoom(sheet);
                entries = static_cast<int>(SendMessage(ui::findControl(sheet, CScreenSettingListPage::kZoomCombo), CB_GETCOUNT, 0, 0));
                return true;
            })
            .click(IDOK);
        Pages pages;
        pages.list.SetZoom(c.zoom);

        EXPECT_EQ(RunSheet(pages), IDOK);

        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(entries, 5);
        EXPECT_EQ(pages.list.GetZoom(), c.back);
        EXPECT_TRUE(person.problems().empty());
    }
}

TEST_F(ScreenSettingPagesTest, PickedColoursAndTicksReachTheGettersAfterOk) {
    const COLORREF listShown = RGB(10, 20, 30);
    COLORREF shownAtOpening = 0;
    COLORREF sheet2Shown = 0;
    // The palettes, in the order the wells open them.
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 4);
    // The four palette scripts are used up in turn: well 1906 takes entry 4, sheet1's 2202 entry
    // 2, sheet2's 2204 entry 7 and the status page's 2002 entry 0. A new click on a well needs its
    // palette at the matching place here.
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 2);
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 7);
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 0);
    op.onDialog(kScreenSheetCaption)
        .call("the well shows its colour", [&](HWND sheet) {
            shownAtOpening = WellColour(sheet, 1904);
            return true;
        })
        .click(1906)
        .tick(1903)
        .tick(1908)
        .selectText(CScreenSettingListPage::kZoomCombo, "90%")
        .select(kTabs, 1)
        .click(2202)
        .tick(2203)
        .select(kTabs, 2)
        .call("the second sheet's well", [&](HWND sheet) {
            sheet2Shown = WellColour(sheet, 2202);
            return true;
        })
        .click(2204)
        .select(kTabs, 3)
        .click(2002)
        .select(kTabs, 4)
        .tick(CScreenSettingTotalPage::kCheck)
        .click(IDOK);
    Pages pages;
    pages.list.SetColor1902(RGB(1, 1, 1));
    pages.list.SetColor1904(listShown);
    pages.list.SetColor1906(RGB(3, 3, 3));
    pages.list.SetColor1907(RGB(4, 4, 4));
    // This check is set beforehand and left alone by the script, while 1903 and 1908 are ticked in
    // the sheet. All three must read 1 at the end, so both ways of setting a check are covered.
    pages.list.SetCheck1905(1);
    pages.sheet2.SetColor2202(RGB(5, 5, 5));

    EXPECT_EQ(RunSheet(pages), IDOK);

    EXPECT_EQ(shownAtOpening, listShown);
    EXPECT_EQ(sheet2Shown, RGB(5, 5, 5));
    EXPECT_EQ(pages.list.GetColor1902(), RGB(1, 1, 1));
    EXPECT_EQ(pages.list.GetColor1904(), listShown);
    EXPECT_EQ(pages.list.GetColor1906(), SECWellButton::PaletteColor(4));
    EXPECT_EQ(pages.list.GetColor1907(), RGB(4, 4, 4));
    EXPECT_EQ(pages.list.GetCheck1903(), 1);
    EXPECT_EQ(pages.list.GetCheck1905(), 1);
    EXPECT_EQ(pages.list.GetCheck1908(), 1);
    EXPECT_EQ(pages.list.GetZoom(), 90);
    EXPECT_EQ(pages.sheet1.GetColor2202(), SECWellButton::PaletteColor(2));
    // This well is neither set nor clicked, so it shows the starting colour, black.
    EXPECT_EQ(pages.sheet1.GetColor2204(), RGB(0, 0, 0));
    EXPECT_EQ(pages.sheet1.GetCheck2203(), 1);
    // Both sheets are objects of one class with the same control IDs. Here sheet2 keeps its preset
    // colour and its clear check although sheet1's well 2202 was repainted and its 2203 ticked,
    // which shows that the two do not share values.
    EXPECT_EQ(pages.sheet2.GetColor2202(), RGB(5, 5, 5));
    EXPECT_EQ(pages.sheet2.GetColor2204(), SECWellButton::PaletteColor(7));
    EXPECT_EQ(pages.sheet2.GetCheck2203(), 0);
    EXPECT_EQ(pages.status.GetColor2002(), SECWellButton::PaletteColor(0));
    EXPECT_EQ(pages.total.GetCheck2103(), 1);
    EXPECT_TRUE(op.problems().empty());
}
