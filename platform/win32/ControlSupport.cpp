/*
 * Holds the helpers the control window procedures share: class registration, repainting after a
 * message, notifications to the parent, text copying and measuring, and sibling groups.
 * controlProc calls repaintAfter once a control has handled a message, and the message number
 * decides whether the control is invalidated. Notifications go out through SendMessage, so the
 * parent has finished with them before the control carries on.
 */
#include "win32/ControlSupport.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "win32/Capture.h"
#include "win32/ClipboardMessages.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/Cursors.h"
#include "win32/Paint.h"
#include "win32/WindowObserver.h"

namespace win32::detail {

namespace {

// The messages that change what a control shows; queries and painting are left out, so that painting a
// control (which asks it for its items) never asks for another paint.
bool changesLook(UINT message) {
    // Built once, on the first call. The lookup goes by number alone, without the window's class,
    // so a number listed for one control counts for another that receives it. A new message that
    // alters a control's look must be added here, or the control will not be invalidated after it.
    static const std::set<UINT> kMessages = {
        WM_SETTEXT, WM_ENABLE, WM_SETFOCUS, WM_KILLFOCUS, WM_CHAR, WM_KEYDOWN, WM_LBUTTONDOWN, WM_LBUTTONUP,
        WM_LBUTTONDBLCLK, WM_MOUSEMOVE, WM_CUT, WM_PASTE, WM_CLEAR,
        BM_SETCHECK, BM_SETSTATE, BM_SETSTYLE, BM_CLICK, BM_SETIMAGE, STM_SETIMAGE, STM_SETICON,
        EM_SETSEL, EM_REPLACESEL, EM_UNDO, EM_SETPASSWORDCHAR, EM_SETREADONLY,
        CB_SETEDITSEL, CB_ADDSTRING, CB_DELETESTRING, CB_INSERTSTRING, CB_RESETCONTENT, CB_SELECTSTRING,
        CB_SETCURSEL, CB_SHOWDROPDOWN, CB_SETITEMHEIGHT, CB_SETTOPINDEX,
        LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_SETSEL, LB_SETCURSEL, LB_SELECTSTRING,
        LB_SETTOPINDEX, LB_SETCARETINDEX,
        LVM_SETBKCOLOR, LVM_SETTEXTCOLOR, LVM_SETTEXTBKCOLOR, LVM_SETITEM, LVM_INSERTITEM, LVM_DELETEITEM,
        LVM_DELETEALLITEMS, LVM_SETCOLUMN, LVM_INSERTCOLUMN, LVM_DELETECOLUMN, LVM_SETCOLUMNWIDTH,
        LVM_SETITEMSTATE, LVM_SETITEMTEXT, LVM_SORTITEMS, LVM_SETEXTENDEDLISTVIEWSTYLE,
        TVM_INSERTITEM, TVM_DELETEITEM, TVM_EXPAND, TVM_SELECTITEM, TVM_SETITEM, TVM_SORTCHILDREN,
        TVM_SORTCHILDRENCB, TVM_SETIMAGELIST, TVM_SETBKCOLOR, TVM_SETTEXTCOLOR, TVM_SETLINECOLOR,
        UDM_SETRANGE, UDM_SETPOS, UDM_SETRANGE32, UDM_SETPOS32,
        WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEWHEEL, WM_VSCROLL, WM_HSCROLL, WM_CAPTURECHANGED, LB_SETITEMHEIGHT,
        LVM_ENSUREVISIBLE, LVM_SCROLL, TVM_ENSUREVISIBLE, HDM_SETITEM,
        PBM_SETRANGE, PBM_SETPOS, PBM_DELTAPOS, PBM_STEPIT, PBM_SETRANGE32, PBM_SETBARCOLOR, PBM_SETBKCOLOR,
        DTM_SETSYSTEMTIME, DTM_SETRANGE, DTM_SETFORMAT,
        TCM_SETITEM, TCM_INSERTITEM, TCM_DELETEITEM, TCM_DELETEALLITEMS, TCM_SETCURSEL, TCM_SETCURFOCUS,
    };
    return kMessages.count(message) != 0;
}

}  // namespace

// IsWindow is asked because handling the message may have destroyed the control, for example when
// its parent reacted to a notification.
void repaintAfter(HWND hwnd, UINT message) {
    if (!win32::windowsObserved() || !changesLook(message) || !IsWindow(hwnd)) return;
    // An owner-drawn button has its owner draw a change of its focus alone.
    const bool focus = message == WM_SETFOCUS || message == WM_KILLFOCUS;
    // The type is a value in the low style bits, not a flag, so it is masked out and compared
    // whole. Without the drawButtonFocus hook the button is invalidated like other controls.
    if (focus && paintHooks().drawButtonFocus && hasClass(hwnd, WC_BUTTON) &&
        (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK) == BS_OWNERDRAW)
        return;
    InvalidateRect(hwnd, nullptr, TRUE);
}

void registerControlClass(const char* name, WNDPROC proc, LPCSTR cursor) {
    WNDCLASS wndClass;
    wndClass.style = CS_DBLCLKS;
    wndClass.hCursor = LoadCursor(nullptr, cursor);
    wndClass.lpfnWndProc = proc;
    // Room for the state pointer that controlProc stores at offset 0 and controlStateOf reads
    // back.
    wndClass.cbWndExtra = static_cast<int>(sizeof(LONG_PTR));
    wndClass.lpszClassName = name;
    RegisterClass(&wndClass);
}

// The id goes in the low word of wParam and the code in the high word. A control without a parent
// sends nothing.
void notifyParent(HWND control, WORD code) {
    const HWND parent = GetParent(control);
    if (parent) {
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                    reinterpret_cast<LPARAM>(control));
    }
}

// The parent gets the address of `header` itself, so a control with more to tell passes the NMHDR
// at the head of a larger structure. The parent's answer is returned, or 0 when there is no
// parent.
LRESULT notifyParent(HWND control, NMHDR& header, UINT code) {
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    const HWND parent = GetParent(control);
    return parent ? SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

LRESULT copyText(const std::string& text, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<char*>(buffer);
    // A size of 0 has to stop here, since size - 1 would wrap to a huge count.
    if (!out || size == 0) {
        return 0;
    }
    // The size counts the NUL: "hello" with size 4 is stored as "hel" and 3 is returned.
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

void copyText(const std::string& text, LPSTR buffer, int size) {
    // A negative size would turn into a huge one when cast to WPARAM.
    if (size > 0) {
        copyText(text, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer));
    }
}

RECT clientArea(HWND hwnd) {
    RECT inside{};
    GetClientRect(hwnd, &inside);
    return inside;
}

int textRowHeight(HWND hwnd) {
    const auto lineHeight = paintHooks().lineHeight;
    // Either way 2 pixels are added: a line of 16 gives a row of 18, and the fallback of 13 gives
    // 15.
    const int line = lineHeight ? lineHeight(hwnd) : 0;
    // Without the drawing side, a row as high as the dialog unit's text.
    return (line > 0 ? line : kBaseUnitY) + 2;
}

// The halves are signed: a captured mouse can be left of or above the client area, and 0xFFFF must
// read as -1, not 65535.
POINT pointOf(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                 static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)))};
}

std::string textOf(LPARAM text) {
    const auto* s = reinterpret_cast<const char*>(text);
    return s ? std::string(s) : std::string();
}

}  // namespace win32::detail

namespace win32::detail {

std::vector<HWND> groupOf(HWND control) {
    std::vector<HWND> siblings;
    for (HWND w = GetWindow(control, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
        siblings.push_back(w);
    }
    const auto at = std::find(siblings.begin(), siblings.end(), control);
    // A control missing from the sibling list forms a group of its own.
    if (at == siblings.end()) {
        return {control};
    }
    auto first = at;
    while (first != siblings.begin() && !(GetWindowLong(*first, GWL_STYLE) & WS_GROUP)) {
        --first;
    }
    // The search starts after the control, so its own WS_GROUP does not end the group. Among A, B,
    // C and D, with WS_GROUP on A and D, B yields A, B and C.
    auto last = at + 1;
    while (last != siblings.end() && !(GetWindowLong(*last, GWL_STYLE) & WS_GROUP)) {
        ++last;
    }
    return {first, last};
}

}  // namespace win32::detail

namespace win32::detail {

bool hasClass(HWND hwnd, const char* className) {
    char name[64] = {};
    // The comparison is exact, including case, so callers pass the name as it was registered, such
    // as WC_BUTTON.
    return GetClassName(hwnd, name, sizeof name) > 0 && std::strcmp(name, className) == 0;
}

}  // namespace win32::detail
