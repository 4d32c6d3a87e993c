// Where windows lie: their rectangles and client areas, moving, sizing and stacking them, the minimised
// and maximised places of child windows, and where a window centred on another goes.

#include <algorithm>
#include <vector>

#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/Menus.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/Threads.h"
#include "win32/Window.h"
#include "win32/WindowObject.h"
#include "win32/WindowObserver.h"
#include "win32/WindowPlacement.h"

using namespace win32::detail;

namespace {

LONG widthOf(const RECT& r) { return r.right - r.left; }
LONG heightOf(const RECT& r) { return r.bottom - r.top; }

// The kind WM_SIZE reports for a style; the minimised bit wins when both are set.
WPARAM sizeKind(DWORD style) {
    if (style & WS_MINIMIZE) return SIZE_MINIMIZED;
    if (style & WS_MAXIMIZE) return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

// Moves the child after a sibling: right after it in the order of the parent's children (GetWindow's, the
// dialog's keyboard order) and right below it in the drawing order, as Windows' one z-order has it. True
// when it moved.
bool placeAfterSiblingLocked(WindowObject& w, WindowObject& parent, HWND sibling) {
    auto& order = parent.children;
    auto& drawing = parent.stacking;
    // A window cannot follow itself, and a handle that is not among the parent's children changes
    // nothing.
    if (sibling == w.hwnd || std::find(order.begin(), order.end(), sibling) == order.end()) return false;
    // Both positions are found before either list is touched, so a failure leaves the two orders
    // as they were.
    const auto at = std::find(order.begin(), order.end(), w.hwnd);
    const auto drawn = std::find(drawing.begin(), drawing.end(), w.hwnd);
    if (at == order.end() || drawn == drawing.end()) return false;
    order.erase(at);
    // The sibling is looked up anew because the erase shifted the elements. With A, B, C and A
    // placed after B, the erase leaves B, C and the insert gives B, A, C.
    order.insert(std::find(order.begin(), order.end(), sibling) + 1, w.hwnd);
    drawing.erase(drawn);
    // This list runs from bottom to top, so inserting in front of the sibling puts the window
    // directly below it on the screen.
    drawing.insert(std::find(drawing.begin(), drawing.end(), sibling), w.hwnd);
    paintOrderChangedLocked();
    return true;
}

// Moves the child to the top or the bottom of its siblings' drawing order, or after a sibling; true when it
// moved.
bool restackLocked(WindowObject& w, HWND insertAfter) {
    // Only children are stacked here; a top-level window keeps its place whatever insertAfter
    // says.
    if (!(w.style & WS_CHILD) || insertAfter == HWND_NOTOPMOST) return false;
    WindowObject* parent = windowOfLocked(w.parent);
    if (!parent) return false;
    auto& order = parent->stacking;
    const auto at = std::find(order.begin(), order.end(), w.hwnd);
    if (at == order.end()) return false;
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) {
        // Already on top: returning false spares the caller a repaint and leaves the paint order
        // count alone.
        if (at + 1 == order.end()) return false;
        order.erase(at);
        order.push_back(w.hwnd);
        paintOrderChangedLocked();
        return true;
    }
    if (insertAfter == HWND_BOTTOM) {
        if (at == order.begin()) return false;
        order.erase(at);
        order.insert(order.begin(), w.hwnd);
        paintOrderChangedLocked();
        return true;
    }
    const WindowObject* sibling = windowOfLocked(insertAfter);
    // The parent field of an owned window holds its owner, so an equal parent is not enough: the
    // sibling must be a child as well.
    return sibling && sibling->parent == w.parent && (sibling->style & WS_CHILD) && placeAfterSiblingLocked(w, *parent, insertAfter);
}

// Where the next minimised child of the parent goes: the first free place along the bottom of the
// parent's client area, from the left.
POINT minimizedPlaceLocked(const WindowObject& w, int height) {
    const WindowObject* parent = windowOfLocked(w.parent);
    if (!parent) return POINT{0, 0};
    const LONG bottom = heightOf(parent->client) - height;
    // At least one column, so that a parent narrower than a minimised window does not lead to a
    // division by zero below.
    const LONG across = std::max<LONG>(widthOf(parent->client) / win32::kMinimizedWidth, 1);
    for (LONG slot = 0;; ++slot) {
        // Slots fill a row from the left, then go up one row: with 3 columns, slot 4 is column 1
        // of the second row from the bottom. The search ends because a finite number of siblings
        // can take only that many slots.
        const POINT place{(slot % across) * win32::kMinimizedWidth, bottom - (slot / across) * height};
        bool taken = false;
        for (HWND c : parent->children) {
            const WindowObject* sibling = windowOfLocked(c);
            // The window itself is skipped because its style already says minimised when
            // placeMinimizedOrMaximized calls this.
            if (!sibling || sibling == &w || !(sibling->style & WS_CHILD) || !(sibling->style & WS_MINIMIZE)) continue;
            // A slot counts as taken only when a sibling's top left is exactly there; a minimised
            // window moved elsewhere frees its slot.
            if (sibling->rect.left == place.x && sibling->rect.top == place.y) taken = true;
        }
        if (!taken) return place;
    }
}

}  // namespace

namespace win32::detail {

// Works in three steps: copy the rectangle under the lock, send the message without it, store the
// answer under it again. If the procedure destroys the window meanwhile, the last step does
// nothing and the result is false.
bool updateClientArea(HWND hwnd) {
    RECT window{};
    if (!withWindow(hwnd, [&](WindowObject& w) { window = w.rect; })) return false;
    RECT proposed = window;
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&proposed));
    bool changed = false;
    withWindow(hwnd, [&](WindowObject& w) {
        const LONG width = widthOf(w.rect);
        const LONG height = heightOf(w.rect);
        // The answer is in the coordinates of the rectangle sent, the stored area in the window's
        // own: for a window at 100, 50 and an answer starting at 104, 70, the client area starts
        // at 4, 20.
        RECT client{proposed.left - window.left, proposed.top - window.top, proposed.right - window.left,
                    proposed.bottom - window.top};
        // Left and top are limited first, since they are the lower bounds for right and bottom.
        // Whatever the procedure answers, the client area stays inside the window and is never
        // inverted.
        client.left = std::clamp<LONG>(client.left, 0, width);
        client.top = std::clamp<LONG>(client.top, 0, height);
        client.right = std::clamp<LONG>(client.right, client.left, width);
        client.bottom = std::clamp<LONG>(client.bottom, client.top, height);
        changed = client.left != w.client.left || client.top != w.client.top || client.right != w.client.right ||
                  client.bottom != w.client.bottom;
        w.client = client;
    });
    return changed;
}

bool maximizedPlace(HWND hwnd, RECT& place) {
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT parentClient{};
    if (!withWindow(hwnd, [&](WindowObject& w) {
            style = w.style;
            exStyle = w.exStyle;
            if (const WindowObject* parent = windowOfLocked(w.parent)) parentClient = RECT{0, 0, widthOf(parent->client), heightOf(parent->client)};
        }))
        return false;
    if (!(style & WS_CHILD)) return false;
    // The client area fills the parent's; the frame lies outside it.
    const auto layout = win32::standardNonClientLayout((style | WS_MAXIMIZE) & ~WS_MINIMIZE, exStyle,
                                                       widthOf(parentClient) + 100, heightOf(parentClient) + 100);
    // The layout is used just for the widths of the frame on its four sides.
    const LONG left = layout.client.left;
    const LONG top = layout.client.top;
    const LONG right = widthOf(layout.window) - layout.client.right;
    const LONG bottom = heightOf(layout.window) - layout.client.bottom;
    MINMAXINFO info{};
    // With a frame of 4 at the left, right and bottom and 24 at the top, and a parent's client
    // area of 400 by 300, the window goes to -4, -24 with a size of 408 by 328, which puts its
    // client area at 0, 0 with 400 by 300.
    info.ptMaxPosition = POINT{-left, -top};
    info.ptMaxSize = POINT{widthOf(parentClient) + left + right, heightOf(parentClient) + top + bottom};
    info.ptMinTrackSize = POINT{kMinimizedWidth / 2, top + bottom};
    info.ptMaxTrackSize = POINT{0x7FFF, 0x7FFF};
    // The window's procedure may change the proposal. Of its answer the maximum position and size
    // are used below; the tracking sizes are not read back here.
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    place = RECT{info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
                 info.ptMaxPosition.y + info.ptMaxSize.y};
    return true;
}

// Changes the state bits first and then lets SetWindowPos move the window and send the messages,
// so that WM_NCCALCSIZE and WM_SIZE are handled with the new style in place.
void placeMinimizedOrMaximized(HWND hwnd, int command) {
    DWORD style = 0;
    RECT rect{};
    if (!withWindow(hwnd, [&](WindowObject& w) {
            style = w.style;
            rect = w.rect;
        }))
        return;
    if (!(style & WS_CHILD)) return;
    const bool maximize = command == SW_SHOWMAXIMIZED;
    const bool minimize = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
    const bool restore = command == SW_RESTORE || command == SW_SHOWNORMAL;
    const DWORD wanted = maximize ? WS_MAXIMIZE : minimize ? WS_MINIMIZE : 0;
    if (!maximize && !minimize && !restore) return;
    // Nothing to do when the window is already in the wanted state; for a restore that means
    // neither bit is set.
    if ((style & (WS_MINIMIZE | WS_MAXIMIZE)) == wanted) return;
    RECT target = rect;
    // Asked before the locked step below because it sends WM_GETMINMAXINFO to the window.
    if (maximize && !maximizedPlace(hwnd, target)) return;
    withWindow(hwnd, [&](WindowObject& w) {
        // The place to go back to is saved only from the normal state. A window that is maximised
        // and then minimised therefore still returns to its original rectangle, not to the
        // maximised one.
        if (!(w.style & (WS_MINIMIZE | WS_MAXIMIZE))) {
            w.restoreRect = w.rect;
            w.hasRestoreRect = true;
        }
        if (restore && w.hasRestoreRect) target = w.restoreRect;
        w.style = (w.style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | wanted;
        paintOrderChangedLocked();
        if (minimize) {
            // The height of 100 is just a trial size: the caption's height follows from where the
            // client area starts, and the lower frame is added to it.
            const auto layout = win32::standardNonClientLayout(w.style, w.exStyle, kMinimizedWidth, 100);
            const int height = static_cast<int>(layout.client.top + layout.frame);
            const POINT place = minimizedPlaceLocked(w, height);
            target = RECT{place.x, place.y, place.x + kMinimizedWidth, place.y + height};
        }
    });
    // SWP_FRAMECHANGED makes the window recompute its client area and receive WM_SIZE even if its
    // size happens to stay the same, so it learns of its new state.
    SetWindowPos(hwnd, nullptr, target.left, target.top, widthOf(target), heightOf(target),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace win32::detail

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    if (!rect) return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) {
               // A child's stored rectangle is relative to its parent, so only its size is used
               // and the position comes from the screen origin.
               const POINT origin = windowOriginLocked(w);
               *rect = RECT{origin.x, origin.y, origin.x + widthOf(w.rect), origin.y + heightOf(w.rect)};
           })
               ? TRUE
               : FALSE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    if (!rect) return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) { *rect = RECT{0, 0, widthOf(w.client), heightOf(w.client)}; }) ? TRUE
                                                                                                              : FALSE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    if (!point) return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) {
               // The client origin includes the frame's offset, unlike the window origin
               // GetWindowRect uses.
               const POINT origin = clientOriginLocked(w);
               point->x += origin.x;
               point->y += origin.y;
           })
               ? TRUE
               : FALSE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    if (!point) return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) {
               const POINT origin = clientOriginLocked(w);
               point->x -= origin.x;
               point->y -= origin.y;
           })
               ? TRUE
               : FALSE;
}

// Stores the new rectangle and order under the lock, then has the client area recomputed, and only
// then tells the observer, repaints and sends WM_MOVE, WM_SIZE and WM_CHILDACTIVATE. The messages
// compare the client area before and after, so the old one must be captured before anything is
// changed.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    bool sized = false;
    bool moved = false;
    bool restacked = false;
    RECT clientBefore{};
    DWORD style = 0;
    win32::WindowChangeInfo info;
    info.hwnd = hwnd;
    info.change = win32::WindowChange::Placed;
    if (!withWindow(hwnd, [&](WindowObject& w) {
            info.before = w.rect;
            info.wasVisible = (w.style & WS_VISIBLE) != 0;
            clientBefore = RECT{w.rect.left + w.client.left, w.rect.top + w.client.top, w.rect.left + w.client.right,
                                w.rect.top + w.client.bottom};
            RECT r = w.rect;
            // Moving keeps the size and sizing keeps the top left: 10, 10, 110, 60 moved to 20, 30
            // becomes 20, 30, 120, 80. Negative sizes count as 0.
            if (!(flags & SWP_NOMOVE)) r = RECT{x, y, x + widthOf(r), y + heightOf(r)};
            if (!(flags & SWP_NOSIZE)) {
                r.right = r.left + std::max(cx, 0);
                r.bottom = r.top + std::max(cy, 0);
            }
            moved = r.left != w.rect.left || r.top != w.rect.top;
            sized = widthOf(r) != widthOf(w.rect) || heightOf(r) != heightOf(w.rect);
            if (sized) {
                // Until the window answers WM_NCCALCSIZE its frame keeps its widths.
                w.client.right += widthOf(r) - widthOf(w.rect);
                w.client.bottom += heightOf(r) - heightOf(w.rect);
                // A window shrunk to less than its frame gets an empty client area rather than an
                // inverted one.
                w.client.right = std::max(w.client.right, w.client.left);
                w.client.bottom = std::max(w.client.bottom, w.client.top);
            }
            w.rect = r;
            if (!(flags & SWP_NOZORDER)) restacked = restackLocked(w, insertAfter);
            style = w.style;
        }))
        return FALSE;
    if (sized || (flags & SWP_FRAMECHANGED)) updateClientArea(hwnd);
    RECT clientNow{};
    // Read again, because the procedure may have changed the window while it answered
    // WM_NCCALCSIZE.
    withWindow(hwnd, [&](WindowObject& w) {
        clientNow = RECT{w.rect.left + w.client.left, w.rect.top + w.client.top, w.rect.left + w.client.right,
                         w.rect.top + w.client.bottom};
        style = w.style;
    });
    // A change of the stacking order alone is not reported to the observer.
    if (moved || sized) win32::observeWindow(info);
    if ((sized || (flags & SWP_FRAMECHANGED)) && !(flags & SWP_NOREDRAW))
        invalidateFrame(hwnd);
    if (restacked && info.wasVisible) {
        // What lay over the window is under it now, or the other way round.
        if (const HWND parent = GetParent(hwnd)) {
            RECT now{};
            // The rectangle is relative to the parent's client area, which is what RedrawWindow on
            // the parent takes.
            withWindow(hwnd, [&](WindowObject& w) { now = w.rect; });
            RedrawWindow(parent, &now, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        }
    }
    // A wider frame moves the client area too, so WM_MOVE can be sent though the window stayed
    // put. Negative coordinates are cut to 16 bits: -4 travels as 0xFFFC, and the receiver has to
    // extend the sign.
    if (clientNow.left != clientBefore.left || clientNow.top != clientBefore.top)
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(clientNow.left), static_cast<WORD>(clientNow.top)));
    if (widthOf(clientNow) != widthOf(clientBefore) || heightOf(clientNow) != heightOf(clientBefore) ||
        (flags & SWP_FRAMECHANGED))
        SendMessage(hwnd, WM_SIZE, sizeKind(style),
                    MAKELPARAM(static_cast<WORD>(widthOf(clientNow)), static_cast<WORD>(heightOf(clientNow))));
    // The handlers of WM_MOVE and WM_SIZE may have destroyed the window, hence the IsWindow test.
    if ((style & (WS_CHILD | WS_POPUP)) == WS_CHILD && !(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && IsWindow(hwnd))
        SendMessage(hwnd, WM_CHILDACTIVATE, 0, 0);
    // Showing wins when both flags are given.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, SW_SHOWNA);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    // A null insertAfter equals HWND_TOP, so without SWP_NOZORDER each move would also raise a
    // child above its siblings.
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// SWP_NOACTIVATE is left out, so a child receives WM_CHILDACTIVATE even if it was on top already.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
    std::lock_guard lock(kernelMutex());
    const WindowObject* w = windowOfLocked(parent);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (point.x < 0 || point.y < 0 || point.x >= widthOf(w->client) || point.y >= heightOf(w->client)) return nullptr;
    const std::vector<HWND> order = stackedChildrenLocked(*w);
    // The list runs from bottom to top; walking it backwards finds the topmost child first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const WindowObject* child = windowOfLocked(*it);
        if ((flags & CWP_SKIPINVISIBLE) && !(child->style & WS_VISIBLE)) continue;
        if ((flags & CWP_SKIPDISABLED) && (child->style & WS_DISABLED)) continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (child->exStyle & WS_EX_TRANSPARENT)) continue;
        const RECT& r = child->rect;
        // Right and bottom edges are excluded: of two children spanning 0 to 50 and 50 to 100, x =
        // 50 hits the second.
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) return *it;
    }
    return parent;
}

HWND WindowFromPoint(POINT point) {
    HWND top = nullptr;
    {
        // The lock covers just the search for the top-level window; the calls in the loop further
        // down take it themselves.
        std::lock_guard lock(kernelMutex());
        const std::vector<HWND> tops = topLevelWindowsLocked(GetCurrentThreadId());
        for (auto it = tops.rbegin(); it != tops.rend() && top == nullptr; ++it) {
            const WindowObject* w = windowOfLocked(*it);
            if (w == nullptr || (w->style & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE) continue;
            const RECT& r = w->rect;
            if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) top = *it;
        }
    }
    HWND at = top;
    while (at != nullptr) {
        POINT inside = point;
        ScreenToClient(at, &inside);
        const HWND child = ChildWindowFromPointEx(at, inside, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        // Null means the point lies on the frame of this window, the window itself that no
        // suitable child holds it; either way the descent ends here.
        if (child == nullptr || child == at) break;
        at = child;
    }
    return at;
}

namespace win32 {

// Goes from bottom to top, so painting in this order lets upper children cover lower ones. Tests
// the child's own WS_VISIBLE, not that of its parents; empty when the parent is not a window.
std::vector<HWND> visibleChildrenInDrawingOrder(HWND parent) {
    std::vector<HWND> found;
    withWindow(parent, [&](WindowObject& w) {
        for (HWND c : stackedChildrenLocked(w))
            if (const WindowObject* child = windowOfLocked(c); child && (child->style & WS_VISIBLE)) found.push_back(c);
    });
    return found;
}

std::vector<HWND> visibleSiblingsAbove(HWND hwnd) {
    std::vector<HWND> found;
    std::lock_guard lock(kernelMutex());
    const WindowObject* w = windowOfLocked(hwnd);
    const WindowObject* parent = w && (w->style & WS_CHILD) ? windowOfLocked(w->parent) : nullptr;
    if (!parent) return found;
    // Turns true at the window itself; what follows it in the bottom-to-top list lies above it.
    // Top-level windows have returned an empty list already.
    bool above = false;
    for (HWND c : stackedChildrenLocked(*parent)) {
        if (c == hwnd) {
            above = true;
            continue;
        }
        if (const WindowObject* sibling = windowOfLocked(c); above && sibling && (sibling->style & WS_VISIBLE)) found.push_back(c);
    }
    return found;
}

POINT centredPosition(HWND over, SIZE size) {
    RECT area = kScreenArea;
    // A hidden or minimised window is no use for centring, so the screen area is taken instead.
    const bool onWindow = over && IsWindowVisible(over) && !IsIconic(over);
    if (onWindow) GetWindowRect(over, &area);
    const auto within = [](LONG from, LONG length, LONG first, LONG last) {
        // The lower bound is applied last, so something too large keeps its top left visible: with
        // a length of 900 in 0 to 800, the inner step gives at most -100 and the outer one 0.
        return std::max(first, std::min(from, last - length));
    };
    // A window's rectangle starts below its menu bar.
    const LONG top = onWindow && GetMenu(over) && !(GetWindowLong(over, GWL_STYLE) & WS_CHILD) ? area.top : kScreenArea.top;
    // For a window from 100 to 500 and a width of 200 the left edge is (600 - 200) / 2 = 200,
    // which leaves 100 on both sides.
    return POINT{within((area.left + area.right - size.cx) / 2, size.cx, kScreenArea.left, kScreenArea.right),
                 within((area.top + area.bottom - size.cy) / 2, size.cy, top, kScreenArea.bottom)};
}

}  // namespace win32
