// The formula edit, worked by the scripted operator over a formula that holds a double-byte item name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFormulaEditCtrl.h"
#include "EditSteps.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace formula_edit_ctrl_test_file {

namespace {

// The ids tie the template, the subclassing in OnInitDialog, the message map and the scripted
// steps together, so a change here reaches all four.
constexpr UINT kDialog = 39451;
constexpr int kFormula = 39452;
constexpr int kInsertToken = 39453;

// The edit stands first among the tab stops, so it is the control that receives the focus when the
// dialog opens.
const DialogItemTemplate kItems[] = {
    {"Edit", kFormula, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 7, 7, 160, 12},
    {"Button", kInsertToken, "Insert", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 7, 25, 50, 14},
    {"Button", IDOK, "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 63, 25, 50, 14},
    {"Button", IDCANCEL, "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 117, 25, 50, 14},
};
const DialogTemplate kDialogs[] = {
    {kDialog, "Formula", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 174, 46, "MS Sans Serif", 8,
     kItems, sizeof kItems / sizeof kItems[0]},
};
// CFormulaDlg passes only the id to CDialog, so the template has to be known before DoModal. An
// object at namespace scope is constructed before the tests run.
const DialogTemplateRegistration kRegistration(kDialogs, sizeof kDialogs / sizeof kDialogs[0]);

// "[明度$0]" in code page 932 (`printf '明度' | iconv -f UTF-8 -t CP932` gives 96 BE 93 78):
// "[" 0, 明 1..2, 度 3..4, "$0]" 5..7.
const std::string kFormulaText = "[\x96\xBE\x93\x78$0]";

// The item selection dialog's way with the formula: the whole text replaced, a token inserted at the caret.
class CFormulaDlg : public CDialog {
public:
    CFormulaDlg() : CDialog(kDialog) {}

    // Public because the test reads the selection straight from the control while the dialog is
    // still open.
    CFormulaEditCtrl m_formula;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The control has to be attached to its window before the calls below can work on the
        // edit's text.
        m_formula.SubclassDlgItem(kFormula, this);
        m_formula.DeleteChars(0, 0);
        m_formula.InsertText(CString(kFormulaText), 0);
        m_formula.RefreshWindowText();
        m_formula.SetSelection(0, 0);
        // TRUE leaves the initial focus to the dialog manager, which selects the edit's whole
        // text, so the empty selection set above does not last.
        return TRUE;
    }
    void OnInsertToken() {
        CString token;
        token.Format("[%s$0]", "L");
        int start = 0;
        int end = 0;
        m_formula.GetSelection(start, end);
        // A selection is removed first and the token goes in where DeleteChars says the gap is.
        // With 1..5 selected, the name goes, start becomes 1, and the five bytes of "[L$0]" put
        // the caret at 6.
        if (start != end) {
            start = m_formula.DeleteChars(end, start);
            m_formula.RefreshWindowText();
            m_formula.SetSelection(start, start);
        }
        m_formula.InsertText(token, start);
        m_formula.RefreshWindowText();
        m_formula.SetSelection(start + m_formula.GetTextLength(token), start + m_formula.GetTextLength(token));
        // The click moved the focus to the button; this gives it back to the formula.
        m_formula.SetFocus();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormulaDlg, CDialog)
    ON_BN_CLICKED(kInsertToken, OnInsertToken)
END_MESSAGE_MAP()

using namespace edit_steps;

}  // namespace

TEST(FormulaEditCtrl, EditsWholeCharactersOfADoubleByteItemName) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string formula;
        // Counted in bytes, so a double-byte character adds 2.
        int caret;  // -1: where the dialog puts it is the dialog's business
    };
    // Offsets follow the layout at kFormulaText, eight bytes in all. Two presses of Right go 0, 1,
    // 3, so "+" lands at 3 and leaves the caret at 4; nine presses stop at the end, 8. The literal
    // "\x96\xBE" "a" is split because "a" is a hex digit and would otherwise be read as part of
    // the escape.
    const std::vector<Case> cases = {
        {"Right steps over each double-byte character in one press", {key(VK_RIGHT, 2), type("+")},
         "[\x96\xBE+\x93\x78$0]", 4},
        {"Backspace after the name removes its last character whole", {key(VK_RIGHT, 3), key(VK_BACK)},
         "[\x96\xBE$0]", 3},
        {"Delete removes the character at the caret whole", {key(VK_RIGHT), key(VK_DELETE)}, "[\x93\x78$0]", 1},
        {"Left steps back over a whole character", {key(VK_RIGHT, 3), key(VK_LEFT), type("+")},
         "[\x96\xBE+\x93\x78$0]", 4},
        {"Backspace at 0 changes nothing", {key(VK_BACK)}, kFormulaText, 0},
        {"Delete at the end changes nothing", {key(VK_RIGHT, 9), key(VK_DELETE)}, kFormulaText, 8},
        {"a typed double-byte character does not enter", {type("\x96\xBE" "a")}, "a" + kFormulaText, 1},
        {"typing over a one-character selection replaces it", {select(6, 7), type("1")}, "[\x96\xBE\x93\x78$1]", 7},
        {"a token inserted inside a double-byte character lands before it", {select(2, 2), button(kInsertToken)},
         "[[L$0]\x96\xBE\x93\x78$0]", -1},
        {"a token over a selection replaces it", {select(1, 5), button(kInsertToken)}, "[[L$0]$0]", 6},
        {"keys with Control held do nothing",
         {key(VK_RIGHT), act(Step::HoldControl), key(VK_DELETE), key(VK_RIGHT), act(Step::ReleaseControl), type("+")},
         "[+\x96\xBE\x93\x78$0]", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own operator and dialog, so neither steps nor recorded problems carry
        // over.
        ui::ScriptedOperator person;
        ui::ScopedOperator installed{person};
        auto& script = person.onDialog(kDialog);
        // The dialog opens with the whole formula selected; the person first clicks in front of it.
        std::vector<Step> steps{select(0, 0)};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        addSteps(script, kFormula, steps);
        std::string shown;
        int caret = -1;
        int caretEnd = -1;
        // Declared before the script's last steps because the lambda captures it; its window
        // exists only during DoModal.
        CFormulaDlg dialog;
        // The reading has to come before Cancel, since the edit's window is gone once the dialog
        // closes.
        script
            .call("read the formula",
                  [&](HWND hwnd) {
                      char buffer[64] = {};
                      GetDlgItemText(hwnd, kFormula, buffer, sizeof buffer);
                      shown = buffer;
                      dialog.m_formula.GetSelection(caret, caretEnd);
                      return true;
                  })
            .click(IDCANCEL);

        // The queued steps run inside this call, which returns after the script's Cancel.
        dialog.DoModal();

        EXPECT_EQ(shown, c.formula);
        // Both ends are compared, so a selection left behind fails the case as well as a misplaced
        // caret.
        if (c.caret >= 0) {
            EXPECT_EQ(caret, c.caret);
            EXPECT_EQ(caretEnd, c.caret);
        }
        EXPECT_TRUE(person.problems().empty());
    }
}

}  // namespace formula_edit_ctrl_test_file
