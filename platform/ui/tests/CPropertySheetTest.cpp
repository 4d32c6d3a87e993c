// Property sheets: pages made as they are shown, leaving a page checks its data, OK applies every page
// made, Apply follows the pages' modified flags, Cancel resets them.

#include <gtest/gtest.h>

#include "mfc/CButton.h"
#include "mfc/CDataExchange.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CPropertySheet.h"
#include "mfc/CTreeCtrl.h"
#include "ui/ScriptedOperator.h"

namespace {

// The tests queue an operator's steps first and then call DoModal, which returns only once a step
// has closed the sheet. One page class writes down its activation, apply and reset calls as text;
// the other counts its applies and limits its number. The sheet gets the pages by address, so the
// checks after DoModal read the same objects the steps worked on. Every test ends by requiring the
// operator's problems() to be empty.
constexpr UINT kSheetCaption = 0;  // a sheet captioned by text is known to the operator as 0
constexpr UINT kGeneralPage = 600;
constexpr int kPageNameEdit = 601;
constexpr int kBeepCheck = 602;
constexpr UINT kLimitsPage = 610;
constexpr int kLimitEdit = 611;
// This control and the next belong to the sheet itself, not to a page: applyEnabled looks kApply
// up as a child of the sheet's window.
constexpr int kSheetTabs = 0x3020;
constexpr int kApply = 0x3021;

class CGeneralPage : public CPropertyPage {
public:
    CGeneralPage() : CPropertyPage(kGeneralPage) {}
    CString m_name = "Lamp";
    int m_beep = 0;
    std::vector<std::string> m_events;

    // Written down before the base runs, so the entry stands whatever the base answers.
    BOOL OnSetActive() override {
        m_events.push_back("set active");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnApply() override {
        m_events.push_back("apply");
        return CPropertyPage::OnApply();
    }
    // Puts no member back, so a name applied earlier is still there after Cancel.
    void OnReset() override { m_events.push_back("reset"); }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kPageNameEdit, m_name);
        DDX_Check(pDX, kBeepCheck, m_beep);
    }
    BOOL OnInitDialog() override {
        // Loading the name changes the edit too; only the person's changes count.
        m_loading = true;
        // The base fills the controls through DoDataExchange, and setting the edit's text sends
        // EN_CHANGE before this call returns. Without the flag around it Apply would be on as soon
        // as the sheet opens.
        const BOOL result = CPropertyPage::OnInitDialog();
        m_loading = false;
        return result;
    }
    // The only path to SetModified here: the check box has no handler, so ticking it alone does
    // not mark the page.
    void OnNameChange() {
        if (!m_loading) SetModified(TRUE);
    }
    bool m_loading = false;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGeneralPage, CPropertyPage)
    ON_EN_CHANGE(kPageNameEdit, OnNameChange)
END_MESSAGE_MAP()

class CLimitsPage : public CPropertyPage {
public:
    CLimitsPage() : CPropertyPage(kLimitsPage) {}
    int m_limit = 10;
    int m_applied = 0;

    BOOL OnApply() override {
        ++m_applied;
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kLimitEdit, m_limit);
        // Has to follow the DDX call of the same edit, because a failed check points the person to
        // the control exchanged last. 150 fails here, 15 passes.
        DDV_MinMaxInt(pDX, m_limit, 1, 99);
    }
};

// Has the form of a call step, so a script can pass it by name or negate it in a lambda.
bool applyEnabled(HWND sheet) { return IsWindowEnabled(GetDlgItem(sheet, kApply)) != FALSE; }

}  // namespace

TEST(PropertySheetTest, OkAppliesThePagesMadeAndALimitKeepsItsPage) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    CGeneralPage general;
    CLimitsPage limits;
    CPropertySheet sheet("Options");
    // The order of the AddPage calls gives the indexes: general is 0, limits is 1.
    sheet.AddPage(&general);
    sheet.AddPage(&limits);
    op.onDialog(kSheetCaption)
        .call("apply is off at first", [](HWND s) { return !applyEnabled(s); })
        .setText(kPageNameEdit, "Daylight")
        .call("a change offers apply", applyEnabled)
        .tick(kBeepCheck)
        .selectText(kSheetTabs, "Limits")
        .setText(kLimitEdit, "150")
        .selectText(kSheetTabs, "General")  // refused: the limit is out of range
        .call("the limits page stays", [&](HWND) { return sheet.GetActiveIndex() == 1; })
        .setText(kLimitEdit, "15")
        .click(IDOK);

    EXPECT_EQ(sheet.DoModal(), IDOK);

    EXPECT_EQ(general.m_name, "Daylight");
    EXPECT_EQ(general.m_beep, 1);
    EXPECT_EQ(limits.m_limit, 15);
    // Once, although leaving the page was tried and refused before: that attempt ended at the
    // range check and never reached OnApply.
    EXPECT_EQ(limits.m_applied, 1);
    // A single activation, since the way back to this page was refused; OK applied it while the
    // limits page was showing.
    EXPECT_EQ(general.m_events, (std::vector<std::string>{"set active", "apply"}));
    EXPECT_EQ(op.messageBoxTexts(), (std::vector<std::string>{"Type a whole number from 1 to 99."}));
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST(PropertySheetTest, ApplyKeepsTheSheetOpenAndCancelResetsThePages) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    CGeneralPage general;
    CLimitsPage limits;
    CPropertySheet sheet("Options");
    sheet.AddPage(&general);
    sheet.AddPage(&limits);
    op.onDialog(kSheetCaption)
        .setText(kPageNameEdit, "Dusk")
        .click(kApply)
        .call("apply is off again", [](HWND s) { return !applyEnabled(s); })
        .click(IDCANCEL);

    EXPECT_EQ(sheet.DoModal(), IDCANCEL);

    EXPECT_EQ(general.m_name, "Dusk");
    // The limits page was never shown, so it was neither applied nor reset.
    EXPECT_EQ(limits.m_applied, 0);
    // Apply leaves the page made and the sheet open, so the later Cancel still reaches it with a
    // reset.
    EXPECT_EQ(general.m_events, (std::vector<std::string>{"set active", "apply", "reset"}));
    EXPECT_TRUE(op.problems().empty());
}

TEST(PropertySheetTest, StartPageIsShownFirst) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    CGeneralPage general;
    CLimitsPage limits;
    // The last argument is the start page's index, given before the pages are added; 1 is the
    // limits page.
    CPropertySheet sheet("Options", nullptr, 1);
    sheet.AddPage(&general);
    sheet.AddPage(&limits);
    op.onDialog(kSheetCaption)
        .call("the limits page is active and the general page not made", [&](HWND) {
            return sheet.GetActivePage() == &limits && general.m_hWnd == nullptr;
        })
        .click(IDOK);

    EXPECT_EQ(sheet.DoModal(), IDOK);
    // OK passes over a page that has no window, so not even an apply is written down.
    EXPECT_TRUE(general.m_events.empty());
    EXPECT_TRUE(op.problems().empty());
}
