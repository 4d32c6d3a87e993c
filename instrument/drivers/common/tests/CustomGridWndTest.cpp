// The drivers' grid window: its number check, and a refused cell that keeps the operator in it silently.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCustomGridWnd.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr UINT kDialog = 30101;
constexpr int kGrid = 30102;

class CGridDlg : public CDialog {
public:
    CGridDlg() : CDialog(kDialog) {}

    CCustomGridWnd m_grid;
    std::vector<std::pair<WPARAM, LPARAM>> m_edited;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_grid.SubclassDlgItem(kGrid, this);
        m_grid.Initialize();
        m_grid.SetRowCount(3);
        m_grid.SetColCount(2);
        return TRUE;
    }
    LRESULT OnEdited(WPARAM row, LPARAM col) {
        m_edited.emplace_back(row, col);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGridDlg, CDialog)
    ON_MESSAGE(CCustomGridWnd::WM_CELL_EDITED, OnEdited)
END_MESSAGE_MAP()

ui::DialogScript::Action currentCellIs(ROWCOL row, ROWCOL col, bool& seen) {
    return [row, col, &seen](HWND dialog) {
        auto* grid = static_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, kGrid)));
        ROWCOL r = 0;
        ROWCOL c = 0;
        seen = grid && grid->GetCurrentCell(r, c) && r == row && c == col;
        return true;
    };
}

}  // namespace

TEST(CustomGridWnd, NumberCheck) {
    struct Case {
        const char* locale;
        const char* text;
        bool valid;
    };
    // The examples of the grid's number rule, with the point and with the comma as the user's separator.
    const std::vector<Case> cases = {
        {"C", "12.5", true},   {"C", "0.001", true},  {"C", "1.5e-3", true},  {"C", "2E+5", true},
        {"C", "-2e5", true},   {"C", "1e5", true},    {"C", "", true},        {"C", "-12.5", false},
        {"C", "-1.5e-3", false}, {"C", "1.2.3", false}, {"C", "1e2.5", false}, {"C", "1e5-", false},
        {"C", "12,5", false},  {"C", "12a", false},   {"C", "-5", false},     {"C", "-5e0", true},
        {"de_DE.UTF-8", "12,5", true}, {"de_DE.UTF-8", "12.5", false}, {"de_DE.UTF-8", "3,5", true},
    };
    const char* saved = getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\"");
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(CCustomGridWnd::IsValidNumber(c.text) != FALSE, c.valid);
    }
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

class CustomGridWndTest : public testing::Test {
protected:
    void SetUp() override { AfxClearMessageBoxRecords(); }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

TEST_F(CustomGridWndTest, ACellWithTwoSeparatorsStaysCurrentWithoutAMessage) {
    bool stayed = false;
    bool moved = false;
    m_operator.onDialog(kDialog)
        .typeInCell(kGrid, 2, 2, "1.2.3")
        .clickCell(kGrid, 3, 2)
        .call("the cell stays current", currentCellIs(2, 2, stayed))
        .pressKey(VK_BACK)
        .pressKey(VK_BACK)
        .clickCell(kGrid, 3, 2)
        .call("the mended cell is left", currentCellIs(3, 2, moved))
        .click(IDCANCEL);
    CGridDlg dialog;

    dialog.DoModal();

    EXPECT_TRUE(stayed);
    EXPECT_TRUE(moved);
    // The edit of a column past 1 ended once: offered to the dialog with its row and column.
    EXPECT_EQ(dialog.m_edited, (std::vector<std::pair<WPARAM, LPARAM>>{{2, 2}}));
    EXPECT_TRUE(m_operator.messageBoxTexts().empty());
    EXPECT_TRUE(m_operator.problems().empty());
}
