// The edits, combo boxes, up-down controls and date and time pickers worked headless with the messages a
// person's mouse and keys become: the same cases, with the same outcomes, as the screen test
// (screen/ScreenEditComboTest.cpp) works with the display's mouse and keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "mfc/CDialog.h"
#include "screen/EditComboCases.h"
#include "win32/Capture.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace {

using namespace edit_combo;

// Key message lParam bits: Alt down, key being released.
constexpr LPARAM kAltBit = LPARAM{1} << 29;
// Bit 30 says the key was down before, bit 31 that it is being let go; a key-up message carries
// both.
constexpr LPARAM kReleaseBits = LPARAM{3} << 30;

// A letter's virtual key code is that of its capital, so "a" gives 0x41. A name found nowhere
// gives 0, which is no key, and pressCombination fails the test when its main key comes out so.
UINT virtualKeyOf(const std::string& name) {
    static const std::map<std::string, UINT> keys = {
        {"Home", VK_HOME},     {"End", VK_END},       {"Left", VK_LEFT},     {"Right", VK_RIGHT},
        {"Up", VK_UP},         {"Down", VK_DOWN},     {"Return", VK_RETURN}, {"Escape", VK_ESCAPE},
        {"Tab", VK_TAB},       {"Delete", VK_DELETE}, {"Insert", VK_INSERT}, {"BackSpace", VK_BACK},
        {"F4", VK_F4},         {"shift", VK_SHIFT},   {"ctrl", VK_CONTROL},  {"alt", VK_MENU}};
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<UINT>(name[0] - 'a' + 'A');
    const auto it = keys.find(name);
    return it != keys.end() ? it->second : 0;
}

// A person's input as the messages it becomes, in the dialog's own loop.
class HeadlessPerson {
public:
    explicit HeadlessPerson(HWND dialog) : m_dialog(dialog) {}

    // Each message is handled in full before the next is made, so the focus, the capture and the
    // window under the mouse are looked up as the earlier messages left them.
    void act(const Action& action) {
        switch (action.kind) {
        case Action::Kind::Click: click(action.control, action.at, 0); return;
        case Action::Kind::ShiftClick:
            // Shift travels both as key messages to the focused window and as MK_SHIFT in the
            // mouse messages. The click may move the focus, so the release can reach another
            // window than the press.
            press(VK_SHIFT, false);
            click(action.control, action.at, MK_SHIFT);
            release(VK_SHIFT, false);
            return;
        case Action::Kind::DoubleClick:
            click(action.control, action.at, 0);
            // Windows sends WM_LBUTTONDBLCLK in place of the second button-down, so the full order
            // is down, up, double-click, up.
            mouse(WM_LBUTTONDBLCLK, MK_LBUTTON, action.control, action.at);
            mouse(WM_LBUTTONUP, 0, action.control, action.at);
            return;
        case Action::Kind::Drag:
            mouse(WM_MOUSEMOVE, 0, action.control, action.at);
            mouse(WM_LBUTTONDOWN, MK_LBUTTON, action.control, action.at);
            mouse(WM_MOUSEMOVE, MK_LBUTTON, action.control, action.to);
            mouse(WM_LBUTTONUP, 0, action.control, action.to);
            return;
        case Action::Kind::Keys: {
            std::istringstream names(action.text);
            // Blanks separate combinations: "shift+End Delete" is two, pressed one after the
            // other.
            for (std::string combination; names >> combination;) pressCombination(combination);
            return;
        }
        case Action::Kind::Type:
            // The cast keeps a character above 127 from being sign-extended in wParam. The focus
            // is asked for again at each character, as the one before may have moved it.
            for (char ch : action.text) post(GetFocus(), WM_CHAR, static_cast<unsigned char>(ch), 1);
            return;
        case Action::Kind::Wheel: {
            // WM_MOUSEWHEEL carries screen coordinates, unlike the other mouse messages, so the
            // point is not converted to the target's client area.
            const POINT at = screenPointOf(m_dialog, action.control, action.at);
            const HWND target = GetCapture() ? GetCapture() : windowOf(m_dialog, action.control, action.at);
            // A message for each notch, as the display reports them.
            const int step = action.notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
            // With -2 notches two messages go out, each with -120 in the high word, where the WORD
            // cast keeps it as 0xFF88.
            for (int i = 0; i < std::abs(action.notches); ++i)
                post(target, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(step)), MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
            return;
        }
        }
    }

private:
    // Dispatches what is queued as the dialog's loop does.
    void drain() {
        MSG msg;
        // Runs until the queue is empty, so messages posted while handling one are handled too.
        // What IsDialogMessage takes, such as Tab between controls, must not be dispatched a
        // second time.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!IsDialogMessage(m_dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    }
    void post(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        // A failed ASSERT leaves only this function: the message is dropped and the test marked
        // failed, but the action goes on with its next message.
        ASSERT_NE(target, nullptr) << "no window for message " << message;
        PostMessage(target, message, wParam, lParam);
        drain();
    }
    // The mouse goes to the window holding the capture, else to the window under it.
    void mouse(UINT message, WPARAM buttons, int control, Spot at) {
        POINT p = screenPointOf(m_dialog, control, at);
        const HWND target = GetCapture() ? GetCapture() : windowOf(m_dialog, control, at);
        // Under capture the point may lie outside the target and turn negative; the WORD casts
        // keep its low 16 bits for the receiver to read as signed.
        ScreenToClient(target, &p);
        post(target, message, buttons | m_keys, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }
    void click(int control, Spot at, WPARAM keys) {
        // mouse() adds these to the buttons of every message until the click is over, then they
        // are cleared for the next action.
        m_keys = keys;
        mouse(WM_MOUSEMOVE, 0, control, at);
        mouse(WM_LBUTTONDOWN, MK_LBUTTON, control, at);
        mouse(WM_LBUTTONUP, 0, control, at);
        m_keys = 0;
    }
    void press(UINT key, bool alt) { post(GetFocus(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? 1 | kAltBit : 1); }
    void release(UINT key, bool alt) {
        post(GetFocus(), alt ? WM_SYSKEYUP : WM_KEYUP, key, (alt ? kAltBit : 0) | kReleaseBits | 1);
    }
    // "shift+End": the modifiers go down, the key is pressed and let go, the modifiers come up.
    void pressCombination(const std::string& combination) {
        std::vector<UINT> held;
        std::string rest = combination;
        // "ctrl+shift+End" leaves Ctrl and Shift in held, in that order, and "End" in rest.
        for (std::size_t plus; (plus = rest.find('+')) != std::string::npos; rest = rest.substr(plus + 1))
            held.push_back(virtualKeyOf(rest.substr(0, plus)));
        const UINT key = virtualKeyOf(rest);
        ASSERT_NE(key, 0u) << combination;
        // Settled before anything is pressed, because with Alt in the combination even Alt's own
        // press goes out as WM_SYSKEYDOWN.
        const bool alt = std::find(held.begin(), held.end(), VK_MENU) != held.end();
        for (UINT modifier : held) press(modifier, alt);
        press(key, alt);
        release(key, alt);
        // Last down, first up. Alt's own release is a plain WM_KEYUP without the Alt bit, since
        // Alt is no longer down by then.
        for (auto it = held.rbegin(); it != held.rend(); ++it) release(*it, alt && *it != VK_MENU);
    }

    HWND m_dialog;
    WPARAM m_keys = 0;
};

class EditComboInput : public testing::TestWithParam<Case> {};

TEST_P(EditComboInput, TheMessagesOfThePersonsInputLeadWhereTheScreenLeads) {
    const Case& c = GetParam();
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog));
    dialog.ShowWindow(SW_SHOW);
    // The dialog and the clipboard are made ready before the log starts, so what that sets off
    // stays out of the outcome.
    prepare(dialog.m_hWnd);
    setClipboard(kClipboardBefore);
    NotificationLog log(dialog.m_hWnd);
    HeadlessPerson person(dialog.m_hWnd);
    for (const Action& action : c.actions) person.act(action);

    // Has to come before DestroyWindow, as it is given the dialog's window.
    expectOutcome(dialog.m_hWnd, log, c);
    dialog.DestroyWindow();
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so the case's own
// name is converted first.
std::string caseName(const testing::TestParamInfo<Case>& info) { return testNameOf(info.param.name); }

// Each group gets a prefix of its own, so one can be run alone with a filter such as
// Edit/EditComboInput.*.
INSTANTIATE_TEST_SUITE_P(Edit, EditComboInput, testing::ValuesIn(editCases()), caseName);
INSTANTIATE_TEST_SUITE_P(ComboBox, EditComboInput, testing::ValuesIn(comboCases()), caseName);
INSTANTIATE_TEST_SUITE_P(UpDown, EditComboInput, testing::ValuesIn(upDownCases()), caseName);
INSTANTIATE_TEST_SUITE_P(DateTime, EditComboInput, testing::ValuesIn(dateTimeCases()), caseName);

}  // namespace
