// The plain state of a window: long values, text, enabled and visible flags, and the default window
// procedure.

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "win32/Cursors.h"
#include "win32/Focus.h"
#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/Menus.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/WindowObject.h"
#include "win32/WindowObserver.h"

using namespace win32::detail;

namespace {

// Bit 29 of a key message's lParam: Alt was down.
constexpr LPARAM kAltDown = LPARAM{1} << 29;

// The climb stops at the first window without WS_CHILD, so an owned pop-up is its own top-level
// window even though its parent field names an owner.
HWND topLevelOf(HWND hwnd) {
    while ((GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) && GetParent(hwnd)) hwnd = GetParent(hwnd);
    return hwnd;
}

}  // namespace

// Named indexes pick a field of the window, and an index from 0 up is a byte offset into its extra
// bytes. The result stays 0 when the window is not found or the index is refused, so 0 alone does
// not tell a failure from a stored zero.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    LONG_PTR value = 0;
    withWindow(hwnd, [&](WindowObject& w) {
        switch (index) {
        case GWLP_WNDPROC: value = reinterpret_cast<LONG_PTR>(w.proc); break;
        case GWLP_HINSTANCE: value = reinterpret_cast<LONG_PTR>(w.instance); break;
        case GWLP_HWNDPARENT: value = reinterpret_cast<LONG_PTR>(w.parent); break;
        case GWLP_ID: value = w.id; break;
        case GWL_STYLE: value = static_cast<LONG_PTR>(w.style); break;
        case GWL_EXSTYLE: value = static_cast<LONG_PTR>(w.exStyle); break;
        case GWLP_USERDATA: value = w.userData; break;
        default:
            // The whole LONG_PTR must fit: with 16 extra bytes and an 8-byte LONG_PTR, index 8
            // passes and 9 is refused. The sign is tested before the cast, since -8 as a size_t
            // plus 8 would wrap to 0 and pass.
            if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w.extra.size())
                std::memcpy(&value, w.extra.data() + index, sizeof value);
            else
                SetLastError(ERROR_INVALID_INDEX);
        }
    });
    return value;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    LONG_PTR previous = 0;
    win32::WindowChangeInfo info;
    info.hwnd = hwnd;
    // The lambda makes the change and calls the Locked helpers; observers are told only after it
    // has returned.
    const bool found = withWindow(hwnd, [&](WindowObject& w) {
        // Taken before the switch, because a new GWL_STYLE can itself flip WS_VISIBLE.
        info.before = w.rect;
        info.wasVisible = (w.style & WS_VISIBLE) != 0;
        switch (index) {
        case GWLP_WNDPROC:
            // A null procedure is refused and the old one stays in place, so w.proc is not emptied
            // through here.
            if (!value) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return;
            }
            previous = reinterpret_cast<LONG_PTR>(w.proc);
            w.proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GWLP_HINSTANCE:
            previous = reinterpret_cast<LONG_PTR>(w.instance);
            w.instance = reinterpret_cast<HINSTANCE>(value);
            break;
        case GWLP_HWNDPARENT:
            // Sets the owner of a window that is not a child.
            previous = reinterpret_cast<LONG_PTR>(w.parent);
            if (!(w.style & WS_CHILD)) {
                // The old owner must be unlinked before w.parent is overwritten, as that field is
                // what leads to it. The window sits in two lists of its owner, children and
                // stacking, and both have to change together.
                if (WindowObject* old = windowOfLocked(w.parent)) {
                    std::erase(old->children, w.hwnd);
                    std::erase(old->stacking, w.hwnd);
                }
                w.parent = reinterpret_cast<HWND>(value);
                if (WindowObject* owner = windowOfLocked(w.parent)) {
                    owner->children.push_back(w.hwnd);
                    owner->stacking.push_back(w.hwnd);
                }
                structureChangedLocked();
            }
            break;
        case GWLP_ID: previous = w.id; w.id = value; break;
        case GWL_STYLE:
            previous = static_cast<LONG_PTR>(w.style);
            w.style = static_cast<DWORD>(value);
            structureChangedLocked();
            break;
        case GWL_EXSTYLE: previous = static_cast<LONG_PTR>(w.exStyle); w.exStyle = static_cast<DWORD>(value); break;
        case GWLP_USERDATA: previous = w.userData; w.userData = value; break;
        default:
            if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w.extra.size()) {
                std::memcpy(&previous, w.extra.data() + index, sizeof previous);
                std::memcpy(w.extra.data() + index, &value, sizeof value);
            } else {
                SetLastError(ERROR_INVALID_INDEX);
            }
        }
    });
    // Of the indexes, these three are reported to observers; the procedure, id, user data and
    // extra bytes change without notice.
    if (found && (index == GWL_STYLE || index == GWL_EXSTYLE || index == GWLP_HWNDPARENT) && previous != value) {
        info.change = index == GWLP_HWNDPARENT ? win32::WindowChange::Owner : win32::WindowChange::Style;
        win32::observeWindow(info);
    }
    return previous;
}

// The value is narrowed to LONG, so a pointer-sized one, such as the procedure, needs
// GetWindowLongPtr.
LONG GetWindowLong(HWND hwnd, int index) { return static_cast<LONG>(GetWindowLongPtr(hwnd, index)); }

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

// The frame handling sees each message first, and what it answers never reaches the switch.
// Several cases send a further message instead of acting, so that the window's own procedure can
// step in. Messages with no case answer 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT frameResult = 0;
    if (defaultFrameMessage(hwnd, message, wParam, lParam, frameResult)) return frameResult;
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // A missing name becomes empty text. It is stored directly, not through WM_SETTEXT, so
        // this first text causes no frame repaint and no Text notice.
        const char* text = create && create->lpszName ? create->lpszName : "";
        withWindow(hwnd, [&](WindowObject& w) { w.text = text; });
        return TRUE;
    }
    case WM_SETTEXT: {
        const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        bool caption = false;
        if (!withWindow(hwnd, [&](WindowObject& w) {
                w.text = text;
                // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be
                // compared; a plain non-zero test would take a window with only a border for one
                // with a caption.
                caption = (w.style & WS_CAPTION) == WS_CAPTION && hasFrameLocked(w);
            }))
            return FALSE;
        if (caption) invalidateFrame(hwnd);
        win32::WindowChangeInfo info;
        info.hwnd = hwnd;
        info.change = win32::WindowChange::Text;
        win32::observeWindow(info);
        return TRUE;
    }
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        // wParam counts the terminating NUL, and 0 has to be turned away here because wParam - 1
        // would wrap to a huge length below.
        if (!buffer || wParam == 0)
            return 0;
        LRESULT copied = 0;
        withWindow(hwnd, [&](WindowObject& w) {
            // Long text is cut to leave room for the NUL: "Hello" with wParam 4 copies "Hel", puts
            // the NUL at index 3 and returns 3.
            const std::size_t n = std::min<std::size_t>(w.text.size(), wParam - 1);
            std::memcpy(buffer, w.text.data(), n);
            buffer[n] = '\0';
            copied = static_cast<LRESULT>(n);
        });
        return copied;
    }
    // The length leaves out the NUL, so a buffer for WM_GETTEXT needs one byte more.
    case WM_GETTEXTLENGTH: {
        LRESULT length = 0;
        withWindow(hwnd, [&](WindowObject& w) { length = static_cast<LRESULT>(w.text.size()); });
        return length;
    }
    // Closing destroys the window by default; a procedure that wants to ask first or refuse must
    // answer WM_CLOSE itself.
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_PAINT:
        if (const auto paint = win32::paintHooks().paint) return paint(hwnd);
        // With no paint hook the whole window is marked as painted, since an area left invalid
        // would keep asking for WM_PAINT.
        ValidateRect(hwnd, nullptr);
        return 0;
    case WM_ERASEBKGND:
        if (const auto erase = win32::paintHooks().eraseBackground) return erase(hwnd, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        if (const auto colour = win32::paintHooks().controlColor)
            return colour(hwnd, message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_SETFONT:
        // Only the handle is kept, and WM_GETFONT gives the same one back. It is stored before the
        // repaint is requested, so that the repaint finds the new font.
        withWindow(hwnd, [&](WindowObject& w) { w.font = reinterpret_cast<HANDLE>(wParam); });
        if (LOWORD(static_cast<DWORD_PTR>(lParam))) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: {
        HANDLE font = nullptr;
        withWindow(hwnd, [&](WindowObject& w) { font = w.font; });
        return reinterpret_cast<LRESULT>(font);
    }
    case WM_SYSCOMMAND:
        // The low four bits carry details, such as the edge being sized: 0xF008 masks to 0xF000,
        // SC_SIZE. The tracker below gets the unmasked wParam, so that it still has them.
        switch (wParam & 0xFFF0) {
        // Sent as WM_CLOSE rather than destroying the window here, so that its procedure has its
        // say.
        case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        case SC_MOVE:
        case SC_SIZE:
        case SC_VSCROLL:
        case SC_HSCROLL:
        case SC_MOUSEMENU: trackFrameCommand(hwnd, static_cast<UINT>(wParam), lParam); break;
        case SC_KEYMENU:
            if (const auto tracker = win32::menuBarTracker()) tracker(hwnd, static_cast<UINT>(lParam));
            break;
        default: break;
        }
        return 0;
    // The character moves from wParam to lParam on the way to the top-level window, because the
    // SC_KEYMENU case above reads it from there.
    case WM_SYSCHAR:
        // A character typed with Alt held opens the menu bar's pop-up it names.
        if (lParam & kAltDown) SendMessage(topLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    case WM_ACTIVATE:
        // Activated and not minimised, the window takes the focus unless it holds it: back to the control that
        // had it when the focus went elsewhere, else the window itself.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            // Focus in a descendant counts as held, so activation does not pull it out of a
            // control.
            const HWND focus = GetFocus();
            if (focus != hwnd && !IsChild(hwnd, focus)) SetFocus(win32::focusOnActivation(hwnd));
        }
        return 0;
    case WM_SETCURSOR: {
        const HWND parent = (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
        // The parent is asked first, and its own default handling asks the parent above it, so the
        // outermost window has the first say. TRUE means the cursor is settled, and the child
        // leaves it alone.
        if (parent && SendMessage(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        const UINT hit = LOWORD(static_cast<DWORD_PTR>(lParam));
        // HTERROR is negative, while hit is an unsigned low word, so the constant is cut to 16
        // bits before comparing: -2 becomes 0xFFFE.
        if (hit == HTNOWHERE || hit == (HTERROR & 0xFFFF)) return FALSE;
        if (hit != HTCLIENT) {
            SetCursor(frameCursor(hit));
            return TRUE;
        }
        HANDLE cursor = nullptr;
        withWindow(hwnd, [&](WindowObject& w) { cursor = w.windowClass->wndClass.hCursor; });
        // A class without a cursor leaves the current one as it is, for windows that set their
        // own.
        if (!cursor) return FALSE;
        SetCursor(static_cast<HCURSOR>(cursor));
        return TRUE;
    }
    case WM_RBUTTONUP: {
        // The right button let go asks the window for its context menu, at the point on the screen.
        POINT at{static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))), static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)))};
        // The coordinates went through short to keep their sign: 0xFFFB is -5, a point left of the
        // client area. WM_RBUTTONUP counts from the client area but WM_CONTEXTMENU from the
        // screen, hence the conversion.
        ClientToScreen(hwnd, &at);
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                    MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
        return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL: {
        // A child that has no use for them passes them on to its parent.
        const HWND parent = (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
        // Each parent gets the message through its own procedure, and the climb ends with 0 at a
        // window that is not a child. wParam is passed unchanged, so WM_CONTEXTMENU still names
        // the window first clicked.
        return parent ? SendMessage(parent, message, wParam, lParam) : 0;
    }
    default:
        return 0;
    }
}

// Lets a procedure installed through GWLP_WNDPROC hand messages on to the one it replaced.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

// The text travels as WM_SETTEXT, so a window's procedure can treat it in its own way; the default
// stores it and tells observers.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0)
        return 0;
    // Emptied first, so the caller has a valid string even if the procedure answers without
    // writing.
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

// Returns whether the window was disabled before the call, not whether the call succeeded.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    bool wasDisabled = false;
    if (!withWindow(hwnd, [&](WindowObject& w) {
            wasDisabled = (w.style & WS_DISABLED) != 0;
            w.style = enable ? (w.style & ~WS_DISABLED) : (w.style | WS_DISABLED);
        }))
        return FALSE;
    // True only on a real change: disabled and now enabled, or enabled and now disabled. Repeating
    // the present state sends no WM_ENABLE and no notice.
    if (wasDisabled == (enable != FALSE)) {
        // A disabled window cannot have the focus.
        if (!enable && GetFocus() == hwnd) SetFocus(nullptr);
        SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
        win32::WindowChangeInfo info;
        info.hwnd = hwnd;
        info.change = win32::WindowChange::Style;
        win32::observeWindow(info);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    bool enabled = false;
    withWindow(hwnd, [&](WindowObject& w) { enabled = (w.style & WS_DISABLED) == 0; });
    return enabled ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int command) {
    bool child = false;
    if (!withWindow(hwnd, [&](WindowObject& w) { child = (w.style & WS_CHILD) != 0; })) return FALSE;
    // A child takes its minimised or maximised place in its parent; a top-level window is placed by the screen.
    if (child) placeMinimizedOrMaximized(hwnd, command);
    bool wasVisible = false;
    bool visible = false;
    RECT before{};
    // Looked up afresh, since the placing above ran outside the first lookup and the window may be
    // gone by now.
    if (!withWindow(hwnd, [&](WindowObject& w) {
            before = w.rect;
            wasVisible = (w.style & WS_VISIBLE) != 0;
            // Every command but SW_HIDE makes the window visible, minimising included.
            visible = command != SW_HIDE;
            w.style = visible ? (w.style | WS_VISIBLE) : (w.style & ~WS_VISIBLE);
            paintOrderChangedLocked();
            if (child) return;
            // The minimised and maximised bits exclude each other, so setting one clears the
            // other. Commands not listed, SW_HIDE among them, keep both, and a window hidden while
            // minimised is still minimised when shown plainly.
            switch (command) {
            case SW_SHOWMINIMIZED:
            case SW_MINIMIZE:
            case SW_SHOWMINNOACTIVE: w.style = (w.style | WS_MINIMIZE) & ~WS_MAXIMIZE; break;
            case SW_SHOWMAXIMIZED: w.style = (w.style | WS_MAXIMIZE) & ~WS_MINIMIZE; break;
            case SW_SHOWNORMAL:
            case SW_RESTORE: w.style &= ~(WS_MINIMIZE | WS_MAXIMIZE); break;
            default: break;
            }
        }))
        return FALSE;
    // WM_SHOWWINDOW goes out only when visibility flips, but observers hear of every call:
    // minimising a visible window changes its state and not its visibility.
    if (visible != wasVisible)
        SendMessage(hwnd, WM_SHOWWINDOW, visible ? TRUE : FALSE, 0);
    win32::WindowChangeInfo info;
    info.hwnd = hwnd;
    info.change = visible ? win32::WindowChange::Shown : win32::WindowChange::Hidden;
    info.before = before;
    info.wasVisible = wasVisible;
    info.showCommand = command;
    win32::observeWindow(info);
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    // Held for the whole climb, because the loop keeps a raw pointer to one window after another.
    std::lock_guard lock(kernelMutex());
    const WindowObject* window = windowOfLocked(hwnd);
    if (!window)
        return FALSE;
    for (;;) {
        if (!(window->style & WS_VISIBLE))
            return FALSE;
        // Visibility depends on every ancestor up to the first window that is not a child. That
        // window's own parent field is an owner and is not asked, so a pop-up can be visible while
        // its owner is hidden.
        if (!(window->style & WS_CHILD))
            return TRUE;
        window = windowOfLocked(window->parent);
        if (!window)
            return TRUE;
    }
}

// An unknown window reads as style 0 and so answers FALSE; the same goes for IsZoomed.
BOOL IsIconic(HWND hwnd) { return (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_MINIMIZE) ? TRUE : FALSE; }

BOOL IsZoomed(HWND hwnd) { return (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_MAXIMIZE) ? TRUE : FALSE; }
