// The character-limited edit, worked through the "Edit Id" dialog by the scripted operator.

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "CEditCalIdDlg.h"
#include "ui/ScriptedOperator.h"
#include "win32/ClipboardMessages.h"
#include "win32/VirtualKeys.h"

namespace {

using ui::DialogScript;

// The text in the platform's ANSI code page (Japanese), converted by the C library rather than by our code.
std::string cp932(const std::string& utf8) {
    // iconv_open takes the target encoding first and the source second.
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    // iconv wants a pointer to writable characters and moves it along, hence a copy of the input.
    std::string in = utf8;
    // Far more room than CP932 needs with its one or two bytes a character: three bytes of UTF-8
    // input get 16 * 3 + 4 = 52.
    std::string out(16 * in.size() + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // Closed before the result is looked at, so the descriptor is released on failure as well.
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) return {};
    // outLeft is the room not used. For the letter with 52 bytes of room 50 remain, and the string
    // shrinks to its 2 bytes.
    out.resize(out.size() - outLeft);
    return out;
}

// Sends the message straight to the edit control, with no key press involved. SendMessage returns
// only when the control has handled it, so the next step sees the outcome; a missing control makes
// the step return false.
DialogScript::Action sendToEdit(UINT message) {
    return [message](HWND dialog) {
        HWND edit = GetDlgItem(dialog, static_cast<int>(CEditCalIdDlg::IDC_ID));
        if (!edit) return false;
        SendMessage(edit, message, 0, 0);
        return true;
    };
}

// Compares what the window displays, which is a separate check from the id the dialog hands back
// after closing. The 64 bytes easily hold the short texts of these cases.
DialogScript::Action windowShows(std::string expected) {
    return [expected](HWND dialog) {
        char buffer[64] = {};
        GetDlgItemText(dialog, static_cast<int>(CEditCalIdDlg::IDC_ID), buffer, sizeof buffer);
        return expected == buffer;
    };
}

// The dialog selects the whole text when it opens, as dialogs do; the key cases first click the caret to 0.
struct Step {
    // The kind decides which fields count: Type uses characters, Key and Message keep their code
    // in a, and Select uses a and b as start and end.
    enum Kind { Type, Key, Select, Message } kind;
    std::string characters;
    int a = 0;
    int b = 0;
};

Step typed(std::string s) { return {Step::Type, std::move(s)}; }
Step key(UINT vk) { return {Step::Key, {}, static_cast<int>(vk)}; }
// Equal start and end only place the caret, as in selected(0, 0).
Step selected(int start, int end) { return {Step::Select, {}, start, end}; }
Step message(UINT m) { return {Step::Message, {}, static_cast<int>(m)}; }

class EditCharCtrlTest : public testing::Test {
protected:
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(EditCharCtrlTest, TypingEditsTheHeldTextWithinLimitAndSet) {
    using Set = CEditCharCtrl::CharSet;
    const std::string a = cp932("\xE3\x81\x82");  // HIRAGANA LETTER A: lead 0x82, trail 0xA0
    // An empty result from a failed conversion stops the test here; otherwise the double-byte
    // cases would run without any double-byte character in them.
    ASSERT_EQ(a, "\x82\xA0");
    struct Case {
        const char* name;
        Set set;
        int limit;
        std::string initial;
        std::vector<Step> steps;
        std::string expected;
    };
    // The limit holds back insertion at the caret, not replacement: with 10 of 10 characters,
    // selecting "D" and typing "x" still gives "ABCxEFGHIJ", and at limit 0 "AB" becomes "xB".
    // Caret positions count bytes: in "A", 0x82, 0xA0, "B" the first Right arrow goes to 1 and the
    // second to 3, so "x" lands before "B" and a Backspace from there takes both bytes.
    const std::vector<Case> cases = {
        {"seven allowed characters", Set::Varo40, 10, "", {typed("AB-12 x")}, "AB-12 x"},
        {"# and ~ refused by the Varo-40 set", Set::Varo40, 10, "", {typed("A#~!$\\|}B")}, "AB"},
        {"# and ~ taken by the Varo-20 set", Set::Varo20, 10, "", {typed("A#~B")}, "A#~B"},
        {"the eleventh refused", Set::Varo40, 10, "", {typed("ABCDEFGHIJK")}, "ABCDEFGHIJ"},
        {"full text: a mouse selection is replaced", Set::Varo40, 10, "ABCDEFGHIJ",
         {selected(3, 4), typed("x")}, "ABCxEFGHIJ"},
        {"paste, copy and cut do nothing", Set::Varo40, 10, "AB",
         {selected(0, 2), message(WM_PASTE), message(WM_CUT), message(WM_COPY)}, "AB"},
        {"limit 0 refuses a character at the caret", Set::Varo40, 0, "", {typed("A")}, ""},
        {"limit 0 replaces a selection", Set::Varo40, 0, "AB", {selected(0, 1), typed("x")}, "xB"},
        {"Home and End leave the caret", Set::Varo40, 10, "ABC", {selected(0, 0), key(VK_END), typed("x"), key(VK_HOME)}, "xABC"},
        {"Backspace at 0 and Delete at the end", Set::Varo40, 10, "ABC",
         {selected(0, 0), key(VK_BACK), key(VK_RIGHT), key(VK_RIGHT), key(VK_RIGHT), key(VK_DELETE)}, "ABC"},
        {"Backspace deletes before the caret", Set::Varo40, 10, "ABC", {selected(0, 0), key(VK_RIGHT), key(VK_BACK)}, "BC"},
        {"a typed double-byte character is dropped", Set::Varo40, 10, "", {typed("A" + a + "B")}, "AB"},
        {"Delete removes a double-byte character whole", Set::Varo40, 10, "A" + a + "B",
         {selected(0, 0), key(VK_RIGHT), key(VK_DELETE)}, "AB"},
        {"Right arrow steps over both bytes", Set::Varo40, 10, "A" + a + "B",
         {selected(0, 0), key(VK_RIGHT), key(VK_RIGHT), typed("x")}, "A" + a + "xB"},
        {"Backspace removes a double-byte character whole", Set::Varo40, 10, "A" + a + "B",
         {selected(0, 0), key(VK_RIGHT), key(VK_RIGHT), key(VK_BACK)}, "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole script is put together before DoModal, since that call does not return until
        // the script's last click.
        DialogScript& script = m_operator.onDialog(CEditCalIdDlg::IDD);
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case Step::Type: script.type(static_cast<int>(CEditCalIdDlg::IDC_ID), s.characters); break;
            case Step::Key: script.pressKey(static_cast<UINT>(s.a)); break;
            case Step::Select:
                // A click where the selection starts, a click with Shift held where it ends.
                script.clickText(static_cast<int>(CEditCalIdDlg::IDC_ID), s.a);
                // Without a range the single click is enough. Shift is released afterwards so that
                // it does not affect the keys that follow.
                if (s.b != s.a)
                    script.holdKey(VK_SHIFT).clickText(static_cast<int>(CEditCalIdDlg::IDC_ID), s.b).releaseKey(VK_SHIFT);
                break;
            case Step::Message: script.call("clipboard message", sendToEdit(static_cast<UINT>(s.a))); break;
            }
        }
        // The displayed text has to be compared before IDOK, while the window is still open.
        script.call("the window shows the held text", windowShows(c.expected)).click(IDOK);
        CEditCalIdDlg dialog(nullptr, c.limit, c.set);
        dialog.setId(c.initial.c_str());

        EXPECT_EQ(dialog.DoModal(), IDOK);

        // The id is read after closing, so each case checks the held text as well as the displayed
        // one.
        EXPECT_EQ(dialog.getId().str(), c.expected);
        EXPECT_TRUE(m_operator.problems().empty());
    }
}

TEST_F(EditCharCtrlTest, CaptionNamesTheChannelAndCancelKeepsTheId) {
    std::string caption;
    // The caption is fetched while the dialog is open. The typed "Z" makes the edit differ from
    // "OLD", so that Cancel has a change to discard.
    m_operator.onDialog(CEditCalIdDlg::IDD)
        .call("read the caption",
              [&caption](HWND dialog) {
                  char buffer[64] = {};
                  GetWindowText(dialog, buffer, sizeof buffer);
                  caption = buffer;
                  return true;
              })
        .type(static_cast<int>(CEditCalIdDlg::IDC_ID), "Z")
        .click(IDCANCEL);
    CEditCalIdDlg dialog(nullptr, 9, CEditCharCtrl::CharSet::Varo20);
    dialog.setChannel(5);
    dialog.setId("OLD");

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // Channel 5 appears with two digits, as "CH05".
    EXPECT_EQ(caption, "Edit Id(CH05)");
    EXPECT_EQ(dialog.getId().str(), "OLD");
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(EditCharCtrlTest, RestrictedSetsOfTheTwoFamilies) {
    using Set = CEditCharCtrl::CharSet;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int ch = 0; ch < 256; ++ch) {
        SCOPED_TRACE(ch);
        const bool printable = ch >= 0x20 && ch <= 0x7E;
        const bool varo40 = ch == ' ' || ch == '"' || (ch >= '%' && ch <= '[') || (ch >= ']' && ch <= '{');
        EXPECT_EQ(CEditCharCtrl::isAllowedChar(Set::Varo40, static_cast<unsigned char>(ch)), varo40);
        EXPECT_EQ(CEditCharCtrl::isAllowedChar(Set::Varo20, static_cast<unsigned char>(ch)), printable);
    }
}
