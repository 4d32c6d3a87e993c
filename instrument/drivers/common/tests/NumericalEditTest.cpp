// The drivers' number cell control in a grid of a dialog, worked by the scripted operator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCustomGridWnd.h"
#include "CNumericalEdit.h"
#include "grid/CGXRange.h"
#include "grid/CGXStyle.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"

namespace {

constexpr UINT kDialog = 30101;
constexpr int kGrid = 30102;
constexpr WORD kNumberControl = 11099;

struct Notice {
    UINT message;
    WPARAM row;
    LPARAM col;
    bool operator==(const Notice&) const = default;
};

class CNumberGridDlg : public CDialog {
public:
    CNumberGridDlg() : CDialog(kDialog) {}

    CCustomGridWnd m_grid;
    CNumericalEdit* m_pNumbers = nullptr;
    std::vector<Notice> m_notices;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_grid.SubclassDlgItem(kGrid, this);
        m_grid.Initialize();
        m_grid.SetRowCount(3);
        m_grid.SetColCount(60);
        m_pNumbers = new CNumericalEdit(&m_grid, &m_hWnd, 0);
        m_grid.RegisterControl(kNumberControl, m_pNumbers);
        m_grid.SetStyleRange(CGXRange(1, 1, 3, 60), CGXStyle().SetControl(kNumberControl));
        m_pNumbers->SetMessageIds(11770, 11773, 11772, 11771);
        m_pNumbers->SetCellRange(1, 2, 0.0f, 10.0f);
        m_pNumbers->SetCellRange(0, 52, 0.0f, 1000.0f);  // would share a key of row x 50 + column
        m_pNumbers->SetCellDecimals(3, 2, 2);
        return TRUE;
    }
    LRESULT OnClamped(WPARAM row, LPARAM col) {
        m_notices.push_back({CNumericalEdit::WM_CELL_CLAMPED, row, col});
        return 0;
    }
    LRESULT OnLeft(WPARAM row, LPARAM col) {
        m_notices.push_back({CNumericalEdit::WM_CELL_LEFT, row, col});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNumberGridDlg, CDialog)
    ON_MESSAGE(CNumericalEdit::WM_CELL_CLAMPED, OnClamped)
    ON_MESSAGE(CNumericalEdit::WM_CELL_LEFT, OnLeft)
END_MESSAGE_MAP()

class NumericalEditTest : public testing::Test {
protected:
    void SetUp() override { AfxClearMessageBoxRecords(); }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(NumericalEditTest, LeavingACellStoresTheNearerBoundPromptsAndTellsTheDialog) {
    struct Case {
        const char* name;
        ROWCOL row;
        ROWCOL col;
        std::string typed;
        std::string stored;
        std::vector<std::string> prompts;
        UINT notice;
    };
    const std::vector<Case> cases = {
        {"a cell without settings: 0 to 100", 2, 2, "150", "100",
         {"Input numbers from 0 to 100.\nSet upper input limit on 100."}, CNumericalEdit::WM_CELL_CLAMPED},
        {"own range, apart from row 0 column 52", 1, 2, "20", "10",
         {"Input numbers from 0 to 10.\nSet upper input limit on 10."}, CNumericalEdit::WM_CELL_CLAMPED},
        {"two decimals", 3, 2, "3.14159", "3.14", {}, CNumericalEdit::WM_CELL_LEFT},
        {"letters refused", 2, 3, "4a2", "42", {}, CNumericalEdit::WM_CELL_LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        op.onDialog(kDialog)
            .typeInCell(kGrid, static_cast<DWORD>(c.row), static_cast<DWORD>(c.col), c.typed)
            .clickCell(kGrid, 1, 10)
            .click(IDCANCEL);
        CNumberGridDlg dialog;

        dialog.DoModal();

        EXPECT_EQ(dialog.m_grid.GetValueRowCol(c.row, c.col).str(), c.stored);
        EXPECT_EQ(op.messageBoxTexts(), c.prompts);
        ASSERT_FALSE(dialog.m_notices.empty());
        EXPECT_EQ(dialog.m_notices.front(), (Notice{c.notice, c.row, static_cast<LPARAM>(c.col)}));
        EXPECT_TRUE(op.problems().empty());
    }
}
