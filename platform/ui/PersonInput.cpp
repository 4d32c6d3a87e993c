/*
 * Carries out a person's actions on windows, such as clicking, typing or choosing an item, by
 * giving the controls the messages that real input would cause, so that the parents' handlers run
 * too. select and selectText look at the control's window class and pass on to a helper for that
 * kind. Keystrokes and clicks in text are posted and take effect only when the message loop next
 * runs; the other actions are sent and are done on return. Controls that isUsable rejects are left
 * alone and the call returns false, while close asks only that the window exists.
 */
#include "ui/PersonInput.h"

#include <algorithm>

#include <deque>
#include <functional>
#include <string_view>

#include "ui/ListClicks.h"
#include "win32/ComboBoxLook.h"
#include "win32/CommonControls.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/KeyboardState.h"
#include "win32/MouseKeys.h"
#include "win32/Paint.h"
#include "win32/StringListModel.h"
#include "win32/VirtualKeys.h"

namespace ui {

namespace {

std::string classOf(HWND hwnd) {
    char name[64] = {};
    GetClassName(hwnd, name, sizeof name);
    return name;
}

// Tells the parent what the control would report itself after a person's action; changing a
// selection by message, as with CB_SETCURSEL, sends no such report.
void command(HWND control, WORD code) {
    SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                reinterpret_cast<LPARAM>(control));
}

// The header may be the first member of a larger structure, as in pickDate: the parent gets its
// address and can read the fields that follow it. The result is the parent's answer.
LRESULT notify(HWND control, NMHDR& header, UINT code) {
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    return SendMessage(GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// Window class names ignore case, so they are compared this way, and so are the texts of tabs and
// tree items.
bool sameText(const std::string& a, const std::string& b) { return win32::detail::compareNoCase(a, b) == 0; }

// The person opens the list, clicks the item in it and the box tells its parent as for any click on an
// item; an item that is not there leaves the list closed again, as cancelled.
bool pickInCombo(HWND combo, const std::function<int()>& itemToPick) {
    // The list opens before itemToPick runs and before the items are counted, since the parent may
    // fill it on opening.
    if (!SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    const int index = itemToPick();
    const HWND list = win32::detail::droppedListOf(combo);
    const bool valid = index >= 0 && index < static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    if (!valid) {
        SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
        return false;
    }
    if (!list) {
        // A simple combo box shows its list all the time: the click selects at once.
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        command(combo, CBN_SELENDOK);
        command(combo, CBN_SELCHANGE);
        return true;
    }
    // The click goes to the middle of the item's rectangle: 0 to 100 across and 32 to 48 down
    // gives (50, 40).
    const RECT item = win32::detail::showListItem(list, index);
    const LPARAM at = MAKELPARAM(static_cast<WORD>((item.left + item.right) / 2), static_cast<WORD>((item.top + item.bottom) / 2));
    SendMessage(list, WM_MOUSEMOVE, 0, at);
    SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessage(list, WM_LBUTTONUP, 0, at);
    return true;
}

bool selectInCombo(HWND combo, int index) { return pickInCombo(combo, [index] { return index; }); }

// A click on the item; in a list where a click toggles (LBS_MULTIPLESEL), the other chosen items are
// clicked off first.
bool selectInListBox(HWND list, int index) {
    if (index < 0 || index >= static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0))) return false;
    const auto style = static_cast<DWORD>(GetWindowLong(list, GWL_STYLE));
    // With LBS_EXTENDEDSEL a plain click already drops the other choices, so only the purely
    // toggling list needs them clicked off.
    if ((style & LBS_MULTIPLESEL) && !(style & LBS_EXTENDEDSEL)) {
        const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            if (i != index && SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) clickListBoxItem(list, i);
        // A click here would toggle the wanted item off. The test is for more than 0 because
        // LB_GETSEL reports an error as -1.
        if (SendMessage(list, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0) return true;
    }
    return clickListBoxItem(list, index);
}

bool selectInListView(HWND list, int index) { return clickListViewItem(list, index); }

bool selectInTab(HWND tab, int index) {
    if (index < 0 || index >= static_cast<int>(SendMessage(tab, TCM_GETITEMCOUNT, 0, 0))) return false;
    // The current tab is left as it is, without notifications, because no change takes place.
    if (index == static_cast<int>(SendMessage(tab, TCM_GETCURSEL, 0, 0))) return true;
    NMHDR changing;
    if (notify(tab, changing, TCN_SELCHANGING) != 0) return true;  // the page refused to be left
    // TCM_SETCURSEL sends no notifications of its own, so the question before it and the report
    // after it are sent here, in that order. A refusal by the parent still returns true: the click
    // was made, though the tab stayed.
    SendMessage(tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    NMHDR changed;
    notify(tab, changed, TCN_SELCHANGE);
    return true;
}

// Goes through the tree level by level, so a match nearer the root wins over a deeper one: with a
// root "X" and another root's child "X", the root is returned. Children of collapsed items are
// searched as well.
HTREEITEM findTreeItem(HWND tree, const std::string& text) {
    std::deque<HTREEITEM> pending;
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); item;
         item = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        pending.push_back(item);
    }
    while (!pending.empty()) {
        const HTREEITEM item = pending.front();
        pending.pop_front();
        char buffer[512] = {};
        TVITEM query;
        query.mask = TVIF_TEXT | TVIF_HANDLE;
        query.hItem = item;
        query.pszText = buffer;
        query.cchTextMax = sizeof buffer;
        SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&query));
        if (sameText(buffer, text)) return item;
        for (auto child = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
             child; child = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)))) {
            pending.push_back(child);
        }
    }
    return nullptr;
}

// Direct children are all tried before any of them is entered. With visibleOnly, a hidden child is
// skipped together with everything inside it.
HWND searchDescendants(HWND parent, int id, bool visibleOnly) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id && (!visibleOnly || IsWindowVisible(child))) return child;
    }
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (visibleOnly && !IsWindowVisible(child)) continue;
        if (HWND found = searchDescendants(child, id, visibleOnly)) return found;
    }
    return nullptr;
}

}  // namespace

// A visible control wins over a hidden one with the same id, for instance where two pages of a
// dialog use the id and one page is shown. A hidden one is returned only when no visible one
// exists.
HWND findControl(HWND dialog, int id) {
    if (HWND visible = searchDescendants(dialog, id, true)) return visible;
    return searchDescendants(dialog, id, false);
}

bool click(HWND button) {
    if (!isUsable(button)) return false;
    // Sent, so the parent's handler has finished on return; if it opens a modal dialog, this call
    // lasts until that dialog is closed.
    SendMessage(button, BM_CLICK, 0, 0);
    return true;
}

bool tick(HWND button, bool checked) {
    if (!isUsable(button)) return false;
    if ((SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED) != checked) {
        SendMessage(button, BM_CLICK, 0, 0);
    }
    // Read again, because a click does not always lead to the wanted state: a radio button cannot
    // be clicked off, and a handler may set the check back. The result is then false.
    return (SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED) == checked;
}

bool setText(HWND control, const std::string& text) {
    if (!isUsable(control)) return false;
    const std::string kind = classOf(control);
    SetFocus(control);
    if (sameText(kind, WC_EDIT)) {
        if (GetWindowLong(control, GWL_STYLE) & ES_READONLY) return false;
        // Selecting everything and replacing it works like a paste: the edit reports the change to
        // its parent, and the person can undo it.
        SendMessage(control, EM_SETSEL, 0, -1);
        SendMessage(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        return true;
    }
    if (sameText(kind, WC_COMBOBOX)) {
        // An editable combo box takes the paste in its edit (Windows' id 1001), which tells the box.
        const HWND edit = GetDlgItem(control, 1001);
        // A combo box whose text cannot be edited has no edit child; its items are chosen with
        // select or selectText.
        if (!edit) return false;
        SendMessage(edit, EM_SETSEL, 0, -1);
        SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        return true;
    }
    return false;
}

bool type(HWND control, const std::string& characters) {
    if (!isUsable(control)) return false;
    SetFocus(control);
    for (char ch : characters) {
        // Only WM_CHAR is posted, with no key-down or key-up around it. Going through unsigned
        // char keeps a character such as 0xE9 from being sign-extended to 0xFFFFFFE9.
        PostMessage(control, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
    }
    return true;
}

// Without a control the key goes to the window that has the focus, and the call fails when none
// has it.
bool pressKey(HWND control, UINT virtualKey) {
    if (control && !isUsable(control)) return false;
    const HWND target = control ? control : GetFocus();
    if (!target) return false;
    if (control) SetFocus(control);
    PostMessage(target, WM_KEYDOWN, virtualKey, 1);
    // The lParam of a key release: repeat count 1 in the low word, and the two top bits set for a
    // key that was down and is now going up.
    PostMessage(target, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
    return true;
}

bool holdKey(UINT virtualKey) {
    const HWND target = GetFocus();
    return target && PostMessage(target, WM_KEYDOWN, virtualKey, 1);
}

// The focus is looked up again, so the release goes to another window than holdKey's if the focus
// has moved in between.
bool releaseKey(UINT virtualKey) {
    const HWND target = GetFocus();
    return target && PostMessage(target, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
}

// The index counts from 0, and an index outside the control's items gives false for combo boxes,
// list boxes and tabs. Trees have no index and are reached by selectText only.
bool select(HWND control, int index) {
    if (!isUsable(control)) return false;
    const std::string kind = classOf(control);
    if (sameText(kind, WC_COMBOBOX)) return selectInCombo(control, index);
    if (sameText(kind, WC_LISTBOX)) return selectInListBox(control, index);
    if (sameText(kind, WC_LISTVIEW)) return selectInListView(control, index);
    if (sameText(kind, WC_TABCONTROL)) return selectInTab(control, index);
    return false;
}

bool selectText(HWND control, const std::string& text) {
    if (!isUsable(control)) return false;
    const std::string kind = classOf(control);
    // Points into the caller's string, which is enough because the searches are sent and finish
    // before this function returns.
    const auto wanted = reinterpret_cast<LPARAM>(text.c_str());
    if (sameText(kind, WC_COMBOBOX)) {
        // The list is filled when it opens in some dialogs, so the item is looked for in the open list.
        return pickInCombo(control, [control, wanted] {
            return static_cast<int>(SendMessage(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), wanted));
        });
    }
    if (sameText(kind, WC_LISTBOX)) {
        const auto found = static_cast<int>(SendMessage(control, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), wanted));
        // A search without a match returns a negative index, so nothing is clicked.
        return found >= 0 && selectInListBox(control, found);
    }
    if (sameText(kind, WC_LISTVIEW)) {
        LVFINDINFO find;
        find.flags = LVFI_STRING;
        find.psz = text.c_str();
        const auto found = static_cast<int>(SendMessage(control, LVM_FINDITEM, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
        return found >= 0 && selectInListView(control, found);
    }
    if (sameText(kind, WC_TABCONTROL)) {
        const auto count = static_cast<int>(SendMessage(control, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char buffer[256] = {};
            TCITEM item;
            item.mask = TCIF_TEXT;
            item.pszText = buffer;
            item.cchTextMax = sizeof buffer;
            SendMessage(control, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            if (sameText(buffer, text)) return selectInTab(control, i);
        }
        return false;
    }
    if (sameText(kind, WC_TREEVIEW)) {
        const HTREEITEM item = findTreeItem(control, text);
        return item && clickTreeItem(control, item);
    }
    return false;
}

bool tickItem(HWND listView, int index, bool checked) {
    if (!isUsable(listView) || !(SendMessage(listView, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES)) return false;
    if (index < 0 || index >= static_cast<int>(SendMessage(listView, LVM_GETITEMCOUNT, 0, 0))) return false;
    const auto state = static_cast<UINT>(SendMessage(listView, LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_STATEIMAGEMASK));
    // The state image number sits from bit 12 upwards, 1 for unticked and 2 for ticked: 0x2000 >>
    // 12 is 2. The click toggles the box, so it is made only when the state differs from the
    // wanted one.
    if (((state >> 12) == 2) != checked) clickListViewItem(listView, index, 0, true);
    return true;
}

bool spin(HWND upDown, int steps) {
    if (!isUsable(upDown)) return false;
    const bool horizontal = (GetWindowLong(upDown, GWL_STYLE) & UDS_HORZ) != 0;
    const UINT up = horizontal ? VK_RIGHT : VK_UP;
    const UINT down = horizontal ? VK_LEFT : VK_DOWN;
    // One arrow key per step, the direction taken from the sign: -3 on a vertical control sends
    // VK_DOWN three times, and 0 sends nothing yet returns true.
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) SendMessage(upDown, WM_KEYDOWN, steps > 0 ? up : down, 1);
    return true;
}

bool pickDate(HWND picker, const SYSTEMTIME& time) {
    if (!isUsable(picker)) return false;
    if (!SendMessage(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time))) return false;
    // DTM_SETSYSTEMTIME does not notify the parent, so the change a person's choice would report
    // is sent here, and only after the picker has accepted the date.
    NMDATETIMECHANGE change;
    change.dwFlags = static_cast<DWORD>(GDT_VALID);
    change.st = time;
    notify(picker, change.nmhdr, DTN_DATETIMECHANGE);
    return true;
}

bool close(HWND window) {
    if (!window || !IsWindow(window)) return false;
    // The same command as the window's close box. The window may ask or refuse, so true means that
    // the request was delivered, not that the window is gone.
    SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

bool isUsable(HWND window) {
    // IsWindowVisible is also false when a parent is hidden, so a control on a hidden page is not
    // usable.
    return window && IsWindow(window) && IsWindowEnabled(window) && IsWindowVisible(window);
}

POINT caretPoint(HWND edit, int index) {
    const auto place = static_cast<DWORD>(SendMessage(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0));
    const auto next = static_cast<DWORD>(SendMessage(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index + 1), 0));
    // Just right of the place where the caret stands, half a line down: a quarter into the character there,
    // nearer that place than the next however narrow the character (a pixel past the end of the text).
    const int x = static_cast<short>(LOWORD(place));
    // A character from x = 40 to 48 gives 40 + 8 / 4 = 42. When the next character starts on a new
    // line its x is smaller, and max turns the negative distance into 0.
    const int inside = next == static_cast<DWORD>(-1) ? 1 : std::max(0, (static_cast<short>(LOWORD(next)) - x) / 4);
    return POINT{x + inside, static_cast<short>(HIWORD(place)) + win32::measureLineHeight(edit) / 2};
}

bool clickText(HWND control, int index) {
    if (!isUsable(control)) return false;
    // An editable combo box's text is its edit's (Windows' id 1001).
    const HWND edit = GetDlgItem(control, 1001) ? GetDlgItem(control, 1001) : control;
    const auto count = static_cast<int>(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0));
    // An index equal to the text's length is allowed and means the place after the last character.
    if (index < 0 || index > count) return false;
    const POINT point = caretPoint(edit, index);
    const LPARAM at = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    // Shift and Ctrl are read now, not when the posted messages are handled, so they have to be
    // held already when this is called.
    const WPARAM keys = (isKeyHeld(VK_SHIFT) ? MK_SHIFT : 0) | (isKeyHeld(VK_CONTROL) ? MK_CONTROL : 0);
    PostMessage(edit, WM_MOUSEMOVE, keys, at);
    PostMessage(edit, WM_LBUTTONDOWN, keys | MK_LBUTTON, at);
    PostMessage(edit, WM_LBUTTONUP, keys, at);
    return true;
}

}  // namespace ui
