// A grid placed in a dialog as a "GXWND" control: subclassed and set up by the dialog, typed into by the
// operator, its hooks reached in shown coordinates.

#include <gtest/gtest.h>

#include <vector>

#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "grid/CellText.h"
#include "mfc/CDialog.h"
#include "ui/ScriptedOperator.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

namespace {

// The script and the dialog meet through these ids: 700 goes to both onDialog and the CDialog
// constructor, 701 to both SubclassDlgItem and the cell steps.
constexpr UINT kReferenceDialog = 700;
constexpr int kGridControl = 701;

// Keeps the operator in a cell whose text is not a number; Tab leaves the grid for the dialog.
class ReferenceGrid : public CGXGridWnd {
public:
    std::vector<std::pair<int, BOOL>> scrollBars;
    int sysKeys = 0;

    // Judges the text in the active control, not the stored value. "2.5x" does not parse and is
    // refused before the base class is asked; an empty text, or no active control, leaves the
    // decision to the base class.
    BOOL ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) override {
        CString text;
        if (CGXControl* control = GetCurrentCellControl(); control && control->IsActive()) control->GetCurrentText(text);
        if (!text.IsEmpty() && !grid::parseStoredNumber(text.view())) return FALSE;
        return CGXGridWnd::ValidateCurrentCell(nRow, nCol);
    }
    BOOL HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        if (nChar == VK_TAB) {
            GetParent()->SetFocus();
            return TRUE;
        }
        return CGXGridWnd::HandleGridKey(nChar, nRepCnt, nFlags);
    }
    BOOL OnSysKeyDown(UINT, UINT, UINT) override {
        ++sysKeys;
        return TRUE;
    }
    // Notes the request and still carries it out, so that a test can check the window's style as
    // well as the calls.
    BOOL ShowGridScrollBar(int nBar, BOOL bShow) override {
        scrollBars.emplace_back(nBar, bShow);
        return ::ShowScrollBar(m_hWnd, nBar, bShow);
    }
};

class ReferenceDlg : public CDialog {
public:
    ReferenceDlg() : CDialog(kReferenceDialog) {}

    ReferenceGrid m_grid;
    CString m_stored;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_grid.SubclassDlgItem(kGridControl, this);
        m_grid.Initialize();
        m_grid.SetRowCount(3);
        m_grid.SetColCount(1);
        m_grid.SetValueRange(CGXRange(0, 1), "Value");
        return TRUE;
    }
    // A refused text keeps the dialog open. The value is copied before the base class ends the
    // dialog, because the test reads it after DoModal has returned.
    void OnOK() override {
        if (!m_grid.TransferCurrentCell()) return;
        m_stored = m_grid.GetValueRowCol(2, 1);
        CDialog::OnOK();
    }
};

class GridDialogTest : public testing::Test {
protected:
    ui::ScriptedOperator m_operator;
    // Must stay declared after m_operator: it is built from it, and so is also destroyed before
    // it.
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(GridDialogTest, OperatorTypesIntoTheGridOfADialog) {
    // The script has to stand before DoModal, which does not return until the dialog ends.
    // Backspace turns "2.5x" into "2.5", so the second click on row 3 is let through.
    m_operator.onDialog(kReferenceDialog)
        .typeInCell(kGridControl, 2, 1, "2.5x")
        .clickCell(kGridControl, 3, 1)  // refused: the cell stays current
        .call("the grid keeps the refused text",
              [](HWND dialog) {
                  auto* grid = static_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, kGridControl)));
                  ROWCOL row = 0;
                  ROWCOL col = 0;
                  return grid && grid->GetCurrentCell(row, col) && row == 2 && grid->IsActiveCurrentCell();
              })
        .pressKey(VK_BACK)
        .clickCell(kGridControl, 3, 1)
        .click(IDOK);
    ReferenceDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_stored, "2.5");
    EXPECT_TRUE(m_operator.problems().empty()) << m_operator.problems().front();
}

TEST(GridHooks, ScrollBarsFollowTheRowsAndKeysReachTheirHooks) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    ReferenceGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &host, 5));
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetRowCount(100);
    // Two rows and two columns fit, so both bars are off; 100 rows turn on the vertical one, and
    // the horizontal one is not reported again.
    const std::vector<std::pair<int, BOOL>> expected = {{SB_VERT, FALSE}, {SB_HORZ, FALSE}, {SB_VERT, TRUE}};
    EXPECT_EQ(grid.scrollBars, expected);
    EXPECT_TRUE(grid.GetStyle() & WS_VSCROLL);
    // Held back, a change neither redraws nor decides the bars; released, one redraw does both.
    const int redraws = grid.m_nRedraws;
    grid.LockUpdate(TRUE);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.m_nRedraws, redraws);
    grid.LockUpdate(FALSE);
    grid.Redraw();
    EXPECT_EQ(grid.m_nRedraws, redraws + 1);
    EXPECT_EQ(grid.scrollBars.back(), (std::pair<int, BOOL>{SB_VERT, FALSE}));
    // VK_F1 + 3 is VK_F4. The message is sent straight to the grid, so the focus plays no part.
    grid.SendMessage(WM_SYSKEYDOWN, VK_F1 + 3, 0);
    EXPECT_EQ(grid.sysKeys, 1);
    host.DestroyWindow();
}
