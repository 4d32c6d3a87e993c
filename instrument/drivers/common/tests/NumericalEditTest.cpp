// The drivers' number cell control in a grid of a dialog, worked by the scripted operator.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CCustomGridWnd.h"
#include "CNumericalEdit.h"
#include "grid/CGXRange.h"
#include "grid/CGXStyle.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "ui/GridInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr UINT kNumericalEditDialog = 30101;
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
    explicit CNumberGridDlg(ControlForm form = ControlForm::Driver) : CDialog(kNumericalEditDialog), m_form(form), m_grid(form) {}

    ControlForm m_form;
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
        m_pNumbers = new CNumericalEdit(&m_grid, &m_hWnd, 0, m_form);
        m_grid.RegisterControl(kNumberControl, m_pNumbers);
        m_grid.SetStyleRange(CGXRange(1, 1, 3, 60), CGXStyle().SetControl(kNumberControl));
        m_pNumbers->SetMessageIds(11770, 11773, 11772, 11771);
        m_pNumbers->SetCellRange(1, 2, 0.0f, 10.0f);
        m_pNumbers->SetCellRange(0, 52, 0.0f, 1000.0f);  // would share a key of row x 50 + column
        m_pNumbers->SetCellRange(1, 52, 0.0f, 1000.0f);  // as would this one and (2, 2)
        m_pNumbers->SetCellDecimals(3, 2, 2);
        m_pNumbers->SetCellRange(2, 5, 0.0f, 100000.0f);
        // Ranges whose float maximum lies below the number the cell shows for it (0.7 and 19.99 as floats
        // are 0.69999999 and 19.9899998).
        m_pNumbers->SetCellRange(3, 3, 0.001f, 0.7f);
        m_pNumbers->SetCellDecimals(3, 3, 4);
        m_pNumbers->SetCellRange(3, 4, 0.01f, 19.99f);
        m_pNumbers->SetCellDecimals(3, 4, 2);
        return TRUE;
    }
    LRESULT OnClamped(WPARAM row, LPARAM col) {
        m_notices.push_back({CNumericalEdit::WM_CELL_CLAMPED, row, col});
        return 0;
    }
    LRESULT OnOther(WPARAM row, LPARAM col) {
        m_notices.push_back({CNumericalEdit::WM_LAST_CELL_NOTICE, row, col});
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
    ON_MESSAGE(CNumericalEdit::WM_LAST_CELL_NOTICE, OnOther)
END_MESSAGE_MAP()

// Each case in both forms: the texts come from the using module either way.
template <typename Case>
std::vector<std::pair<Case, ControlForm>> cross(const std::vector<Case>& cases) {
    std::vector<std::pair<Case, ControlForm>> all;
    for (const ControlForm form : {ControlForm::Application, ControlForm::Driver})
        for (const Case& c : cases) all.emplace_back(c, form);
    return all;
}

class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) {
        const char* saved = getenv("LC_ALL");
        m_had = saved != nullptr;
        if (m_had) m_saved = saved;
        setenv("LC_ALL", name, 1);
    }
    ~ScopedLocale() {
        if (m_had)
            setenv("LC_ALL", m_saved.c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    bool m_had = false;
    std::string m_saved;
};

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
        {"own range at row 1 column 52", 1, 52, "500", "500", {}, CNumericalEdit::WM_CELL_LEFT},
        // A bound typed as the cell shows it is inside the range.
        {"the maximum 0.7000 typed", 3, 3, "0.7000", "0.7", {}, CNumericalEdit::WM_CELL_LEFT},
        {"the maximum 19.99 typed", 3, 4, "19.99", "19.99", {}, CNumericalEdit::WM_CELL_LEFT},
        {"the minimum 0.0010 typed", 3, 3, "0.0010", "0.001", {}, CNumericalEdit::WM_CELL_LEFT},
        {"beyond the maximum as shown", 3, 3, "0.7001", "0.7",
         {"Input numbers from 0.0010 to 0.7000.\nSet upper input limit on 0.7000."}, CNumericalEdit::WM_CELL_CLAMPED},
        {"a bound reached by the cell's rounding", 3, 4, "19.994", "19.99", {}, CNumericalEdit::WM_CELL_LEFT},
    };
    for (const auto& [c, form] : cross(cases)) {
        SCOPED_TRACE(std::string(c.name) + (form == ControlForm::Application ? " (application)" : " (drivers)"));
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // A click on a row's header leaves the cell for no other number cell: the notice stays for the dialog.
        op.onDialog(kNumericalEditDialog)
            .typeInCell(kGrid, static_cast<DWORD>(c.row), static_cast<DWORD>(c.col), c.typed)
            .clickCell(kGrid, 1, 0)
            .click(IDCANCEL);
        CNumberGridDlg dialog(form);

        dialog.DoModal();

        EXPECT_EQ(dialog.m_grid.GetValueRowCol(c.row, c.col).str(), c.stored);
        EXPECT_EQ(op.messageBoxTexts(), c.prompts);
        ASSERT_FALSE(dialog.m_notices.empty());
        EXPECT_EQ(dialog.m_notices.front(), (Notice{c.notice, c.row, static_cast<LPARAM>(c.col)}));
        EXPECT_TRUE(op.problems().empty());
    }
}

TEST(NumericalEdit, CharactersGoInOnlyWhereANumberCanStillBeFormed) {
    struct Case {
        const char* locale;
        const char* text;
        bool exponent;
        int position;
        int selectionEnd;
        const char* typed;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"C", "12", false, 2, 2, "-", false},      // no exponent mode: "12-" can never be a number
        {"C", "12", false, 0, 0, "-", true},       // a sign in front
        {"C", "12", true, 2, 2, "-", false},       // exponent mode: a sign only in front
        {"C", "12", true, 0, 0, "-", true},
        {"C", "1.5E", true, 4, 4, "5", false},     // the caret after the exponent letter
        {"C", "1.5E", true, 4, 4, "-", true},
        {"C", "1.5E", true, 4, 4, "+", true},
        {"C", "1.5E", true, 1, 1, "E", false},     // a second exponent letter
        {"C", "-1.5E-3", true, 4, 4, "7", true},   // just before the exponent letter
        {"C", "-1.5E-3", true, 5, 5, "7", false},  // between the letter and its sign
        {"C", "-1.5E-3", true, 0, 0, "7", false},  // before the mantissa's sign
        {"C", "-1.5E-3", true, 0, 0, "-", false},  // a third sign
        {"C", "1.5E-3", true, 0, 0, "-", true},
        {"C", "1.5E+3", true, 0, 0, "-", false},   // a number has signs of one kind only
        {"C", "1.5E3", true, 4, 4, "+", true},
        {"C", "1.5E-3", true, 4, 4, "+", false},   // the exponent has its sign already
        {"C", "1.5", false, 3, 3, ".", false},     // a separator when there is one
        {"C", "1.5", false, 1, 2, ".", true},      // over the selected separator
        {"C", "1E5", true, 1, 1, ".", true},       // before the exponent letter
        {"C", "1E5", true, 2, 2, ".", false},
        {"C", "1.5", true, 0, 0, "E", false},      // the exponent letter before the separator
        {"C", "1.5", true, 3, 3, "e", true},
        {"C", "15", false, 1, 1, "E", false},      // no exponent mode
        {"C", "15", false, 0, 0, "+", false},
        {"C", "15", false, 1, 1, "a", false},
        {"C", "15", false, -1, -1, "5", false},
        {"C", "15", false, 1, 1, ",", false},
        {"de_DE.UTF-8", "15", false, 1, 1, ",", true},
        {"de_DE.UTF-8", "15", false, 1, 1, ".", false},
        {"de_DE.UTF-8", "1,5", false, 3, 3, ",", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\" " + std::to_string(c.position) + ".." +
                     std::to_string(c.selectionEnd) + " " + c.typed);
        ScopedLocale locale(c.locale);
        CNumericalEdit edit(nullptr, nullptr, 0);
        edit.SetExponentMode(c.exponent);
        edit.SetCellText(c.text);
        edit.OnGridKeyDown(VK_RIGHT, 1, 0);  // a key pressed in the cell: the first key's freedom is over

        EXPECT_EQ(edit.IsValidChar(c.position, c.typed, FALSE, c.selectionEnd) != FALSE, c.accepted);
        EXPECT_TRUE(edit.IsAcceptableChar(c.typed) || !c.accepted);
    }
}

TEST_F(NumericalEditTest, APasteKeepsItsLeadingNumberInTheCellsDecimals) {
    struct Case {
        const char* name;
        std::string typedFirst;
        std::string stored;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"into an empty cell", "", "12", "12.00"},
        {"after a typed separator", ".", "0.12", "0.12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        CNumberGridDlg dialog(ControlForm::Application);
        auto& script = op.onDialog(kNumericalEditDialog).clickCell(kGrid, 3, 2);
        if (!c.typedFirst.empty()) script.typeInCell(kGrid, 3, 2, c.typedFirst);
        script
            .call("paste",
                  [&dialog](HWND) {
                      dialog.m_pNumbers->ReplaceSel("12a3");
                      return true;
                  })
            .clickCell(kGrid, 1, 10)
            .click(IDCANCEL);

        dialog.DoModal();

        EXPECT_EQ(dialog.m_grid.GetValueRowCol(3, 2).str(), c.stored);
        CString shown;
        dialog.m_pNumbers->GetControlText(shown, 3, 2, c.stored.c_str(), CGXStyle());
        EXPECT_EQ(shown.str(), c.shown);
        EXPECT_TRUE(op.messageBoxTexts().empty());
        EXPECT_EQ(op.problems(), std::vector<std::string>{});
    }
}

TEST_F(NumericalEditTest, UnderACommaLocaleTheCellReadsAndShowsCommas) {
    ScopedLocale locale("de_DE.UTF-8");
    m_operator.onDialog(kNumericalEditDialog).typeInCell(kGrid, 3, 2, "3,14159").clickCell(kGrid, 1, 10).click(IDCANCEL);
    CNumberGridDlg dialog;

    dialog.DoModal();

    // The grid keeps the number in its own form; the cell shows it the user's way.
    EXPECT_EQ(dialog.m_grid.GetValueRowCol(3, 2).str(), "3.14");
    CString shown;
    dialog.m_pNumbers->GetControlText(shown, 3, 2, "3.14", CGXStyle());
    EXPECT_EQ(shown.str(), "3,14");
}

TEST_F(NumericalEditTest, ShiftSelectsAndControlLeavesTheKeysToTheGrid) {
    struct Case {
        const char* name;
        UINT held;  // 0: no modifier
        std::string after;  // typed after two presses of Left
        std::string stored;
        ROWCOL currentCol;  // where the grid is before the cell is left by a click
    };
    const std::vector<Case> cases = {
        {"Left moves the caret", 0, "9", "1923", 5},
        {"Shift+Left selects", VK_SHIFT, "9", "19", 5},
        // The grid moves left twice; the characters typed there start cell (2, 3).
        {"Ctrl+Left moves the grid", VK_CONTROL, "", "123", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        ROWCOL row = 0;
        ROWCOL col = 0;
        CNumberGridDlg dialog;
        auto& script = op.onDialog(kNumericalEditDialog).typeInCell(kGrid, 2, 5, "123");
        if (c.held) script.holdKey(c.held);
        script.pressKey(VK_LEFT).pressKey(VK_LEFT);
        if (c.held) script.releaseKey(c.held);
        script
            .call("type",
                  [&](HWND) {
                      dialog.m_grid.GetCurrentCell(row, col);
                      for (char ch : c.after) SendMessage(GetFocus(), WM_CHAR, static_cast<WPARAM>(ch), 1);
                      return true;
                  })
            .clickCell(kGrid, 1, 10)
            .click(IDCANCEL);

        dialog.DoModal();

        EXPECT_EQ(col, c.currentCol);
        EXPECT_EQ(dialog.m_grid.GetValueRowCol(2, 5).str(), c.stored);
        EXPECT_TRUE(op.problems().empty());
    }
}

TEST_F(NumericalEditTest, ANewCellTakesOneWaitingNoticeOfALeftCellAway) {
    // Each case ends in cell (2, 4), typed into and left by a click on the header of row 1, whose notice
    // reaches the dialog. A notice of a left cell (47249 to 47251) still waiting when a number cell is taken
    // is stale: handled, it would make the dialog go back to a cell the grid has left. A clamp's notice is
    // not of them: the dialog takes the person back to the clamped cell.
    constexpr UINT kLeft = CNumericalEdit::WM_CELL_LEFT;
    struct Case {
        const char* name;
        bool foreignNotice;  // a notice of the range, posted by another hand just before (2, 4) is taken
        const char* typedBefore;  // typed into (2, 3) before the click on (2, 4); null: nothing
        std::vector<Notice> heard;
    };
    const std::vector<Case> cases = {
        {"a notice posted before the cell is taken", true, nullptr, {{kLeft, 2, 4}}},
        {"the notice of the cell left for it", false, "7", {{kLeft, 2, 4}}},
        {"a clamped cell's notice stays", false, "150", {{CNumericalEdit::WM_CELL_CLAMPED, 2, 3}, {kLeft, 2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        CNumberGridDlg dialog;
        auto& script = op.onDialog(kNumericalEditDialog).clickCell(kGrid, 2, 3);
        if (c.typedBefore) script.type(kGrid, c.typedBefore);
        script.call("click cell 2,4", [&c](HWND d) {
                  if (c.foreignNotice) PostMessage(d, CNumericalEdit::WM_LAST_CELL_NOTICE, 2, 3);
                  return ui::clickCell(GetDlgItem(d, kGrid), 2, 4);
              })
            .type(kGrid, "5")
            .clickCell(kGrid, 1, 0)
            .click(IDCANCEL);

        dialog.DoModal();

        EXPECT_EQ(dialog.m_notices, c.heard);
        if (c.typedBefore) {
            EXPECT_FALSE(dialog.m_grid.GetValueRowCol(2, 3).IsEmpty());
        }
        EXPECT_TRUE(op.problems().empty());
    }
}

TEST_F(NumericalEditTest, ShowingAnotherCellLeavesTheEditedCellsDecimals) {
    CNumberGridDlg dialog;
    CString edited;
    m_operator.onDialog(kNumericalEditDialog)
        .typeInCell(kGrid, 3, 2, "5")
        .call("a cell of no decimals is drawn, then a paste",
              [&](HWND) {
                  CString other;
                  dialog.m_pNumbers->GetControlText(other, 2, 3, "7", CGXStyle());
                  dialog.m_pNumbers->ReplaceSel("1a");
                  dialog.m_pNumbers->GetCurrentText(edited);
                  return other.str() == "7";
              })
        .click(IDCANCEL);

    dialog.DoModal();

    EXPECT_EQ(edited.str(), "51.00");
    EXPECT_TRUE(m_operator.problems().empty());
}
