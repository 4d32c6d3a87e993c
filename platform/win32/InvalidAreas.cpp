// Invalid areas and the painting that clears them (win32/Paint.h).

#include <algorithm>
#include <mutex>
#include <vector>

#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/WindowObject.h"

using namespace win32::detail;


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

// The client area in client coordinates, and the window's rectangle in its parent's client coordinates.
RECT clientOf(const WindowObject& w) { return RECT{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top}; }

bool contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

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

// Adds (or with validate, takes away) `area` of the window (client coordinates; null for the whole window)
// and, as the flags say, of its children. A frame (the non-client area) is marked as a whole: with
// RDW_FRAME for the window itself, and for a child whenever the area reaches its frame, since what the
// parent paints there covers it.
void markLocked(WindowObject& w, const RECT* area, UINT flags, bool validate) {
    const RECT client = clientOf(w);
    const RECT part = area ? intersection(*area, client) : client;
    if (validate) {
        // What lies outside the client area (it was invalid before the window shrank) can never be painted:
        // it goes too, or the window would be handed WM_PAINT without end.
        w.updateRect = subtraction(intersection(w.updateRect, client), part);
        if (isEmpty(w.updateRect)) w.updateErase = false;
        if (flags & RDW_FRAME) w.frameDirty = false;
    } else {
        if (!isEmpty(part)) {
            w.updateRect = unionOf(w.updateRect, part);
            if (flags & RDW_ERASE) w.updateErase = true;
        }
        if ((flags & RDW_FRAME) && (!area || !contains(client, *area)) && hasFrameLocked(w)) w.frameDirty = true;
    }
    if (!childrenFollow(w, flags)) return;
    const UINT childFlags = flags & RDW_ALLCHILDREN ? flags : flags & ~RDW_NOCHILDREN;
    for (HWND c : w.children) {
        WindowObject* child = windowOfLocked(c);
        if (!child || !(child->style & WS_CHILD)) continue;
        if (isEmpty(intersection(part, child->rect))) continue;
        const LONG dx = child->rect.left + child->client.left;
        const LONG dy = child->rect.top + child->client.top;
        const RECT inChild{part.left - dx, part.top - dy, part.right - dx, part.bottom - dy};
        if (!validate && hasFrameLocked(*child) && !contains(clientOf(*child), inChild)) child->frameDirty = true;
        if (isEmpty(intersection(inChild, clientOf(*child)))) continue;
        markLocked(*child, &inChild, childFlags & ~RDW_FRAME, validate);
    }
}

RECT offsetBy(const RECT& r, LONG dx, LONG dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Siblings are painted in their stacking order, so a later one lies over an earlier one where they overlap.
// A window painted anew paints over the later siblings of itself and of its parents in `area` (its client
// coordinates): they, with their children and, where the area reaches it, their frame, are painted anew too.
void markLaterSiblingsLocked(const WindowObject& w, const RECT* area) {
    RECT part = area ? intersection(*area, clientOf(w)) : clientOf(w);
    for (const WindowObject* at = &w; (at->style & WS_CHILD) && !isEmpty(part);) {
        const WindowObject* parent = windowOfLocked(at->parent);
        if (!parent) return;
        const RECT inParent = offsetBy(part, at->rect.left + at->client.left, at->rect.top + at->client.top);
        const auto self = std::find(parent->stacking.begin(), parent->stacking.end(), at->hwnd);
        for (auto it = self == parent->stacking.end() ? self : self + 1; it != parent->stacking.end(); ++it) {
            WindowObject* sibling = windowOfLocked(*it);
            if (!sibling || (sibling->style & (WS_CHILD | WS_VISIBLE)) != (WS_CHILD | WS_VISIBLE)) continue;
            if (isEmpty(intersection(inParent, sibling->rect))) continue;
            const RECT inSibling = offsetBy(inParent, -(sibling->rect.left + sibling->client.left),
                                            -(sibling->rect.top + sibling->client.top));
            if (hasFrameLocked(*sibling) && !contains(clientOf(*sibling), inSibling)) sibling->frameDirty = true;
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
    if (!validate) paintOrderChangedLocked();
    if (!validate && (w->style & WS_VISIBLE)) markLaterSiblingsLocked(*w, area);
    return true;
}

bool hasUpdate(HWND hwnd) {
    bool pending = false;
    withWindow(hwnd, [&](WindowObject& w) { pending = !isEmpty(w.updateRect); });
    return pending;
}

// In drawing order, so that what lies on top is painted last.
std::vector<HWND> visibleChildren(HWND hwnd) {
    std::vector<HWND> result;
    withWindow(hwnd, [&](WindowObject& w) {
        for (HWND c : stackedChildrenLocked(w))
            if (const WindowObject* child = windowOfLocked(c); child && (child->style & WS_VISIBLE)) result.push_back(c);
    });
    return result;
}

void paintTree(HWND hwnd) {
    win32::paintFrameIfDirty(hwnd);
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

namespace win32::detail {

void invalidateFrame(HWND hwnd) {
    withWindow(hwnd, [](WindowObject& w) {
        w.frameDirty = w.frameDirty || hasFrameLocked(w);
        paintOrderChangedLocked();
    });
}

}  // namespace win32::detail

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

void paintFrameIfDirty(HWND hwnd) {
    bool dirty = false;
    withWindow(hwnd, [&](WindowObject& w) {
        dirty = w.frameDirty;
        w.frameDirty = false;
    });
    if (dirty) SendMessage(hwnd, WM_NCPAINT, 1, 0);
}

void repaintChildrenUnder(HWND hwnd, const RECT& area) {
    std::lock_guard lock(kernelMutex());
    const WindowObject* w = windowOfLocked(hwnd);
    if (!w || (w->style & WS_CLIPCHILDREN)) return;
    bool changed = false;
    for (HWND c : w->children) {
        WindowObject* child = windowOfLocked(c);
        if (!child || (child->style & (WS_CHILD | WS_VISIBLE)) != (WS_CHILD | WS_VISIBLE)) continue;
        const RECT covered = intersection(area, child->rect);
        if (isEmpty(covered)) continue;
        const LONG dx = child->rect.left + child->client.left;
        const LONG dy = child->rect.top + child->client.top;
        const RECT inChild = intersection(offsetBy(covered, -dx, -dy), clientOf(*child));
        // A frame the area reaches is painted anew as a whole.
        if (hasFrameLocked(*child) && !child->frameDirty && !contains(clientOf(*child), offsetBy(covered, -dx, -dy))) {
            child->frameDirty = true;
            changed = true;
        }
        // A child that is to paint there anyway (the usual order: parents first) is left as it is.
        if (isEmpty(inChild) || contains(child->updateRect, inChild)) continue;
        markLocked(*child, &inChild, RDW_ERASE, false);
        changed = true;
    }
    if (changed) paintOrderChangedLocked();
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
