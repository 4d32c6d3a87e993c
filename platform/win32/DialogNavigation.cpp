// The dialog manager's keyboard: Tab moves the focus, the arrow keys move it among a group's buttons (an
// automatic radio button reached so is chosen), Enter presses the default button, Escape Cancel, a
// control's mnemonic (the letter after '&' in its text, typed with Alt, or alone where the focus takes no
// characters) works the control it names, and Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the
// pages of the dialog's tab control (a property sheet's too) wherever the focus is.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/ControlSupport.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/KeyboardState.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace {

// The control's own state: a dialog that is not shown yet still has its order of controls.
bool isUsable(HWND hwnd) {
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The dialog's controls in order; a child dialog that holds controls of its own (WS_EX_CONTROLPARENT, as a
// property page) contributes its controls instead of itself. A control that holds such pages and is a tab
// stop itself (a tab control) comes before them.
void collectControls(HWND parent, std::vector<HWND>& out) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLong(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
            if (GetWindowLong(child, GWL_STYLE) & WS_TABSTOP) out.push_back(child);
            if (isUsable(child)) collectControls(child, out);
        } else {
            out.push_back(child);
        }
    }
}

bool isRadio(HWND control) { return (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; }

bool isChecked(HWND control) { return SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Where Tab stops. A group of radio buttons is one stop, its checked button, wherever the group's tab stop
// style lies, so that Tab into the group (either way) lands on the choice and the arrows move from there;
// a group with no button checked keeps the stops its styles give.
bool isTabStop(HWND control) {
    if (!isUsable(control)) return false;
    const bool styled = (GetWindowLong(control, GWL_STYLE) & WS_TABSTOP) != 0;
    if (!isRadio(control)) return styled;
    if (isChecked(control)) return true;
    for (HWND member : win32::detail::groupOf(control)) {
        if (member != control && isUsable(member) && isRadio(member) && isChecked(member)) return false;
    }
    return styled;
}

// An edit that only shows its text, or a tab control, which only chooses a page: the first focus passes
// over them to a control the person can change.
bool changesNothing(HWND control) {
    if (win32::detail::hasClass(control, WC_TABCONTROL)) return true;
    return win32::detail::hasClass(control, WC_EDIT) && (GetWindowLong(control, GWL_STYLE) & ES_READONLY);
}

HWND cycle(const std::vector<HWND>& list, HWND from, BOOL previous, bool (*accept)(HWND)) {
    if (list.empty()) return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(list.size());
    auto at = std::find(list.begin(), list.end(), from) - list.begin();
    if (at == n) at = previous ? 0 : n - 1;
    for (std::ptrdiff_t k = 1; k <= n; ++k) {
        const std::ptrdiff_t i = ((previous ? at - k : at + k) % n + n) % n;
        if (accept(list[static_cast<std::size_t>(i)])) return list[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

int commandForEnter(HWND dialog, HWND focus) {
    if (focus && (SendMessage(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        return GetDlgCtrlID(focus);
    }
    const LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(static_cast<DWORD_PTR>(def)) == DC_HASDEFID ? LOWORD(static_cast<DWORD_PTR>(def)) : IDOK;
}

// Sends the command of a button, as its click would; a disabled button only beeps.
void pressCommand(HWND dialog, int id) {
    const HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool isStatic(HWND control) { return (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) != 0; }

// The next (or previous) control of the focus's group gets the focus, going round within the group; a
// label or a group box in the group is passed over, as Windows' dialog manager does. A radio button reached
// so is clicked, which checks it and tells the dialog, as a person's click on it would.
void moveInGroup(HWND dialog, HWND focus, bool previous) {
    HWND next = focus;
    const std::size_t members = win32::detail::groupOf(focus).size();
    for (std::size_t tried = 0; tried < members; ++tried) {
        next = GetNextDlgGroupItem(dialog, next, previous ? TRUE : FALSE);
        if (!next || next == focus || !isStatic(next)) break;
    }
    if (!next || next == focus || isStatic(next)) return;
    SetFocus(next);
    const auto type = static_cast<DWORD>(GetWindowLong(next, GWL_STYLE)) & BS_TYPEMASK;
    if (type == BS_AUTORADIOBUTTON && SendMessage(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
        SendMessage(next, BM_CLICK, 0, 0);
}

// The letter the text marks with '&' ("&&" is a plain '&'), in lower case; 0 when it marks none.
char mnemonicIn(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return 0;
}

bool hasMnemonic(HWND control, char wanted) {
    // A static that shows its '&' as it is marks nothing.
    char className[16] = {};
    GetClassName(control, className, sizeof className);
    if (std::string(className) == WC_STATIC && (GetWindowLong(control, GWL_STYLE) & SS_NOPREFIX)) return false;
    const int length = GetWindowTextLength(control);
    if (length <= 0) return false;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(control, text.data(), length + 1)));
    return mnemonicIn(text) == wanted;
}

// Works the control whose mnemonic the person typed: a label (a static or a group box) hands the focus
// to the control after it; a button alone with its letter is clicked; when several controls share the
// letter, the focus moves on to the next of them. FALSE when no control has the letter.
bool workMnemonic(HWND dialog, char typed) {
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
    if (wanted == 0 || wanted == ' ') return false;
    std::vector<HWND> controls;
    collectControls(dialog, controls);
    const auto n = static_cast<std::ptrdiff_t>(controls.size());
    const HWND focus = GetFocus();
    const std::ptrdiff_t from = std::find(controls.begin(), controls.end(), focus) - controls.begin();
    std::vector<std::ptrdiff_t> found;
    for (std::ptrdiff_t k = 1; k <= n; ++k) {
        const std::ptrdiff_t i = ((from == n ? k - 1 : from + k) % n + n) % n;
        if (isUsable(controls[static_cast<std::size_t>(i)]) && hasMnemonic(controls[static_cast<std::size_t>(i)], wanted))
            found.push_back(i);
    }
    if (found.empty()) return false;
    HWND target = controls[static_cast<std::size_t>(found.front())];
    if (isStatic(target)) {
        for (std::ptrdiff_t k = 1; k < n; ++k) {
            const HWND next = controls[static_cast<std::size_t>((found.front() + k) % n)];
            if (isUsable(next) && !isStatic(next)) {
                win32::detail::focusDialogControl(next);
                break;
            }
        }
        return true;
    }
    if (found.size() == 1 && (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
        // The click gives the button the focus and tells the dialog, as the mouse's would.
        SendMessage(target, BM_CLICK, 0, 0);
        return true;
    }
    win32::detail::focusDialogControl(target);
    return true;
}

// The pages the key turns to: 1 the next, -1 the one before; 0 for any other key.
int pageStepOf(WPARAM key) {
    if (GetKeyState(VK_CONTROL) >= 0) return 0;
    if (key == VK_TAB) return GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
    if (key == VK_NEXT) return 1;
    if (key == VK_PRIOR) return -1;
    return 0;
}

// Turns the pages of the dialog's first tab control, as a click on its tab would; false when the dialog
// has none. A focus the turn left on a hidden page, or that the page shown took, goes to the tab control,
// from where Tab goes on into the page shown.
bool turnPages(HWND dialog, int step) {
    std::vector<HWND> controls;
    collectControls(dialog, controls);
    const auto tabs = std::find_if(controls.begin(), controls.end(),
                                   [](HWND h) { return isUsable(h) && win32::detail::hasClass(h, WC_TABCONTROL); });
    if (tabs == controls.end()) return false;
    const HWND tabControl = *tabs;
    const HWND before = GetFocus();
    const bool inDialog = before && (before == dialog || IsChild(dialog, before));
    win32::detail::turnTabs(tabControl, step);
    const HWND focus = GetFocus();
    if (inDialog && IsWindow(tabControl) && (focus != before || !IsWindowVisible(focus))) SetFocus(tabControl);
    return true;
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls;
    collectControls(dialog, controls);
    // A window inside a control (a combo box's edit) stands for that control.
    while (control && IsChild(dialog, control) && std::find(controls.begin(), controls.end(), control) == controls.end())
        control = GetParent(control);
    return cycle(controls, control, previous, isTabStop);
}

HWND GetNextDlgGroupItem(HWND, HWND control, BOOL previous) {
    if (!control) return nullptr;
    return cycle(win32::detail::groupOf(control), control, previous, isUsable);
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    if (!msg || !dialog || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    const HWND focus = GetFocus();
    const LRESULT code = focus ? SendMessage(focus, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
    if (msg->message == WM_KEYDOWN && !(code & DLGC_WANTALLKEYS)) {
        if (const int step = pageStepOf(msg->wParam); step != 0 && turnPages(dialog, step)) return TRUE;
        switch (msg->wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) break;
            // Shift+Tab goes back through the dialog's order.
            if (const HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE))
                win32::detail::focusDialogControl(next);
            return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            // Only from a button: other controls without arrow keys of their own keep them as they were.
            if ((code & DLGC_WANTARROWS) || !(code & DLGC_BUTTON)) break;
            moveInGroup(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
            return TRUE;
        case VK_RETURN: pressCommand(dialog, commandForEnter(dialog, focus)); return TRUE;
        case VK_ESCAPE: pressCommand(dialog, IDCANCEL); return TRUE;
        default: break;
        }
    }
    // The characters of the keys handled above are not typed into the control.
    if (msg->message == WM_CHAR && !(code & DLGC_WANTALLKEYS) &&
        (msg->wParam == '\r' || msg->wParam == 0x1B || (msg->wParam == '\t' && !(code & DLGC_WANTTAB)))) {
        return TRUE;
    }
    // A letter typed with Alt is a mnemonic wherever the focus is; alone, only where the focus takes no
    // characters of its own (a button, not an edit).
    if (((msg->message == WM_SYSCHAR) || (msg->message == WM_CHAR && !(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)))) &&
        workMnemonic(dialog, static_cast<char>(msg->wParam))) {
        return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

namespace win32::detail {

HWND initialDialogFocus(HWND dialog) {
    std::vector<HWND> controls;
    collectControls(dialog, controls);
    const auto input = std::find_if(controls.begin(), controls.end(), [](HWND h) { return isTabStop(h) && !changesNothing(h); });
    return input != controls.end() ? *input : GetNextDlgTabItem(dialog, nullptr, FALSE);
}

void focusDialogControl(HWND control) {
    SetFocus(control);
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
}

}  // namespace win32::detail
