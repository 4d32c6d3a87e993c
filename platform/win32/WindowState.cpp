// The plain state of a window: long values, text, enabled and visible flags, position and size, and what it
// has to repaint.

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "win32/Cursors.h"
#include "win32/Focus.h"
#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/Menus.h"
#include "win32/Paint.h"
#include "win32/WindowObject.h"
#include "win32/WindowObserver.h"

using namespace win32::detail;

namespace {

// Where the window's client area starts on the screen: the sum of the child chain's origins.
POINT screenOriginLocked(const WindowObject& window) {
    POINT origin{window.rect.left, window.rect.top};
    const WindowObject* w = &window;
    while (w->style & WS_CHILD) {
        w = windowOfLocked(w->parent);
        if (!w)
            break;
        origin.x += w->rect.left;
        origin.y += w->rect.top;
    }
    return origin;
}

// Bit 29 of a key message's lParam: Alt was down.
constexpr LPARAM kAltDown = LPARAM{1} << 29;

HWND topLevelOf(HWND hwnd) {
    while ((GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) && GetParent(hwnd)) hwnd = GetParent(hwnd);
    return hwnd;
}

}  // namespace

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
    const bool found = withWindow(hwnd, [&](WindowObject& w) {
        info.before = w.rect;
        info.wasVisible = (w.style & WS_VISIBLE) != 0;
        switch (index) {
        case GWLP_WNDPROC:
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
                if (WindowObject* old = windowOfLocked(w.parent))
                    std::erase(old->children, w.hwnd);
                w.parent = reinterpret_cast<HWND>(value);
                if (WindowObject* owner = windowOfLocked(w.parent))
                    owner->children.push_back(w.hwnd);
            }
            break;
        case GWLP_ID: previous = w.id; w.id = value; break;
        case GWL_STYLE: previous = static_cast<LONG_PTR>(w.style); w.style = static_cast<DWORD>(value); break;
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
    if (found && (index == GWL_STYLE || index == GWL_EXSTYLE || index == GWLP_HWNDPARENT) && previous != value) {
        info.change = index == GWLP_HWNDPARENT ? win32::WindowChange::Owner : win32::WindowChange::Style;
        win32::observeWindow(info);
    }
    return previous;
}

LONG GetWindowLong(HWND hwnd, int index) { return static_cast<LONG>(GetWindowLongPtr(hwnd, index)); }

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        const char* text = create && create->lpszName ? create->lpszName : "";
        withWindow(hwnd, [&](WindowObject& w) { w.text = text; });
        return TRUE;
    }
    case WM_SETTEXT: {
        const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (!withWindow(hwnd, [&](WindowObject& w) { w.text = text; })) return FALSE;
        win32::WindowChangeInfo info;
        info.hwnd = hwnd;
        info.change = win32::WindowChange::Text;
        win32::observeWindow(info);
        return TRUE;
    }
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        LRESULT copied = 0;
        withWindow(hwnd, [&](WindowObject& w) {
            const std::size_t n = std::min<std::size_t>(w.text.size(), wParam - 1);
            std::memcpy(buffer, w.text.data(), n);
            buffer[n] = '\0';
            copied = static_cast<LRESULT>(n);
        });
        return copied;
    }
    case WM_GETTEXTLENGTH: {
        LRESULT length = 0;
        withWindow(hwnd, [&](WindowObject& w) { length = static_cast<LRESULT>(w.text.size()); });
        return length;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_PAINT:
        if (const auto paint = win32::paintHooks().paint) return paint(hwnd);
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
        withWindow(hwnd, [&](WindowObject& w) { w.font = reinterpret_cast<HANDLE>(wParam); });
        if (LOWORD(static_cast<DWORD_PTR>(lParam))) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: {
        HANDLE font = nullptr;
        withWindow(hwnd, [&](WindowObject& w) { font = w.font; });
        return reinterpret_cast<LRESULT>(font);
    }
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        case SC_KEYMENU:
            if (const auto tracker = win32::menuBarTracker()) tracker(hwnd, static_cast<UINT>(lParam));
            break;
        default: break;
        }
        return 0;
    case WM_SYSCHAR:
        // A character typed with Alt held opens the menu bar's pop-up it names.
        if (lParam & kAltDown) SendMessage(topLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            const HWND focus = GetFocus();
            if (focus != hwnd && !IsChild(hwnd, focus)) SetFocus(hwnd);
        }
        return 0;
    case WM_SETCURSOR: {
        const HWND parent = (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
        if (parent && SendMessage(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        if (LOWORD(static_cast<DWORD_PTR>(lParam)) != HTCLIENT) return FALSE;
        HANDLE cursor = nullptr;
        withWindow(hwnd, [&](WindowObject& w) { cursor = w.windowClass->wndClass.hCursor; });
        if (!cursor) return FALSE;
        SetCursor(static_cast<HCURSOR>(cursor));
        return TRUE;
    }
    case WM_MOUSEWHEEL: {
        const HWND parent = (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
        return parent ? SendMessage(parent, message, wParam, lParam) : 0;
    }
    default:
        return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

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
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    bool wasDisabled = false;
    if (!withWindow(hwnd, [&](WindowObject& w) {
            wasDisabled = (w.style & WS_DISABLED) != 0;
            w.style = enable ? (w.style & ~WS_DISABLED) : (w.style | WS_DISABLED);
        }))
        return FALSE;
    if (wasDisabled == (enable != FALSE)) {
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
    bool wasVisible = false;
    bool visible = false;
    RECT before{};
    if (!withWindow(hwnd, [&](WindowObject& w) {
            before = w.rect;
            wasVisible = (w.style & WS_VISIBLE) != 0;
            visible = command != SW_HIDE;
            w.style = visible ? (w.style | WS_VISIBLE) : (w.style & ~WS_VISIBLE);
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
    std::lock_guard lock(kernelMutex());
    const WindowObject* window = windowOfLocked(hwnd);
    if (!window)
        return FALSE;
    for (;;) {
        if (!(window->style & WS_VISIBLE))
            return FALSE;
        if (!(window->style & WS_CHILD))
            return TRUE;
        window = windowOfLocked(window->parent);
        if (!window)
            return TRUE;
    }
}

BOOL IsIconic(HWND hwnd) { return (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_MINIMIZE) ? TRUE : FALSE; }

BOOL IsZoomed(HWND hwnd) { return (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_MAXIMIZE) ? TRUE : FALSE; }

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    if (!rect)
        return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) {
               const POINT origin = screenOriginLocked(w);
               *rect = RECT{origin.x, origin.y, origin.x + (w.rect.right - w.rect.left),
                            origin.y + (w.rect.bottom - w.rect.top)};
           })
               ? TRUE
               : FALSE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    if (!rect)
        return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) {
               *rect = RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
           })
               ? TRUE
               : FALSE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    if (!point)
        return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) {
               const POINT origin = screenOriginLocked(w);
               point->x += origin.x;
               point->y += origin.y;
           })
               ? TRUE
               : FALSE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    if (!point)
        return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) {
               const POINT origin = screenOriginLocked(w);
               point->x -= origin.x;
               point->y -= origin.y;
           })
               ? TRUE
               : FALSE;
}

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    bool moved = false;
    bool sized = false;
    RECT now{};
    win32::WindowChangeInfo info;
    info.hwnd = hwnd;
    info.change = win32::WindowChange::Placed;
    if (!withWindow(hwnd, [&](WindowObject& w) {
            info.before = w.rect;
            info.wasVisible = (w.style & WS_VISIBLE) != 0;
            RECT r = w.rect;
            if (!(flags & SWP_NOMOVE)) {
                const LONG width = r.right - r.left;
                const LONG height = r.bottom - r.top;
                r = RECT{x, y, x + width, y + height};
            }
            if (!(flags & SWP_NOSIZE)) {
                r.right = r.left + std::max(cx, 0);
                r.bottom = r.top + std::max(cy, 0);
            }
            moved = r.left != w.rect.left || r.top != w.rect.top;
            sized = (r.right - r.left) != (w.rect.right - w.rect.left) ||
                    (r.bottom - r.top) != (w.rect.bottom - w.rect.top);
            w.rect = r;
            now = r;
        }))
        return FALSE;
    if (moved || sized)
        win32::observeWindow(info);
    if (moved)
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(now.left), static_cast<WORD>(now.top)));
    if (sized)
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(now.right - now.left), static_cast<WORD>(now.bottom - now.top)));
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, SW_SHOWNA);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Invalid areas and the painting that clears them (win32/Paint.h) ----


namespace {

bool isEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT intersection(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return isEmpty(r) ? RECT{} : r;
}

RECT unionOf(const RECT& a, const RECT& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// What stays of a bounding rectangle when `cut` is taken out: only a cut across a whole side shrinks it.
RECT subtraction(const RECT& from, const RECT& cut) {
    const RECT common = intersection(from, cut);
    if (isEmpty(common)) return from;
    RECT r = from;
    const bool fullWidth = common.left == from.left && common.right == from.right;
    const bool fullHeight = common.top == from.top && common.bottom == from.bottom;
    if (fullWidth && fullHeight) return RECT{};
    if (fullWidth && common.top == from.top) r.top = common.bottom;
    else if (fullWidth && common.bottom == from.bottom) r.bottom = common.top;
    else if (fullHeight && common.left == from.left) r.left = common.right;
    else if (fullHeight && common.right == from.right) r.right = common.left;
    return r;
}

RECT clientOf(const WindowObject& w) { return RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top}; }

std::mutex& hooksMutex() {
    static std::mutex mutex;
    return mutex;
}

win32::PaintHooks& hooks() {
    static win32::PaintHooks installed;
    return installed;
}

bool childrenFollow(const WindowObject& w, UINT flags) {
    if (flags & RDW_ALLCHILDREN) return true;
    if (flags & RDW_NOCHILDREN) return false;
    return (w.style & WS_CLIPCHILDREN) == 0;
}

// Adds (or with validate, takes away) `area` of the window and, as the flags say, of its children.
void markLocked(WindowObject& w, const RECT* area, UINT flags, bool validate) {
    const RECT client = clientOf(w);
    const RECT part = area ? intersection(*area, client) : client;
    if (validate) {
        // What lies outside the client area (it was invalid before the window shrank) can never be painted:
        // it goes too, or the window would be handed WM_PAINT without end.
        w.updateRect = subtraction(intersection(w.updateRect, client), part);
        if (isEmpty(w.updateRect)) w.updateErase = false;
    } else if (!isEmpty(part)) {
        w.updateRect = unionOf(w.updateRect, part);
        if (flags & RDW_ERASE) w.updateErase = true;
    }
    if (!childrenFollow(w, flags)) return;
    const UINT childFlags = flags & RDW_ALLCHILDREN ? flags : flags & ~RDW_NOCHILDREN;
    for (HWND c : w.children) {
        WindowObject* child = windowOfLocked(c);
        if (!child || !(child->style & WS_CHILD)) continue;
        RECT inChild{part.left - child->rect.left, part.top - child->rect.top, part.right - child->rect.left,
                     part.bottom - child->rect.top};
        if (isEmpty(intersection(inChild, clientOf(*child)))) continue;
        markLocked(*child, &inChild, childFlags, validate);
    }
}

RECT offsetBy(const RECT& r, LONG dx, LONG dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Siblings are painted in the order they were made, so a later one lies over an earlier one where they
// overlap. A window painted anew paints over the later siblings of itself and of its parents in `area`
// (its client coordinates): they, with their children, are painted anew there too, after it.
void markLaterSiblingsLocked(const WindowObject& w, const RECT* area) {
    RECT part = area ? intersection(*area, clientOf(w)) : clientOf(w);
    for (const WindowObject* at = &w; (at->style & WS_CHILD) && !isEmpty(part);) {
        const WindowObject* parent = windowOfLocked(at->parent);
        if (!parent) return;
        const RECT inParent = offsetBy(part, at->rect.left, at->rect.top);
        const auto self = std::find(parent->children.begin(), parent->children.end(), at->hwnd);
        for (auto it = self == parent->children.end() ? self : self + 1; it != parent->children.end(); ++it) {
            WindowObject* sibling = windowOfLocked(*it);
            if (!sibling || (sibling->style & (WS_CHILD | WS_VISIBLE)) != (WS_CHILD | WS_VISIBLE)) continue;
            const RECT inSibling = offsetBy(inParent, -sibling->rect.left, -sibling->rect.top);
            if (isEmpty(intersection(inSibling, clientOf(*sibling)))) continue;
            markLocked(*sibling, &inSibling, RDW_ERASE | RDW_ALLCHILDREN, false);
        }
        part = intersection(inParent, clientOf(*parent));
        at = parent;
    }
}

bool mark(HWND hwnd, const RECT* area, UINT flags, bool validate) {
    std::lock_guard lock(kernelMutex());
    WindowObject* w = windowOfLocked(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    markLocked(*w, area, flags, validate);
    if (!validate && (w->style & WS_VISIBLE)) markLaterSiblingsLocked(*w, area);
    return true;
}

bool hasUpdate(HWND hwnd) {
    bool pending = false;
    withWindow(hwnd, [&](WindowObject& w) { pending = !isEmpty(w.updateRect); });
    return pending;
}

std::vector<HWND> visibleChildren(HWND hwnd) {
    std::vector<HWND> result;
    withWindow(hwnd, [&](WindowObject& w) {
        for (HWND c : w.children)
            if (const WindowObject* child = windowOfLocked(c); child && (child->style & WS_CHILD) && (child->style & WS_VISIBLE))
                result.push_back(c);
    });
    return result;
}

void paintTree(HWND hwnd) {
    if (hasUpdate(hwnd)) {
        SendMessage(hwnd, WM_PAINT, 0, 0);
        if (IsWindow(hwnd)) mark(hwnd, nullptr, RDW_NOCHILDREN, true);
    }
    for (HWND child : visibleChildren(hwnd))
        if (IsWindow(child)) paintTree(child);
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return mark(hwnd, rect, erase ? RDW_ERASE : 0, false) ? TRUE : FALSE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) { return mark(hwnd, rect, RDW_NOCHILDREN, true) ? TRUE : FALSE; }

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    RECT update{};
    if (!withWindow(hwnd, [&](WindowObject& w) { update = w.updateRect; })) return FALSE;
    if (rect) *rect = update;
    return isEmpty(update) ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    paintTree(hwnd);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) {
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    RECT box{};
    const RECT* area = update;
    if (!area && region) {
        const auto regionBox = win32::paintHooks().regionBox;
        if (regionBox && regionBox(region, &box)) area = &box;
    }
    if (flags & RDW_INVALIDATE) mark(hwnd, area, flags & ~RDW_VALIDATE, false);
    else if (flags & RDW_VALIDATE) mark(hwnd, area, flags, true);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) paintTree(hwnd);
    return TRUE;
}

namespace win32 {

void setPaintHooks(const PaintHooks& installed) {
    std::lock_guard lock(hooksMutex());
    hooks() = installed;
}

const PaintHooks& paintHooks() {
    std::lock_guard lock(hooksMutex());
    return hooks();
}

int measureTextWidth(HWND hwnd, LPCSTR text, int length) {
    const auto measure = paintHooks().textWidth;
    const int measured = measure ? measure(hwnd, text, length) : 0;
    return measured > 0 ? measured : kUnmeasuredCharWidth * length;
}

int measureLineHeight(HWND hwnd) {
    const auto measure = paintHooks().lineHeight;
    const int measured = measure ? measure(hwnd) : 0;
    return measured > 0 ? measured : kUnmeasuredLineHeight;
}

bool takeEraseRequest(HWND hwnd) {
    bool erase = false;
    withWindow(hwnd, [&](WindowObject& w) {
        erase = w.updateErase;
        w.updateErase = false;
    });
    return erase;
}

}  // namespace win32
