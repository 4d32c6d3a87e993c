// The graph pages' number box, worked by the scripted operator in a small dialog under the C separator "."
// and the German ",".

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/NumericEditCtrl.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clipboard.h"
#include "win32/ControlMessages.h"
#include "win32/VirtualKeys.h"

namespace {

// Runs a dialog with one number box through scripted keystrokes and compares the text in the
// window with the text the box itself keeps. Each run sets the box's options first, lays down the
// script, and then enters DoModal, which ends when the script clicks Cancel; the field is
// therefore read by a script step while its window still exists. The keystroke test repeats its
// table under two locales, and the paste test also counts which window the change notifications
// name as their sender.
constexpr UINT kDialog = 900;
constexpr int kField = 901;

class CNumbersDlg : public CDialog {
public:
    CNumbersDlg() : CDialog(kDialog) {}

    graphfw::CNumericEditCtrl m_field;
    int m_changes = 0;
    // The lParam of each EN_CHANGE for the field, in order of arrival. It tells a notification
    // sent by the edit from one sent in the dialog's name.
    std::vector<LPARAM> m_senders;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The base class call has to come first: subclassing needs the child window to exist.
        m_field.SubclassDlgItem(kField, this);
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Recorded here because the message map handler receives no lParam and so could not tell
        // the senders apart. Every such message is noted before it is dispatched, whether or not
        // it reaches OnFieldChange.
        if (message == WM_COMMAND && LOWORD(wParam) == kField && HIWORD(wParam) == EN_CHANGE) m_senders.push_back(lParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    void OnFieldChange() { ++m_changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNumbersDlg, CDialog)
    ON_EN_CHANGE(kField, OnFieldChange)
END_MESSAGE_MAP()

ui::DialogScript::Action readField(std::string& out) {
    // The string is captured by reference and written when the step runs, so it must outlive the
    // dialog.
    return [&out](HWND dialog) {
        char buffer[64] = {};
        GetDlgItemText(dialog, kField, buffer, sizeof buffer);
        out = buffer;
        return true;
    };
}

ui::DialogScript::Action selectAll() {
    return [](HWND dialog) {
        // The range 0 to -1 is the edit control's way of selecting its whole text.
        SendDlgItemMessage(dialog, kField, EM_SETSEL, 0, -1);
        return true;
    };
}

// The user's locale for one scope, through the settings the platform reads.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) {
        // The value is copied because the pointer from getenv may no longer hold after setenv.
        if (const char* saved = std::getenv("LC_ALL")) m_saved = saved;
        setenv("LC_ALL", name, 1);
    }
    ~LocaleScope() {
        // Empty stands for not set. An LC_ALL that was set but empty ends up unset, which the
        // locale rules treat alike.
        if (m_saved.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", m_saved.c_str(), 1);
    }

private:
    std::string m_saved;
};

// '.' in a case's text stands for the user's separator.
std::string withSeparator(std::string text, char separator) {
    // Every dot is replaced, so "1.5.2" is typed as "1,5,2" under the German locale and still
    // tests the second separator.
    for (char& ch : text) {
        if (ch == '.') ch = separator;
    }
    return text;
}

}  // namespace

TEST(GraphNumericEdit, KeystrokesFormOnlyANumberWithEitherSeparator) {
    enum Step { Type, Left, Home, End, Back, SelectAll };
    struct Keystroke {
        Step step;
        std::string text = {};
    };
    struct Case {
        const char* name;
        int decimals;
        bool sign;
        std::vector<Keystroke> keys;
        std::string expected;
    };
    // Each case starts from an empty field, with the caret after the last accepted character. For
    // 41.2, three Lefts take the caret from 3 to 0 and the 4 goes in front; with 1.23 the same
    // digit is refused because both decimals are already there. In the End case the caret stays at
    // 1 after Left, so the 3 lands between 1 and 2.
    const std::vector<Case> cases = {
        {"1.23 takes no further digit after the separator", 2, false, {{Type, "1.234"}}, "1.23"},
        {"1.23 takes no further digit before it either", 2, false,
         {{Type, "1.23"}, {Left}, {Left}, {Left}, {Left}, {Type, "4"}}, "1.23"},
        {"1.2 takes one before the separator", 2, false, {{Type, "1.2"}, {Left}, {Left}, {Left}, {Type, "4"}}, "41.2"},
        {"1.2 takes a second decimal", 2, false, {{Type, "1.2"}, {Type, "3"}}, "1.23"},
        {"no decimals: the separator is refused", 0, false, {{Type, "1.5"}}, "15"},
        {"a second separator is refused", 3, false, {{Type, "1.5.2"}}, "1.52"},
        {"no sign allowed: '-' refused at 0", 2, false, {{Type, "-5"}}, "5"},
        {"sign allowed: '-' taken at 0", 2, true, {{Type, "-5"}}, "-5"},
        {"sign allowed: '-' refused after 0", 2, true, {{Type, "5-+"}}, "5"},
        {"the whole 1.5 selected and the separator typed over it", 1, false,
         {{Type, "1.5"}, {SelectAll}, {Type, "."}}, "."},
        {"Home does not move the caret", 2, false, {{Type, "12"}, {Home}, {Type, "3"}}, "123"},
        {"End does not move the caret", 2, false, {{Type, "12"}, {Left}, {End}, {Type, "3"}}, "132"},
        {"Backspace deletes the character before the caret", 2, false, {{Type, "123"}, {Left}, {Back}}, "13"},
        {"letters are refused", 2, false, {{Type, "1a2"}}, "12"},
        // 0x82 0xA0 is one double-byte character of code page 932.
        {"a double-byte character is swallowed", 2, false, {{Type, "1\x82\xA0" "2"}}, "12"},
    };
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // Set before the dialog is built, so the separator is right whether the box looks it up
        // early or at a keystroke.
        const LocaleScope scope(locale);
        const char separator = std::string(locale) == "C" ? '.' : ',';
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + ": " + c.name);
            // A fresh operator for each case keeps the problems of one case out of the next.
            ui::ScriptedOperator op;
            ui::ScopedOperator installed(op);
            std::string shown;
            auto& script = op.onDialog(kDialog);
            for (const Keystroke& k : c.keys) {
                switch (k.step) {
                case Type: script.type(kField, withSeparator(k.text, separator)); break;
                case Left: script.pressKey(VK_LEFT); break;
                case Home: script.pressKey(VK_HOME); break;
                case End: script.pressKey(VK_END); break;
                case Back: script.pressKey(VK_BACK); break;
                case SelectAll: script.call("select all", selectAll()); break;
                }
            }
            // Reading must come before the click, as Cancel closes the dialog and its field with
            // it.
            script.call("read the field", readField(shown)).click(IDCANCEL);
            CNumbersDlg dialog;
            // The options are set while the box has no window yet, so they have to last through
            // the later subclassing.
            dialog.m_field.SetDecimals(c.decimals);
            dialog.m_field.SetSignAllowed(c.sign);

            dialog.DoModal();

            const std::string expected = withSeparator(c.expected, separator);
            EXPECT_EQ(shown, expected);
            // The box's own text must match the window after refused keys as well, not only after
            // accepted ones.
            EXPECT_EQ(dialog.m_field.GetValueText(), expected);
            EXPECT_EQ(op.problems(), std::vector<std::string>{});
        }
    }
}

TEST(GraphNumericEdit, APasteReachesTheWindowUncheckedAndTheTextFollowsIt) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const char pasted[] = "12abc";
    // The size of the array includes its terminating zero, which CF_TEXT needs.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof pasted);
    std::memcpy(GlobalLock(block), pasted, sizeof pasted);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    std::string shown;
    HWND dialogWindow = nullptr;
    HWND field = nullptr;
    op.onDialog(kDialog)
        .type(kField, "9")
        .holdKey(VK_CONTROL)
        .type(kField, "\x16")   // Ctrl+V
        .releaseKey(VK_CONTROL)
        .call("read the field", readField(shown))
        .call("note the dialog",
              [&dialogWindow, &field](HWND dialog) {
                  // Both handles are noted while the windows exist. After DoModal they serve only
                  // as numbers to compare with the recorded senders.
                  dialogWindow = dialog;
                  field = GetDlgItem(dialog, kField);
                  return true;
              })
        .click(IDCANCEL);
    CNumbersDlg dialog;
    dialog.m_field.SetDecimals(2);

    dialog.DoModal();

    // The typed 9 is followed by the whole clipboard text. Typed key by key, the letters would
    // have been refused, so this shows that a paste is not filtered.
    EXPECT_EQ(shown, "912abc");
    EXPECT_EQ(dialog.m_field.GetValueText(), "912abc");
    // Each change the edit reported came back to the dialog's own handler once more, in the name of the
    // box's owner, the dialog.
    const auto fromField = std::count(dialog.m_senders.begin(), dialog.m_senders.end(), reinterpret_cast<LPARAM>(field));
    const auto fromOwner =
        std::count(dialog.m_senders.begin(), dialog.m_senders.end(), reinterpret_cast<LPARAM>(dialogWindow));
    // One change for the typed 9 and one for the paste are the least to expect; the edit may
    // report more, so the count is not fixed.
    EXPECT_GE(fromField, 2);
    EXPECT_EQ(fromOwner, fromField);
    // Only the notifications in the dialog's name reach the handler. With two changes there are
    // four recorded senders, yet the handler has run twice, not four times.
    EXPECT_EQ(dialog.m_changes, fromOwner);
    // The two counts add up to all records, so no third window appears as a sender.
    EXPECT_EQ(fromField + fromOwner, static_cast<long>(dialog.m_senders.size()));
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}
