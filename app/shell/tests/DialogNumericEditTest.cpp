// The application's number field in a dialog, typed into by the scripted operator, with the application's
// texts as the resource module.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CNumericEditCtrl.h"
#include "EditSteps.h"
#include "ModelTestSupport.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/Locale.h"
#include "win32/VirtualKeys.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace dialog_numeric_edit_test_file {

namespace {

using namespace edit_steps;

// Runs the number field inside a modal dialog that has a second edit and two buttons. A FieldSetup
// says how OnInitDialog prepares the field, and a list of steps says what the operator does to it.
// The fixture's run() writes the whole script first, then DoModal plays it, and the result comes
// back as an Outcome. The tests are mostly tables of setup, steps and expected text, with a new
// dialog for each case.
constexpr UINT kDialog = 39461;
constexpr int kField = 39462;
constexpr int kNextField = 39463;

// The order of the items is the tab order. The second edit follows the field so that VK_TAB has
// somewhere to go and the field is really left.
const DialogItemTemplate kItems[] = {
    {"Edit", kField, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 7, 7, 60, 12},
    {"Edit", kNextField, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 7, 23, 60, 12},
    {"Button", IDOK, "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 123, 7, 50, 14},
    {"Button", IDCANCEL, "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 123, 24, 50, 14},
};
const DialogTemplate kDialogs[] = {
    {kDialog, "Margins", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 180, 60, "MS Sans Serif", 8,
     kItems, sizeof kItems / sizeof kItems[0]},
};
// Defined at namespace scope, after the tables it points to, so the template is registered before
// any test calls DoModal.
const DialogTemplateRegistration kRegistration(kDialogs, sizeof kDialogs / sizeof kDialogs[0]);

// How the dialog sets its field up before the person comes.
struct FieldSetup {
    int decimals = 0;
    std::string text;  // set with SetText when not empty
    bool signAllowed = false;
    std::optional<std::pair<float, float>> range;  // none: the defaults
    bool skipRangeCheck = false;
};

// Sets only the decimals and the text; sign, range and check keep the defaults of FieldSetup. An
// empty text means SetText is not called at all.
FieldSetup field(int decimals, std::string text = {}) {
    FieldSetup setup;
    setup.decimals = decimals;
    setup.text = std::move(text);
    return setup;
}
FieldSetup signedField() {
    FieldSetup setup;
    setup.signAllowed = true;
    return setup;
}
FieldSetup rangedField(int decimals, float minimum, float maximum) {
    FieldSetup setup = field(decimals);
    setup.range = std::pair{minimum, maximum};
    return setup;
}
FieldSetup uncheckedField(int decimals) {
    FieldSetup setup = field(decimals);
    setup.skipRangeCheck = true;
    return setup;
}

class CMarginDlg : public CDialog {
public:
    explicit CMarginDlg(const FieldSetup& setup) : CDialog(kDialog), m_setup(setup) {}

    CNumericEditCtrl m_field;
    FieldSetup m_setup;
    int m_rangeReports = 0;  // 19990 received
    int m_changes = 0;  // EN_CHANGE of the field, as the dialog's handler sees it
    // The lParam of each EN_CHANGE, that is, the window handle given as its sender. The mapped
    // handler takes no arguments, so OnCommand collects it.
    std::vector<LPARAM> m_changeSources;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The edit must exist before it can be subclassed, hence after the base class call.
        // Everything below works on the attached control.
        m_field.SubclassDlgItem(kField, this);
        m_field.SetDecimals(m_setup.decimals);
        m_field.m_bSignAllowed = m_setup.signAllowed;
        m_field.m_bSkipRangeCheck = m_setup.skipRangeCheck;
        // Without a range SetRange is not called, so the cases can test the control's own default
        // bounds.
        if (m_setup.range) m_field.SetRange(m_setup.range->first, m_setup.range->second);
        if (!m_setup.text.empty()) m_field.SetText(CString(m_setup.text));
        // Setting the text above may itself raise EN_CHANGE. Clearing both records last leaves
        // only the changes that the steps cause.
        m_changes = 0;
        m_changeSources.clear();
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kField && HIWORD(wParam) == EN_CHANGE) m_changeSources.push_back(lParam);
        // Passing the command on is what lets the message map reach OnFieldChange; without it
        // m_changes would stay 0.
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnFieldChange() { ++m_changes; }
    LRESULT OnRangeReported(WPARAM, LPARAM) {
        ++m_rangeReports;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMarginDlg, CDialog)
    ON_EN_CHANGE(kField, OnFieldChange)
    ON_MESSAGE(CNumericEditCtrl::WM_RANGE_REPORTED, OnRangeReported)
END_MESSAGE_MAP()

// What the field shows and holds once the steps are done, with the dialog still open.
struct Outcome {
    std::string window;
    // The number as GetText gives it, which can differ from the window text: after pasting "1a2"
    // the window shows "1a2" and this is "12".
    std::string value;
    // Both ends stay at -1 when the steps close the dialog themselves, because the selection is
    // then not read. The window text, focus and change fields keep their defaults too.
    int selStart = -1;
    int selEnd = -1;
    bool focused = false;
    int rangeReports = 0;
    int changes = 0;           // EN_CHANGE handled by the dialog
    LPARAM lastChangeSource = 0;
    LPARAM dialogHandle = 0;
};

class DialogNumericEditTest : public model_test::ResourceTest {
protected:
    // Opens the dialog, does the steps, reads the field and cancels (unless the steps ended the dialog).
    Outcome run(const FieldSetup& setup, const std::vector<Step>& steps) {
        ui::ScriptedOperator person;
        ui::ScopedOperator installed{person};
        auto& script = person.onDialog(kDialog);
        addSteps(script, kField, steps);
        Outcome outcome;
        // Replaces the dialog of the previous case, so no text, count or setting carries over.
        m_dialog.emplace(setup);
        CMarginDlg& dialog = *m_dialog;
        // Only a final click on Cancel counts. The dialog is then already gone, so a reading step
        // or a second click on Cancel would have no window to work on.
        const bool endsDialog = !steps.empty() && steps.back().kind == Step::Button && steps.back().key == IDCANCEL;
        if (!endsDialog) {
            script
                .call("read the field",
                      [&](HWND hwnd) {
                          // This runs later, inside DoModal. The captured references stay valid
                          // because outcome is a local of run() and the dialog a member of the
                          // fixture.
                          char buffer[128] = {};
                          GetDlgItemText(hwnd, kField, buffer, sizeof buffer);
                          outcome.window = buffer;
                          // EM_GETSEL writes the start and end of the selection through the two
                          // pointers.
                          SendMessage(GetDlgItem(hwnd, kField), EM_GETSEL,
                                      reinterpret_cast<WPARAM>(&outcome.selStart),
                                      reinterpret_cast<LPARAM>(&outcome.selEnd));
                          outcome.focused = GetFocus() == GetDlgItem(hwnd, kField);
                          CString value;
                          dialog.m_field.GetText(value);
                          outcome.value = value.str();
                          outcome.changes = dialog.m_changes;
                          if (!dialog.m_changeSources.empty()) outcome.lastChangeSource = dialog.m_changeSources.back();
                          outcome.dialogHandle = reinterpret_cast<LPARAM>(hwnd);
                          return true;
                      })
                .click(IDCANCEL);
        }
        dialog.DoModal();
        // Steps the operator could not carry out fail the test here, rather than showing up only
        // as a puzzling field text.
        EXPECT_TRUE(person.problems().empty());
        if (endsDialog) {
            // The edit window no longer exists at this point, so only the value is taken, from the
            // control object.
            CString value;
            dialog.m_field.GetText(value);
            outcome.value = value.str();
        }
        // Read after DoModal, not in the script, so a report raised while Cancel closes the dialog
        // would be counted as well.
        outcome.rangeReports = dialog.m_rangeReports;
        return outcome;
    }

    std::optional<CMarginDlg> m_dialog;
};

}  // namespace

TEST_F(DialogNumericEditTest, TypedCharactersFollowTheNumberRule) {
    struct Case {
        const char* name;
        FieldSetup setup;
        std::vector<Step> steps;
        std::string shown;
        int caret;  // both ends of the selection afterwards
    };
    // The caret tells a refused key from one that was taken: a refused "5" at the end of "12.34"
    // leaves it at 5, while a "5" taken at 2 moves it to 3. In the last row Backspace turns
    // "12.34" into "1.34" with the caret at 1, then Delete removes the separator and gives "134".
    const std::vector<Case> cases = {
        {"a third decimal is refused", field(2, "12.34"), {select(5, 5), type("5")}, "12.34", 5},
        {"a digit before the separator is taken", field(2, "12.34"), {select(2, 2), type("5")}, "125.34", 3},
        {"the second decimal is taken", field(2, "12.3"), {select(4, 4), type("4")}, "12.34", 5},
        {"no separator at 0 decimals", field(0), {type("1.5")}, "15", 2},
        {"no sign unless allowed", field(0), {type("-5+")}, "5", 1},
        {"a sign in front when allowed", signedField(), {type("-5")}, "-5", 2},
        {"a sign only in front", signedField(), {type("5-+")}, "5", 1},
        {"a selected separator is typed over", field(1, "1.5"), {select(1, 2), type(".")}, "1.5", 2},
        {"letters, blanks and other characters are dropped", field(2), {type("1a ,2")}, "12", 2},
        // After a paste the window may hold more than the value text; a selection beyond it stays harmless.
        {"a selection past the end of the value text", field(1, "1a2a"), {select(3, 4), type(".")}, "12.", 3},
        {"Backspace and Delete remove one character each", field(2, "12.34"),
         {select(2, 2), key(VK_BACK), key(VK_DELETE)}, "134", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.setup, c.steps);
        EXPECT_EQ(outcome.window, c.shown);
        EXPECT_EQ(outcome.value, c.shown);
        EXPECT_EQ(outcome.selStart, c.caret);
        EXPECT_EQ(outcome.selEnd, c.caret);
    }

    // A separator over a selection that leaves another one behind is refused; the selection stays.
    const Outcome refused = run(field(1, "1.5"), {select(0, 1), type(".")});
    // Only the "1" is selected, so taking the separator would give "..5". Replacing the selected
    // separator itself, as in the table, leaves just one and is allowed.
    EXPECT_EQ(refused.window, "1.5");
    EXPECT_EQ(refused.selStart, 0);
    EXPECT_EQ(refused.selEnd, 1);
}

TEST_F(DialogNumericEditTest, APasteIsShownAsItIsAndTheValueKeepsTheNumber) {
    const Outcome pasted = run(field(0), {paste("1a2")});

    EXPECT_EQ(pasted.window, "1a2");
    EXPECT_EQ(pasted.value, "12");
    // The dialog hears of the change once, from the owner's handle (the dialog itself: no owner is set).
    EXPECT_EQ(pasted.changes, 1);
    EXPECT_EQ(pasted.lastChangeSource, pasted.dialogHandle);

    // Leaving the field is what brings the window into line with the value: the letter goes and
    // "12" is written back.
    const Outcome left = run(field(0), {paste("1a2"), key(VK_TAB)});
    EXPECT_EQ(left.window, "12");
    EXPECT_EQ(left.value, "12");
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(DialogNumericEditTest, LeavingTheFieldFormatsTheNumberOrReportsTheRange) {
    // 340282346638528859811704183484516925440 is FLT_MAX, (2 - 2^-23) x 2^127, written out in full.
    const std::string defaultRange = "Enter a number between 0 and 340282346638528859811704183484516925440.";
    struct Case {
        const char* name;
        FieldSetup setup;
        std::vector<Step> steps;
        std::string shown;
        std::vector<std::string> messages;
    };
    // Formatting happens only when the check passes: 1.5 with two decimals becomes "1.50", but the
    // refused "3" stays as typed while its message prints the bounds as 0.5 and 2.0. A typed 0 is
    // reported although the message prints the lower bound as 0. Skipping the check skips the
    // formatting too, so "0.5" does not become "0.50".
    const std::vector<Case> cases = {
        {"in range: rewritten with the decimals", rangedField(2, 0.0f, 10.0f), {type("1.5"), key(VK_TAB)},
         "1.50", {}},
        {"0 is below the default minimum", field(0), {type("0"), key(VK_TAB)}, "0", {defaultRange}},
        {"above the maximum, both bounds with the decimals", rangedField(1, 0.5f, 2.0f),
         {type("3"), key(VK_TAB)}, "3", {"Enter a number between 0.5 and 2.0."}},
        {"left by Cancel: no check", field(0), {type("0"), button(IDCANCEL)}, "0", {}},
        {"left to the dialog itself: no check", field(0), {type("0"), act(Step::FocusDialog)}, "0", {}},
        {"no check at all when it is skipped", uncheckedField(2), {type("0.5"), key(VK_TAB)}, "0.5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records outlast a dialog; without this a case would also find the messages of the
        // cases before it.
        AfxClearMessageBoxRecords();
        const Outcome outcome = run(c.setup, c.steps);

        EXPECT_EQ(outcome.value, c.shown);
        std::vector<std::string> shownMessages;
        for (const auto& record : AfxGetMessageBoxRecords()) {
            shownMessages.push_back(record.text.str());
            // The type may carry button flags as well, so only the icon bits are compared.
            EXPECT_EQ(record.type & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
            EXPECT_EQ(record.helpId, CNumericEditCtrl::IDP_REAL_RANGE);
        }
        EXPECT_EQ(shownMessages, c.messages);
        // One leave gives one report: neither handing the focus back nor the Cancel that then
        // closes the dialog may raise a second.
        if (!c.messages.empty()) {
            // Reported, the field has the focus back with its whole text selected.
            EXPECT_EQ(outcome.rangeReports, 1);
            EXPECT_TRUE(outcome.focused);
            EXPECT_EQ(outcome.selStart, 0);
            EXPECT_EQ(outcome.selEnd, static_cast<int>(c.shown.size()));
        } else {
            EXPECT_EQ(outcome.rangeReports, 0);
        }
    }
}

TEST_F(DialogNumericEditTest, AGermanUserTypesAndReadsTheDecimalComma) {
    // The locale is created only to learn whether the system has it, and freed at once. The field
    // is meant to take the user's conventions from the environment set below.
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup)";
    freelocale(german);
    const char* previous = std::getenv("LC_ALL");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("LC_ALL", "de_DE.UTF-8", 1);

    struct Case {
        std::vector<Step> steps;
        std::string shown;
        std::vector<std::string> messages;
    };
    // In the first row the point is dropped and "15" remains; it exceeds the maximum of 10, but
    // the field is never left by Tab, so nothing is reported. The second row is rewritten to two
    // decimals with a comma. The third is out of range, and its bounds are printed with commas
    // too.
    const std::vector<Case> cases = {
        {{type("1.5")}, "15", {}},  // '.' is not the separator here
        {{type("1,5"), key(VK_TAB)}, "1,50", {}},
        {{type("12"), key(VK_TAB)}, "12", {"Enter a number between 0,50 and 10,00."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        AfxClearMessageBoxRecords();
        const Outcome outcome = run(rangedField(2, 0.5f, 10.0f), c.steps);
        EXPECT_EQ(outcome.value, c.shown);
        std::vector<std::string> shownMessages;
        for (const CString& text : messageTexts()) shownMessages.push_back(text.str());
        EXPECT_EQ(shownMessages, c.messages);
    }

    // An unset variable is removed again rather than set to an empty text. The loop uses only
    // EXPECT checks, so a failed comparison still reaches this point and later tests do not
    // inherit the German setting.
    if (saved)
        setenv("LC_ALL", saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
    // The process kept its own conventions throughout.
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace dialog_numeric_edit_test_file
