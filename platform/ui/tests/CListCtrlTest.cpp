// The list controls of a dialog with the person's clicks: list view with check boxes, up-down with its buddy,
// a sorted list box, tabs.

#include <gtest/gtest.h>

#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "mfc/CListCtrl.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/CTreeCtrl.h"
#include "ui/ScriptedOperator.h"

namespace {

constexpr UINT kChoicesDialog = 500;
constexpr int kList = 501;
constexpr int kSpin = 502;
constexpr int kChoiceCountEdit = 503;
constexpr int kNames = 504;
constexpr int kChoiceTabs = 505;

// The handlers log what happens while the window is open and OnOK reads the list's final state, so
// the test can check these members after DoModal returns.
class CChoicesDlg : public CDialog {
public:
    CChoicesDlg() : CDialog(kChoicesDialog) {}

    CListCtrl m_list;
    CSpinButtonCtrl m_spin;
    // Seeds both the edit box, through DDX_Text, and the spin's position, so the two start out in
    // agreement.
    int m_count = 5;
    CString m_name;
    std::vector<std::string> m_events;
    std::vector<int> m_checked;
    int m_selected = -1;
    // The deltas the dialog let the spin make: it refuses to go below 3.
    std::vector<int> m_deltas;

protected:
    BOOL OnInitDialog() override {
        // The base call runs DoDataExchange, which attaches m_list and m_spin to their windows;
        // using either before it would act on a control without a window.
        CDialog::OnInitDialog();
        m_list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
        m_list.InsertColumn(1, "x", LVCFMT_RIGHT, 50);
        for (int i = 0; i < 3; ++i) {
            const char* names[] = {"Red", "Green", "Blue"};
            const int at = m_list.InsertItem(i, names[i]);
            m_list.SetItemText(at, 1, std::to_string(i * 10).c_str());
            // The row's data differs from its index, so OnOK reports rows 0 and 2 as 100 and 102.
            m_list.SetItemData(at, static_cast<DWORD_PTR>(100 + i));
        }
        m_spin.SetBuddy(GetDlgItem(kChoiceCountEdit));
        // The range reaches below 3, so a step from 3 to 2 is stopped by OnDeltaPos and not by the
        // control's own limit.
        m_spin.SetRange32(1, 9);
        m_spin.SetPos32(m_count);
        static_cast<CTabCtrl*>(GetDlgItem(kChoiceTabs))->InsertItem(0, "Sample");
        static_cast<CTabCtrl*>(GetDlgItem(kChoiceTabs))->InsertItem(1, "Target");
        // Drops anything logged while the controls were being filled, leaving only the person's
        // actions.
        m_events.clear();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kList, m_list);
        DDX_Control(pDX, kSpin, m_spin);
        DDX_Text(pDX, kChoiceCountEdit, m_count);
        DDX_LBString(pDX, kNames, m_name);
    }
    // The list is read before the base call, which copies the fields back through DoDataExchange
    // and ends the dialog.
    void OnOK() override {
        for (int i = 0; i < m_list.GetItemCount(); ++i) {
            if (m_list.GetCheck(i)) m_checked.push_back(static_cast<int>(m_list.GetItemData(i)));
        }
        POSITION pos = m_list.GetFirstSelectedItemPosition();
        m_selected = pos ? m_list.GetNextSelectedItem(pos) : -1;
        CDialog::OnOK();
    }
    void OnItemChanged(NMHDR* header, LRESULT*) {
        const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
        // A ticked box also arrives as an item change, but with the selection bit the same before
        // and after; the XOR keeps such changes out of the log.
        if ((change->uNewState ^ change->uOldState) & LVIS_SELECTED) {
            m_events.push_back("item " + std::to_string(change->iItem) + ((change->uNewState & LVIS_SELECTED) ? " selected" : " left"));
        }
    }
    // A nonzero result refuses the step. At position 3 a delta of -1 gives 2, which is below 3, so
    // it is refused and not recorded.
    void OnDeltaPos(NMHDR* header, LRESULT* result) {
        const auto* delta = reinterpret_cast<NMUPDOWN*>(header);
        *result = delta->iPos + delta->iDelta < 3;
        if (!*result) m_deltas.push_back(delta->iDelta);
    }
    void OnNameChange() { m_events.push_back("name chosen"); }
    void OnTabChange(NMHDR*, LRESULT*) { m_events.push_back("tab " + std::to_string(static_cast<CTabCtrl*>(GetDlgItem(kChoiceTabs))->GetCurSel())); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CChoicesDlg, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, kList, OnItemChanged)
    ON_NOTIFY(UDN_DELTAPOS, kSpin, OnDeltaPos)
    ON_LBN_SELCHANGE(kNames, OnNameChange)
    ON_NOTIFY(TCN_SELCHANGE, kChoiceTabs, OnTabChange)
END_MESSAGE_MAP()

}  // namespace

TEST(ListControlsTest, PersonChecksSelectsSpinsAndChooses) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    op.onDialog(kChoicesDialog)
        .tickItem(kList, 0)
        .tickItem(kList, 2)
        .select(kList, 1)
        .select(kList, 2)
        .spin(kSpin, -4)  // 5, 4, 3, then refused twice
        .spin(kSpin, 1)
        .call("the buddy shows the position", [](HWND d) {
            char text[8] = {};
            GetDlgItemText(d, kChoiceCountEdit, text, sizeof text);
            return std::string(text) == "4";
        })
        .selectText(kNames, "gamma")
        .select(kChoiceTabs, 1)
        .click(IDOK);
    CChoicesDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_checked, (std::vector<int>{100, 102}));
    EXPECT_EQ(dialog.m_selected, 2);
    // Only the accepted steps appear: two down from 5 to 3, then one up to 4.
    EXPECT_EQ(dialog.m_deltas, (std::vector<int>{-1, -1, 1}));
    EXPECT_EQ(dialog.m_count, 4);
    EXPECT_EQ(dialog.m_name, "Gamma");
    // Moving the selection logs the row left before the row gained, and the two ticks leave no
    // entry.
    EXPECT_EQ(dialog.m_events, (std::vector<std::string>{"item 1 selected", "item 1 left", "item 2 selected", "name chosen", "tab 1"}));
    EXPECT_TRUE(op.problems().empty());
}
