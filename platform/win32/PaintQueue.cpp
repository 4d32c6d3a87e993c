// The WM_PAINT that a screen's message loop hands out when nothing else is queued (win32/ScreenLoop.h).

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "win32/KernelLock.h"
#include "win32/Paint.h"
#include "win32/ScreenLoop.h"
#include "win32/WindowObject.h"

namespace win32::detail {

namespace {

bool hasUpdateLocked(const WindowObject& w) {
    return w.frameDirty || (w.updateRect.right > w.updateRect.left && w.updateRect.bottom > w.updateRect.top);
}

// Parents before children, children in drawing order. A minimised child shows its frame only.
HWND firstToPaintLocked(const WindowObject& w) {
    if (!(w.style & WS_VISIBLE)) return nullptr;
    if (w.style & WS_MINIMIZE) return (w.style & WS_CHILD) && w.frameDirty ? w.hwnd : nullptr;
    if (hasUpdateLocked(w)) return w.hwnd;
    for (HWND c : w.stacking) {
        const WindowObject* child = windowOfLocked(c);
        if (!child || !(child->style & WS_CHILD)) continue;
        if (const HWND found = firstToPaintLocked(*child)) return found;
    }
    return nullptr;
}

// The first window to paint after `from` in the order above, or null.
HWND nextAfterLocked(DWORD thread, const WindowObject& from) {
    for (const WindowObject* up = &from; up; up = (up->style & WS_CHILD) ? windowOfLocked(up->parent) : nullptr)
        if (!(up->style & WS_VISIBLE) || (up != &from && (up->style & WS_MINIMIZE))) return nullptr;
    if (const HWND found = firstToPaintLocked(from)) return found;
    const WindowObject* at = &from;
    while (at->style & WS_CHILD) {
        const WindowObject* parent = windowOfLocked(at->parent);
        if (!parent) return nullptr;
        const auto self = std::find(parent->stacking.begin(), parent->stacking.end(), at->hwnd);
        if (self == parent->stacking.end()) return nullptr;
        for (auto it = self + 1; it != parent->stacking.end(); ++it) {
            const WindowObject* sibling = windowOfLocked(*it);
            if (!sibling || !(sibling->style & WS_CHILD)) continue;
            if (const HWND found = firstToPaintLocked(*sibling)) return found;
        }
        at = parent;
    }
    const std::vector<HWND> tops = topLevelWindowsLocked(thread);
    const auto self = std::find(tops.begin(), tops.end(), at->hwnd);
    if (self == tops.end()) return nullptr;
    for (auto it = self + 1; it != tops.end(); ++it)
        if (const WindowObject* top = windowOfLocked(*it))
            if (const HWND found = firstToPaintLocked(*top)) return found;
    return nullptr;
}

// Where each thread's last search ended. While nothing has changed since (paintOrderGenerationLocked), the
// windows before that one still need no painting, so a frame full of children is searched once, not once
// for every child.
struct SearchEnd {
    std::uint64_t generation = 0;
    HWND last = nullptr;
};
std::unordered_map<DWORD, SearchEnd>& searchEnds() {
    static auto* ends = new std::unordered_map<DWORD, SearchEnd>;
    return *ends;
}

HWND firstToPaintOfThreadLocked(DWORD thread) {
    SearchEnd& end = searchEnds()[thread];
    HWND found = nullptr;
    if (end.generation == paintOrderGenerationLocked() && end.last)
        if (const WindowObject* last = windowOfLocked(end.last)) found = nextAfterLocked(thread, *last);
    if (!found) {
        for (HWND top : topLevelWindowsLocked(thread)) {
            const WindowObject* w = windowOfLocked(top);
            if (w && (found = firstToPaintLocked(*w)) != nullptr) break;
        }
    }
    end.generation = paintOrderGenerationLocked();
    end.last = found;
    return found;
}

bool takePaintLocked(DWORD thread, HWND filter, MSG* msg) {
    HWND found = nullptr;
    if (filter) {
        const WindowObject* w = windowOfLocked(filter);
        if (!w || !hasUpdateLocked(*w)) return false;
        // A child shows only while its parents do.
        for (const WindowObject* up = w; up; up = (up->style & WS_CHILD) ? windowOfLocked(up->parent) : nullptr)
            if (!(up->style & WS_VISIBLE) || ((up->style & WS_MINIMIZE) && !(up == w && (w->style & WS_CHILD) && w->frameDirty)))
                return false;
        found = filter;
    } else {
        found = firstToPaintOfThreadLocked(thread);
    }
    if (!found) return false;
    *msg = MSG{};
    msg->hwnd = found;
    msg->message = WM_PAINT;
    return true;
}

void painted(HWND hwnd) {
    RECT left{};
    if (GetUpdateRect(hwnd, &left, FALSE)) ValidateRect(hwnd, nullptr);
}

const bool g_installed = [] {
    installPaintQueueHooks({&takePaintLocked, &win32::paintFrameIfDirty, &painted});
    return true;
}();

}  // namespace

}  // namespace win32::detail

namespace win32 {

bool waitsForPaint(HWND hwnd) {
    std::lock_guard lock(detail::kernelMutex());
    const detail::WindowObject* w = detail::windowOfLocked(hwnd);
    return w && detail::firstToPaintLocked(*w) != nullptr;
}

}  // namespace win32
