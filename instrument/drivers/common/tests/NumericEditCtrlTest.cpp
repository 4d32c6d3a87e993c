// The numeric dialog field of each instrument family, worked by the scripted operator in a two-field dialog.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CNumericEditCtrl.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"
#include "win32/Focus.h"
#include "win32/Locale.h"
#include "win32/VirtualKeys.h"

namespace {

// Works a numeric field through typing, keys and mouse clicks and checks the text it holds, the
// messages its parent receives and the message boxes shown. A test first queues a script for the
// dialog, then builds the dialog with a family and a range, and DoModal plays the script. Leaving
// the field by Tab triggers the range check, whose outcome depends on the family: a Varo40 field
// sends messages only, a Varo20 field also prompts and takes the focus back. The dialog records
// those messages in m_messages in order of arrival, and the tests compare them after DoModal.
constexpr UINT kDialog = 30001;
constexpr int kField = 30002;
constexpr int kNextField = 30003;

class CNumbersDlg : public CDialog {
public:
    explicit CNumbersDlg(CNumericEditCtrl::Family family) : CDialog(kDialog), m_field(family) {}

    CNumericEditCtrl m_field;
    // Message id and wParam in order of arrival, so comparing the whole vector also checks the
    // order.
    std::vector<std::pair<UINT, WPARAM>> m_messages;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The control must exist before it can be subclassed, hence here and not in the
        // constructor. The tests set range and decimals before DoModal, so those settings have to
        // outlive this step.
        m_field.SubclassDlgItem(kField, this);
        return TRUE;
    }
    LRESULT OnRefused(WPARAM wParam, LPARAM) {
        m_messages.emplace_back(CNumericEditCtrl::WM_VALUE_REFUSED, wParam);
        return 0;
    }
    LRESULT OnReported(WPARAM wParam, LPARAM) {
        m_messages.emplace_back(CNumericEditCtrl::WM_RANGE_REPORTED, wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNumbersDlg, CDialog)
    ON_MESSAGE(CNumericEditCtrl::WM_VALUE_REFUSED, OnRefused)
    ON_MESSAGE(CNumericEditCtrl::WM_RANGE_REPORTED, OnReported)
END_MESSAGE_MAP()

ui::DialogScript::Action readField(std::string& out) {
    // The returned action keeps a reference to the caller's string, which must live until DoModal
    // has played the script.
    return [&out](HWND dialog) {
        char buffer[64] = {};
        GetDlgItemText(dialog, kField, buffer, sizeof buffer);
        out = buffer;
        return true;
    };
}

using Messages = std::vector<std::pair<UINT, WPARAM>>;

class NumericEditCtrlTest : public testing::Test {
protected:
    // Message box records are shared beyond one fixture object, so they are emptied before each
    // test.
    void SetUp() override { AfxClearMessageBoxRecords(); }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(NumericEditCtrlTest, Varo40FieldReportsARefusedValueToItsParent) {
    struct Case {
        const char* name;
        std::string typed;
        bool byCancel;  // else Tab to the next field
        std::string shown;
        Messages messages;
    };
    // With the range 380 to 780, 900 stays in the field as typed and gives two messages in this
    // order: the refusal carrying 30003, the id of the field Tab leads to, then the range report
    // with 0. In the last row the second decimal fills the limit of two, so the final 3 never
    // enters.
    const std::vector<Case> cases = {
        {"in range: rewritten with two decimals", "500", false, "500.00", {}},
        {"above: reported with the next field's id", "900", false, "900",
         {{CNumericEditCtrl::WM_VALUE_REFUSED, kNextField}, {CNumericEditCtrl::WM_RANGE_REPORTED, 0}}},
        {"left by Cancel: silent", "900", true, "900", {}},
        {"a third decimal is refused", "500.123", false, "500.12", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        auto& script = m_operator.onDialog(kDialog).type(kField, c.typed);
        if (c.byCancel)
            script.click(IDCANCEL);
        else
            script.pressKey(VK_TAB).call("read the field", readField(shown)).click(IDCANCEL);
        CNumbersDlg dialog(CNumericEditCtrl::Family::Varo40);
        dialog.m_field.SetRange(380.0, 780.0);
        dialog.m_field.SetDecimals(2);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        // The dialog has closed by now, so this reads what the field object kept, not the window's
        // text.
        CString held;
        dialog.m_field.GetText(held);
        EXPECT_EQ(held.str(), c.shown);
        // The Cancel script has no reading step, so shown is still empty there.
        if (!c.byCancel) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_EQ(dialog.m_messages, c.messages);
        EXPECT_TRUE(m_operator.messageBoxTexts().empty());
        EXPECT_TRUE(m_operator.problems().empty());
    }
}

TEST_F(NumericEditCtrlTest, TheMouseChoosesWhereTheNextDigitGoes) {
    struct Case {
        const char* name;
        // Caret position counted in characters from the left: 0 is before the first digit, 3 after
        // the last of "125".
        int click;
        int shiftClick;  // -1: none
        std::string held;
    };
    // The field holds "125" when the person clicks, then types 7.
    const std::vector<Case> cases = {
        {"a click between the digits puts the caret there", 1, -1, "1725"},
        {"a click after the last digit", 3, -1, "1257"},
        {"a click with Shift held selects the digits in between, which the typed one replaces", 2, 0, "75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& script = m_operator.onDialog(kDialog).type(kField, "125").clickText(kField, c.click);
        // Shift is held only around the second click. Clicks at 2 and then 0 select "12", so
        // typing 7 leaves "75".
        if (c.shiftClick >= 0) script.holdKey(VK_SHIFT).clickText(kField, c.shiftClick).releaseKey(VK_SHIFT);
        script.type(kField, "7").click(IDCANCEL);
        CNumbersDlg dialog(CNumericEditCtrl::Family::Varo20);
        // Wide enough that none of the expected numbers, at most 1725, is out of range.
        dialog.m_field.SetRange(0, 10000);

        dialog.DoModal();

        CString held;
        dialog.m_field.GetText(held);
        EXPECT_EQ(held.str(), c.held);
        EXPECT_TRUE(m_operator.problems().empty());
    }
}

// No SetRange or SetDecimals call here: the bounds are the family's own, and 5 stays "5" without
// added decimals.
TEST_F(NumericEditCtrlTest, Varo40DefaultRangeRefusesZeroAndKeepsFive) {
    for (const auto& [typed, refused] : std::vector<std::pair<std::string, bool>>{{"0", true}, {"5", false}}) {
        SCOPED_TRACE(typed);
        m_operator.onDialog(kDialog).type(kField, typed).pressKey(VK_TAB).click(IDCANCEL);
        CNumbersDlg dialog(CNumericEditCtrl::Family::Varo40);

        dialog.DoModal();

        // A refusal brings two messages, the refused value and the range report; an accepted value
        // brings none.
        EXPECT_EQ(dialog.m_messages.size(), refused ? 2u : 0u);
        CString held;
        dialog.m_field.GetText(held);
        EXPECT_EQ(held.str(), typed);
    }
}

// Needs no dialog, since the settings live in the field object. The outputs start at 0, so a
// getter that wrote nothing would fail the checks.
TEST_F(NumericEditCtrlTest, Varo40WholeNumberRangeReadsBackAsDoubles) {
    CNumericEditCtrl field(CNumericEditCtrl::Family::Varo40);
    field.SetRange(1, 20);
    field.SetDecimals(3);
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;

    field.GetRange(minimum, maximum);
    field.GetDecimals(decimals);

    EXPECT_EQ(minimum, 1.0);
    EXPECT_EQ(maximum, 20.0);
    EXPECT_EQ(decimals, 3);
    EXPECT_EQ(CNumericEditCtrl::MakeValueFormat(2, false).str(), "%.2f");
    EXPECT_EQ(CNumericEditCtrl::MakeValueFormat(2, true).str(), "%s : %.2f");
}

// 61 lies just above the upper bound of 60. The step after Tab sees where the focus is once the
// prompt has been answered.
TEST_F(NumericEditCtrlTest, Varo20FieldPromptsWithBothBoundsAndKeepsTheFocus) {
    bool focusKept = false;
    m_operator.onDialog(kDialog)
        .type(kField, "61")
        .pressKey(VK_TAB)
        .call("the field has the focus back",
              [&focusKept](HWND dialog) {
                  focusKept = GetFocus() == GetDlgItem(dialog, kField);
                  return true;
              })
        .click(IDCANCEL);
    CNumbersDlg dialog(CNumericEditCtrl::Family::Varo20);
    dialog.m_field.SetRange(1, 60);

    dialog.DoModal();

    EXPECT_EQ(m_operator.messageBoxTexts(), (std::vector<std::string>{"Type a number from 1 to 60."}));
    // Just the range report: unlike Varo40, this family sends no refusal message.
    EXPECT_EQ(dialog.m_messages, (Messages{{CNumericEditCtrl::WM_RANGE_REPORTED, 0}}));
    EXPECT_TRUE(focusKept);
}

TEST_F(NumericEditCtrlTest, TheUsersDecimalSeparatorIsTypedAndWritten) {
    struct Case {
        const char* locale;
        std::string typed;
        std::string held;
    };
    // The other locale's separator is dropped while typing. Under de_DE "0.5" therefore becomes
    // "05", which is 5 and is rewritten as "5,00"; under C "0,5" ends as "5.00" the same way.
    const std::vector<Case> cases = {
        {"de_DE.UTF-8", "0,5", "0,50"},
        {"de_DE.UTF-8", "0.5", "5,00"},
        {"C", "0.5", "0.50"},
        {"C", "0,5", "5.00"},
    };
    const char* saved = getenv("LC_ALL");
    // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards
    // saved only tells whether the variable was set.
    const std::string previous = saved ? saved : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        // Set before the dialog is made, so that typing and rewriting both happen under this
        // locale.
        setenv("LC_ALL", c.locale, 1);
        m_operator.onDialog(kDialog).type(kField, c.typed).pressKey(VK_TAB).click(IDCANCEL);
        CNumbersDlg dialog(CNumericEditCtrl::Family::Varo20);
        dialog.m_field.SetRange(0, 10);
        dialog.m_field.SetDecimals(2);

        dialog.DoModal();

        CString held;
        dialog.m_field.GetText(held);
        EXPECT_EQ(held.str(), c.held);
    }
    // An unset variable must be unset again, as an empty one is not the same. A failed EXPECT does
    // not leave the test, so this still runs.
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST_F(NumericEditCtrlTest, ControlAndShiftKeepTheFieldsOwnKeysAway) {
    struct Case {
        const char* name;
        UINT held;  // 0: no modifier
        UINT key;   // pressed after "123", before "9" is typed
        std::string typedAfter;
        std::string window;
        std::string value;
    };
    // Left puts the caret between 2 and 3, so 9 gives 1293; where the key has no effect 9 lands at
    // the end, 1239. In the row with x under Ctrl, window and value part: the edit shows 123x
    // while the field keeps 123.
    const std::vector<Case> cases = {
        {"Left moves the caret", 0, VK_LEFT, "9", "1293", "1293"},
        {"Shift+Left does nothing", VK_SHIFT, VK_LEFT, "9", "1239", "1239"},
        {"Ctrl+Left is ignored", VK_CONTROL, VK_LEFT, "9", "1239", "1239"},
        {"Backspace deletes", 0, VK_BACK, "9", "129", "129"},
        {"Ctrl+Backspace is ignored", VK_CONTROL, VK_BACK, "9", "1239", "1239"},
        // Under Ctrl a character is the edit's own business: the field's rule does not see it.
        {"a letter under Ctrl reaches the edit", VK_CONTROL, 0, "x", "123x", "123"},
        {"a letter alone is refused", 0, 0, "x", "123", "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        auto& script = m_operator.onDialog(kDialog).type(kField, "123");
        if (c.held) script.holdKey(c.held);
        if (c.key) script.pressKey(c.key);
        // The digit 9 must arrive without the modifier, so the key goes up first. The letter x is
        // the one typed while Ctrl is still down, and the release then follows it.
        if (c.held && c.typedAfter != "x") script.releaseKey(c.held);
        script.type(kField, c.typedAfter);
        if (c.held && c.typedAfter == "x") script.releaseKey(c.held);
        script.call("read the field", readField(shown)).click(IDCANCEL);
        CNumbersDlg dialog(CNumericEditCtrl::Family::Varo30);
        dialog.m_field.SetRange(0, 10000);

        dialog.DoModal();

        EXPECT_EQ(shown, c.window);
        CString held;
        dialog.m_field.GetText(held);
        EXPECT_EQ(held.str(), c.value);
        EXPECT_TRUE(m_operator.problems().empty());
    }
}
