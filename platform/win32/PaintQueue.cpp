// The WM_PAINT that a screen's message loop hands out when nothing else is queued (win32/ScreenLoop.h).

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
        for (HWND top : topLevelWindowsLocked(thread)) {
            const WindowObject* w = windowOfLocked(top);
            if (w && (found = firstToPaintLocked(*w)) != nullptr) break;
        }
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
