// The drivers' grid window: its number check, and a refused cell that keeps the operator in it silently.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCustomGridWnd.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"

namespace {

// Drives a 3 by 3 grid inside a real modal dialog and checks which cell stays current, what the
// operator is told and which edits reach the parent. The tests first build a script on the
// operator for this dialog id, then call DoModal, which runs until the script clicks IDCANCEL.
// What a step sees while the window lives is passed out through captured references, while the
// notices collected in the dialog object are read after it has closed. The number rule itself is
// tested without any window.
constexpr UINT kDialog = 30101;
constexpr int kGrid = 30102;

class CGridDlg : public CDialog {
public:
    // The form goes straight to the grid; a test that passes none gets the drivers' form.
    explicit CGridDlg(ControlForm form = ControlForm::Driver) : CDialog(kDialog), m_grid(form) {}

    CCustomGridWnd m_grid;
    // Row and column of each WM_CELL_EDITED in order of arrival; it belongs to the dialog object,
    // so it can still be read after the window is gone.
    std::vector<std::pair<WPARAM, LPARAM>> m_edited;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The control's window exists by the time of OnInitDialog, so the member can attach to it
        // here; setting it up and sizing it come after that.
        m_grid.SubclassDlgItem(kGrid, this);
        m_grid.Initialize();
        m_grid.SetRowCount(3);
        m_grid.SetColCount(3);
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
    // The row and column are copied, but seen is a reference, so the caller's flag must outlive
    // DoModal. The step returns true whatever it finds, which leaves the verdict to the EXPECT
    // after the dialog.
    return [row, col, &seen](HWND dialog) {
        // FromHandlePermanent gives only an object already attached to the window; without one the
        // pointer is null and seen becomes false.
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
    // The value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    const char* saved = getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\"");
        // The check has to follow the environment at each call: "12,5" is refused under "C" and
        // must be accepted a few cases later under "de_DE.UTF-8", in the same process.
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(CCustomGridWnd::IsValidNumber(c.text) != FALSE, c.valid);
    }
    // A variable that was not set is removed again rather than left as an empty one, so later
    // tests in this process see the environment they started with.
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

class CustomGridWndTest : public testing::Test {
protected:
    void SetUp() override { AfxClearMessageBoxRecords(); }

    ui::ScriptedOperator m_operator;
    // Declared after the operator because it takes a reference to it, and so it is also destroyed
    // first.
    ui::ScopedOperator m_installed{m_operator};
};

TEST_F(CustomGridWndTest, ACellWithTwoSeparatorsStaysCurrentWithoutAMessage) {
    bool stayed = false;
    bool moved = false;
    // "1.2.3" keeps the first click from leaving cell (2, 2). Two Backspaces shorten it to "1.2",
    // and the same click on (3, 2) then succeeds.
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

TEST_F(CustomGridWndTest, OnlyTheApplicationsFormSaysWhyACellIsNotLeft) {
    for (const ControlForm form : {ControlForm::Application, ControlForm::Driver}) {
        const bool application = form == ControlForm::Application;
        SCOPED_TRACE(application ? "application" : "drivers");
        // A new operator for each form, so that the message texts compared below come from this
        // pass alone.
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        bool stayed = false;
        bool stayedAgain = false;
        op.onDialog(kDialog)
            .typeInCell(kGrid, 1, 1, "12a")
            .clickCell(kGrid, 2, 1)
            .call("the cell stays current", currentCellIs(1, 1, stayed))
            .clickCell(kGrid, 3, 1)
            .call("and stays on the next try", currentCellIs(1, 1, stayedAgain))
            .click(IDCANCEL);
        CGridDlg dialog(form);

        dialog.DoModal();

        EXPECT_TRUE(stayed);
        EXPECT_TRUE(stayedAgain);
        // Each attempt to leave checks the text again.
        const std::vector<std::string> said =
            application ? std::vector<std::string>{"Not a number.", "Not a number."} : std::vector<std::string>{};
        // Two clicks try to leave the cell, so the application's form gives the message twice and
        // the drivers' form gives none.
        EXPECT_EQ(op.messageBoxTexts(), said);
        EXPECT_TRUE(op.problems().empty());
    }
}

TEST_F(CustomGridWndTest, TabGivesTheFocusToTheDialog) {
    HWND focus = nullptr;
    HWND dialogWindow = nullptr;
    ROWCOL row = 0;
    ROWCOL col = 0;
    CGridDlg dialog;
    m_operator.onDialog(kDialog)
        .clickCell(kGrid, 2, 1)
        .pressKey(VK_TAB)
        .call("where the focus is",
              [&](HWND d) {
                  // Read from within the script, because after DoModal has returned the dialog
                  // window no longer exists to hold the focus.
                  focus = GetFocus();
                  dialogWindow = d;
                  dialog.m_grid.GetCurrentCell(row, col);
                  return true;
              })
        .click(IDCANCEL);

    dialog.DoModal();

    EXPECT_EQ(focus, dialogWindow);
    // The grid did not take the key as a move to the next cell.
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(ROWCOL{2}, ROWCOL{1}));
}

TEST_F(CustomGridWndTest, TheEndOfAnEditIsOfferedToTheParentFromColumnTwoOn) {
    struct Case {
        ROWCOL col;
        std::vector<std::pair<WPARAM, LPARAM>> offered;
    };
    // An edit in column 1 ends without a notice; one in column 2 or 3 gives a single notice with
    // row 3 and that column.
    const std::vector<Case> cases = {{1, {}}, {2, {{3, 2}}}, {3, {{3, 3}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // Clicking (1, 1) changes the row in every case, so the edit ends by leaving the cell even
        // when it was made in column 1.
        op.onDialog(kDialog).typeInCell(kGrid, 3, static_cast<DWORD>(c.col), "7").clickCell(kGrid, 1, 1).click(IDCANCEL);
        CGridDlg dialog;

        dialog.DoModal();

        // The value is checked for column 1 too: no notice is sent there, yet the typed text is
        // kept.
        EXPECT_EQ(dialog.m_grid.GetValueRowCol(3, c.col).str(), "7");
        EXPECT_EQ(dialog.m_edited, c.offered);
    }
}
