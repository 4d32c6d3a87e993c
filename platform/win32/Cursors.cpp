/*
 * Gives out one shared object per module and id, so loading the same cursor twice yields the same
 * handle. LoadCursor finds the hot spot in the system table or the module's resources, and
 * cursorFor looks up or creates the entry. Calls that read through a handle test it with isCursor
 * first. The current cursor is kept per thread, while the mouse position is shared state behind
 * kernelMutex.
 */
#include "win32/Cursors.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "win32/KernelLock.h"
#include "win32/MenuTemplate.h"
#include "win32/ScreenLoop.h"

struct HICON__ {
    UINT id = 0;
    POINT hotSpot{};
};

namespace {

// System cursors with their hot spots on a 32 x 32 picture.
constexpr struct {
    UINT id;
    LONG hotX;
    LONG hotY;
} kSystemCursors[] = {
    {32512, 0, 0},   {32513, 15, 15}, {32514, 15, 15}, {32515, 15, 15}, {32516, 15, 0},
    {32642, 15, 15}, {32643, 15, 15}, {32644, 15, 15}, {32645, 15, 15}, {32646, 15, 15},
    {32648, 15, 15}, {32649, 5, 0},   {32650, 0, 0},
};

std::mutex& cursorsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Never destroyed, like the handles Windows gives for shared cursors. Keyed by module and id.
std::map<std::pair<HMODULE, UINT>, std::unique_ptr<HICON__>>& cursors() {
    static auto* loaded = new std::map<std::pair<HMODULE, UINT>, std::unique_ptr<HICON__>>;
    return *loaded;
}

// The first load fixes the hot spot: when the key already has an entry, hotSpot is ignored and the
// existing handle comes back.
HCURSOR cursorFor(HMODULE module, UINT id, POINT hotSpot) {
    std::lock_guard lock(cursorsMutex());
    auto& slot = cursors()[{module, id}];
    if (!slot) slot = std::make_unique<HICON__>(HICON__{id, hotSpot});
    return slot.get();
}

// Compares addresses without reading through the pointer, so a stray value gives false. The walk
// is linear because the map is keyed by module and id, not by handle.
bool isCursor(HCURSOR cursor) {
    if (!cursor) return false;
    std::lock_guard lock(cursorsMutex());
    for (const auto& [key, loaded] : cursors()) {
        if (loaded.get() == cursor) return true;
    }
    return false;
}

thread_local HCURSOR t_cursor = nullptr;

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    const UINT id = resourceIdOf(name);
    if (!instance) {
        for (const auto& system : kSystemCursors) {
            if (system.id == id) return cursorFor(nullptr, id, POINT{system.hotX, system.hotY});
        }
    }
    const CursorTemplate* found = findModuleCursor(instance, id);
    if (!found) return nullptr;
    return cursorFor(instance, id, POINT{found->hotX, found->hotY});
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = t_cursor;
    t_cursor = cursor;
    // Choosing the same cursor again skips the callback.
    if (cursor == previous) return previous;
    // The callback is copied under the lock and called after its release, so it does not run with
    // kernelMutex held. On other threads it stays null.
    decltype(win32::detail::ScreenLoop::cursorChanged) show = nullptr;
    {
        std::lock_guard lock(win32::detail::kernelMutex());
        if (win32::detail::onScreenThreadLocked()) show = win32::detail::screenLoopLocked().cursorChanged;
    }
    if (show) show();
    return previous;
}

HCURSOR GetCursor() { return t_cursor; }

BOOL DestroyCursor(HCURSOR cursor) { return isCursor(cursor) ? TRUE : FALSE; }

BOOL GetIconInfo(HICON icon, PICONINFO info) {
    if (!info || !isCursor(icon)) return FALSE;
    *info = ICONINFO{};
    // Only the hot spot is filled in; both bitmap pointers stay null.
    info->xHotspot = static_cast<DWORD>(icon->hotSpot.x);
    info->yHotspot = static_cast<DWORD>(icon->hotSpot.y);
    return TRUE;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    std::lock_guard lock(win32::detail::kernelMutex());
    *point = win32::detail::cursorPositionLocked();
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    std::lock_guard lock(win32::detail::kernelMutex());
    win32::detail::setCursorPositionLocked(POINT{x, y});
    return TRUE;
}

namespace win32 {
// The id is read after isCursor has released its mutex, which works because entries are neither
// changed nor erased once made.
UINT cursorId(HCURSOR cursor) { return isCursor(cursor) ? cursor->id : 0; }
}  // namespace win32
