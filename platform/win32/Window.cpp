// Creating and destroying windows, and the window table.

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "win32/Dialogs.h"
#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/MessageQueue.h"
#include "win32/Threads.h"
#include "win32/WindowClasses.h"
#include "win32/WindowObject.h"
#include "win32/WindowObserver.h"

namespace win32::detail {

namespace {

// The state behind all functions here, used with the kernel lock held. The map owns each
// WindowObject through a pointer, so an object keeps its address when the map rehashes.
struct WindowTable {
    std::unordered_map<std::uintptr_t, std::unique_ptr<WindowObject>> windows;
    // Handles are even, start above the kernel handles' usual range and are never reused.
    std::uintptr_t next = 0x00010010;
    // Which windows are top-level windows changes only as windows come, go or change their style; each
    // thread's list is kept from one such change to the next, since every WM_PAINT handed out asks for it.
    std::uint64_t structure = 1;
    // A thread's cached list with the structure number it was built at. That number starts at 0
    // and the table's at 1, so a fresh entry counts as stale.
    struct TopLevels {
        std::uint64_t structure = 0;
        std::vector<HWND> windows;
    };
    std::unordered_map<DWORD, TopLevels> topLevels;
    // Raised on structure changes and also by paintOrderChangedLocked, which leaves the top-level
    // lists valid.
    std::uint64_t paintOrder = 1;
};

void structureChangedLocked(WindowTable& table) {
    ++table.structure;
    ++table.paintOrder;
}

// Created on first use and never deleted, so the table still exists while other static objects are
// torn down at exit.
WindowTable& windowTable() {
    static auto* table = new WindowTable;
    return *table;
}

// Clears the handle from both of the parent's lists. The parent may be an owner rather than a
// containing window, since CreateWindowEx links both kinds the same way.
void unlinkFromParentLocked(const WindowObject& window) {
    if (WindowObject* parent = windowOfLocked(window.parent)) {
        std::erase(parent->children, window.hwnd);
        std::erase(parent->stacking, window.hwnd);
    }
}

// Takes the window out of the table with its timers and queued messages.
void removeWindowLocked(HWND hwnd, std::vector<PostedMessage>& dropped) {
    // A handle that is no longer in the table is ignored, as a message handler may have removed
    // the window first.
    auto& windows = windowTable().windows;
    const auto it = windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    if (it == windows.end())
        return;
    // This reference points into the map entry, so everything that needs it must come before the
    // erase below.
    WindowObject& window = *it->second;
    unlinkFromParentLocked(window);
    // Windows still linked here outlive this one; their parent is nulled so that walks up the
    // chain end at them.
    for (HWND child : window.children)
        if (WindowObject* orphan = windowOfLocked(child))
            orphan->parent = nullptr;
    // Dropped messages are only collected, because callers run their cleanups after releasing the
    // lock.
    if (MessageQueue* queue = queueOfLocked(window.threadId)) {
        removeWindowTimersLocked(*queue, hwnd);
        dropWindowMessagesLocked(*queue, hwnd, dropped);
    }
    // Balances the increment in CreateWindowEx.
    --window.windowClass->windows;
    windows.erase(it);
    structureChangedLocked(windowTable());
}

// Destroys a window and everything linked below it. For a parent P with a child C the messages run
// WM_DESTROY to P, WM_DESTROY to C, WM_NCDESTROY to C, WM_NCDESTROY to P. The lock is released
// around each message, because a window procedure may call back into these functions.
void destroyTree(HWND hwnd) {
    win32::WindowChangeInfo info;
    info.hwnd = hwnd;
    info.change = win32::WindowChange::Destroying;
    {
        std::lock_guard lock(kernelMutex());
        WindowObject* window = windowOfLocked(hwnd);
        // The flag is tested and set under one lock, so a DestroyWindow call from inside a handler
        // finds it set and does not start a second round.
        if (!window || window->destroying)
            return;
        window->destroying = true;
        info.before = window->rect;
        info.wasVisible = (window->style & WS_VISIBLE) != 0;
    }
    win32::observeWindow(info);
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // The search starts afresh after each child, since handlers may create or destroy siblings
    // meanwhile and an iterator kept across the messages could dangle. Children already marked as
    // destroying are skipped, otherwise the loop could pick the same one again and again.
    for (;;) {
        HWND child = nullptr;
        {
            std::lock_guard lock(kernelMutex());
            const WindowObject* window = windowOfLocked(hwnd);
            // A handler or a nested call can have taken the window out already; then nothing is
            // left to send.
            if (!window)
                return;
            for (HWND candidate : window->children) {
                const WindowObject* c = windowOfLocked(candidate);
                if (c && !c->destroying) {
                    child = candidate;
                    break;
                }
            }
        }
        if (!child)
            break;
        destroyTree(child);
    }
    // Sent before the removal, because callWindowProcOf finds the procedure through the table.
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    std::vector<PostedMessage> dropped;
    {
        std::lock_guard lock(kernelMutex());
        removeWindowLocked(hwnd, dropped);
    }
    runCleanups(dropped);
}

}  // namespace

// Returns null for a null or unknown handle, which lets callers walk parent links without checking
// first. The pointer is good only while the kernel lock is held, as another thread may remove the
// window afterwards.
WindowObject* windowOfLocked(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    auto& windows = windowTable().windows;
    const auto it = windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == windows.end() ? nullptr : it->second.get();
}

// Removes a thread's windows without sending them any message. The caller gets the dropped
// messages and has to run their cleanups.
void forgetThreadWindowsLocked(DWORD threadId, std::vector<PostedMessage>& dropped) {
    // Handles are gathered first because removeWindowLocked erases from the very map being walked.
    std::vector<HWND> gone;
    for (const auto& [value, window] : windowTable().windows)
        if (window->threadId == threadId)
            gone.push_back(window->hwnd);
    for (HWND hwnd : gone)
        removeWindowLocked(hwnd, dropped);
    windowTable().topLevels.erase(threadId);
}

// Returns the thread's windows that lack WS_CHILD, owned popups included, in creation order. The
// cached list is used while its number matches the table's; otherwise the whole table is scanned
// once. The result is a copy, so it stays usable when the cache is rebuilt.
std::vector<HWND> topLevelWindowsLocked(DWORD threadId) {
    WindowTable& table = windowTable();
    WindowTable::TopLevels& kept = table.topLevels[threadId];
    if (kept.structure == table.structure) return kept.windows;
    std::vector<HWND> found;
    for (const auto& [value, window] : table.windows)
        if (window->threadId == threadId && !(window->style & WS_CHILD))
            found.push_back(window->hwnd);
    // Handles grow with creation, so this is the order the windows were made in.
    std::sort(found.begin(), found.end());
    kept.structure = table.structure;
    kept.windows = found;
    return found;
}

// For code elsewhere that changes a window's WS_CHILD style: without this call
// topLevelWindowsLocked would go on returning the old list.
void structureChangedLocked() { structureChangedLocked(windowTable()); }

void paintOrderChangedLocked() { ++windowTable().paintOrder; }

// Meant for comparison with a number read earlier: an equal value means no recorded change to
// structure or paint order in between.
std::uint64_t paintOrderGenerationLocked() { return windowTable().paintOrder; }

// A child's rect is relative to its parent's client area, so the origin is summed up the chain, in
// turns with clientOriginLocked. With a parent at (100, 50), its client area at (4, 23) and a
// child at (10, 10), the result is (114, 83). Without WS_CHILD the rect is taken as it is, even if
// there is an owner.
POINT windowOriginLocked(const WindowObject& window) {
    POINT origin{window.rect.left, window.rect.top};
    if (!(window.style & WS_CHILD)) return origin;
    if (const WindowObject* parent = windowOfLocked(window.parent)) {
        const POINT inner = clientOriginLocked(*parent);
        origin.x += inner.x;
        origin.y += inner.y;
    }
    return origin;
}

// The client rect counts from the window's own top-left corner, not from the parent's.
POINT clientOriginLocked(const WindowObject& window) {
    const POINT origin = windowOriginLocked(window);
    return POINT{origin.x + window.client.left, origin.y + window.client.top};
}

// No frame means a client area that starts at (0, 0) and has the window's full size: rect (10, 10,
// 110, 60) with client (0, 0, 100, 50) gives false.
bool hasFrameLocked(const WindowObject& window) {
    return window.client.left != 0 || window.client.top != 0 ||
           window.client.right != window.rect.right - window.rect.left ||
           window.client.bottom != window.rect.bottom - window.rect.top;
}

// Follows the stacking list, not the creation order in children. Owned windows stand in that list
// too, so they are filtered out by style.
std::vector<HWND> stackedChildrenLocked(const WindowObject& window) {
    std::vector<HWND> result;
    result.reserve(window.stacking.size());
    for (HWND c : window.stacking)
        if (const WindowObject* child = windowOfLocked(c); child && (child->style & WS_CHILD)) result.push_back(c);
    return result;
}

// Runs f with the kernel lock held, so f should only read or change fields and must not send
// messages. If the window is unknown, f is not run and the last error is set.
bool withWindow(HWND hwnd, const std::function<void(WindowObject&)>& f) {
    std::lock_guard lock(kernelMutex());
    WindowObject* window = windowOfLocked(hwnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    f(*window);
    return true;
}

// Only the lookup is done under the lock; the procedure runs after its release, so it can block or
// call back. An unknown window gives 0.
LRESULT callWindowProcOf(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC proc = nullptr;
    {
        std::lock_guard lock(kernelMutex());
        if (const WindowObject* window = windowOfLocked(hwnd))
            proc = window->proc;
    }
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

namespace {

DWORD ownerThreadLocked(HWND hwnd) {
    const WindowObject* window = windowOfLocked(hwnd);
    return window ? window->threadId : 0;
}

// Windows exist from the moment this library is loaded: the queues learn to find them.
const bool g_windowHooksInstalled = [] {
    // Runs while static objects are initialised, handing the queue code function pointers through
    // which it reaches the table.
    installWindowHooks({&ownerThreadLocked, &callWindowProcOf, &forgetThreadWindowsLocked});
    return true;
}();

}  // namespace

}  // namespace win32::detail

using namespace win32::detail;

// Enters the window in the table first, then sends WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE,
// since handlers need a handle that already works. Any handler may destroy the window, hence the
// repeated IsWindow checks. A refused or vanished window gives null.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    // A document window takes its place, and its maximised state, from its MDI client.
    if ((exStyle & WS_EX_MDICHILD) && !mdiPrepareChild(parent, style, x, y, width, height)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // CW_USEDEFAULT has to become 0 before x + width is formed; negative sizes are raised to 0, so
    // the rect is never inverted.
    const auto orZero = [](int v) { return v == CW_USEDEFAULT ? 0 : v; };
    x = orZero(x);
    y = orZero(y);
    width = std::max(orZero(width), 0);
    height = std::max(orZero(height), 0);
    HWND hwnd = nullptr;
    {
        std::lock_guard lock(kernelMutex());
        const auto windowClass = findClassLocked(className);
        if (!windowClass) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        if ((style & WS_CHILD) && !parent) {
            SetLastError(ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        WindowObject* parentWindow = windowOfLocked(parent);
        if (parent && !parentWindow) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        // A child cannot own a window: the owner is the top-level window it lies in.
        while (!(style & WS_CHILD) && parentWindow && (parentWindow->style & WS_CHILD) && windowOfLocked(parentWindow->parent))
            parentWindow = windowOfLocked(parentWindow->parent);
        // The stored parent and the one in CREATESTRUCT both name the window found by the walk: a
        // popup given a button inside frame F gets F as its owner.
        if (parentWindow) parent = parentWindow->hwnd;
        auto& table = windowTable();
        auto window = std::make_unique<WindowObject>();
        hwnd = reinterpret_cast<HWND>(table.next);
        // Successive handles are 0x00010010, 0x00010020 and so on; topLevelWindowsLocked relies on
        // this growth for its order.
        table.next += 0x10;
        window->hwnd = hwnd;
        window->threadId = GetCurrentThreadId();
        window->windowClass = windowClass;
        window->proc = windowClass->wndClass.lpfnWndProc;
        // A child is minimised or maximised once it is made, from its normal place.
        window->style = (style & WS_CHILD) ? style & ~(WS_MINIMIZE | WS_MAXIMIZE) : style;
        window->exStyle = exStyle;
        window->parent = parent;
        window->rect = RECT{x, y, x + width, y + height};
        // Provisional: the client area covers the whole window until updateClientArea runs after
        // WM_NCCREATE.
        window->client = RECT{0, 0, width, height};
        // For a child the menu argument carries the control id that GetDlgItem looks for.
        window->id = (style & WS_CHILD) ? reinterpret_cast<LONG_PTR>(menu) : 0;
        window->instance = instance;
        window->extra.assign(static_cast<std::size_t>(windowClass->wndClass.cbWndExtra), 0);
        ++windowClass->windows;
        if (parentWindow) {
            parentWindow->children.push_back(hwnd);
            parentWindow->stacking.push_back(hwnd);
        }
        // The object is moved into the map here, so its fields must be filled in before.
        table.windows.emplace(reinterpret_cast<std::uintptr_t>(hwnd), std::move(window));
        structureChangedLocked(table);
        currentQueueLocked();
    }
    // Lives on this stack frame, so handlers may use the pointer in lParam only during WM_NCCREATE
    // and WM_CREATE. Its style is the requested one, including minimise and maximise bits that a
    // child's own style lacks.
    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cy = height;
    create.cx = width;
    create.y = y;
    create.x = x;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    // Zero refuses the window: it gets WM_NCDESTROY but no WM_DESTROY, and is removed directly.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        SendMessage(hwnd, WM_NCDESTROY, 0, 0);
        std::vector<PostedMessage> dropped;
        {
            std::lock_guard lock(kernelMutex());
            removeWindowLocked(hwnd, dropped);
        }
        runCleanups(dropped);
        return nullptr;
    }
    updateClientArea(hwnd);
    // A refusal at this stage takes the full DestroyWindow path, WM_DESTROY included, because
    // WM_NCCREATE has already succeeded.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!IsWindow(hwnd))
        return nullptr;
    RECT client{};
    POINT origin{};
    // Values are copied out under the lock, as the messages below must be sent without it. For a
    // child the origin stays relative to the parent's client area.
    withWindow(hwnd, [&](WindowObject& w) {
        client = w.client;
        origin = POINT{w.rect.left + w.client.left, w.rect.top + w.client.top};
    });
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.right - client.left), static_cast<WORD>(client.bottom - client.top)));
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    // A child made minimised or maximised takes that place now; a top-level window is the screen's to place.
    if ((style & WS_CHILD) && (style & (WS_MINIMIZE | WS_MAXIMIZE)) && IsWindow(hwnd))
        placeMinimizedOrMaximized(hwnd, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWMINIMIZED);
    if (exStyle & WS_EX_MDICHILD && IsWindow(hwnd))
        mdiChildCreated(hwnd);
    // A window made visible comes into sight as one that is shown: a screen paints it whole.
    if ((style & WS_VISIBLE) && IsWindowVisible(hwnd)) {
        win32::WindowChangeInfo info;
        info.hwnd = hwnd;
        info.change = win32::WindowChange::Shown;
        withWindow(hwnd, [&](WindowObject& w) { info.before = w.rect; });
        info.showCommand = SW_SHOW;
        win32::observeWindow(info);
    }
    // The messages and the observer call above can still have led to the window's end.
    return IsWindow(hwnd) ? hwnd : nullptr;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

// Only the thread that made the window may destroy it. The lock is released before destroyTree,
// which takes it again itself. TRUE is also returned when destruction is already under way.
BOOL DestroyWindow(HWND hwnd) {
    {
        std::lock_guard lock(kernelMutex());
        const WindowObject* window = windowOfLocked(hwnd);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (window->threadId != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    destroyTree(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    std::lock_guard lock(kernelMutex());
    return windowOfLocked(hwnd) ? TRUE : FALSE;
}

// Climbs parent links only while the window has WS_CHILD, so an owned popup is not a child of its
// owner. A window is not its own child.
BOOL IsChild(HWND parent, HWND hwnd) {
    std::lock_guard lock(kernelMutex());
    const WindowObject* window = windowOfLocked(hwnd);
    while (window && (window->style & WS_CHILD)) {
        if (window->parent == parent)
            return TRUE;
        window = windowOfLocked(window->parent);
    }
    return FALSE;
}

// Gives a child's parent or a popup's owner. A window with neither style gives null even if it has
// an owner, which GetWindow with GW_OWNER does report.
HWND GetParent(HWND hwnd) {
    HWND parent = nullptr;
    withWindow(hwnd, [&](WindowObject& w) { parent = (w.style & (WS_CHILD | WS_POPUP)) ? w.parent : nullptr; });
    return parent;
}

// Picks the newest visible, enabled window of the same thread that hwnd owns directly or through
// others, or hwnd itself if there is none. The list comes in creation order, so later matches
// replace earlier ones.
HWND GetLastActivePopup(HWND hwnd) {
    std::lock_guard lock(kernelMutex());
    const WindowObject* owner = windowOfLocked(hwnd);
    if (!owner) return nullptr;
    // Follows the whole chain: if frame F owns dialog A and A owns B, then B counts as owned by F.
    const auto ownedBy = [](const WindowObject* w, HWND up) {
        for (w = windowOfLocked(w->parent); w; w = windowOfLocked(w->parent))
            if (w->hwnd == up) return true;
        return false;
    };
    HWND found = hwnd;
    for (HWND top : topLevelWindowsLocked(owner->threadId)) {
        const WindowObject* w = windowOfLocked(top);
        if (!w || top == hwnd || (w->style & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE || !ownedBy(w, hwnd)) continue;
        // Only a window a person can work in becomes active: one with a caption, or a dialog.
        const bool activates = (w->style & WS_CAPTION) == WS_CAPTION || w->windowClass->name == WC_DIALOG;
        if (activates && !(w->exStyle & WS_EX_TOOLWINDOW)) found = top;
    }
    return found;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    std::lock_guard lock(kernelMutex());
    const WindowObject* window = windowOfLocked(hwnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Siblings are in creation order, not stacking order, and owned windows are left out.
    const auto childrenOf = [](const WindowObject* w) {
        std::vector<HWND> result;
        for (HWND c : w->children)
            if (const WindowObject* child = windowOfLocked(c); child && (child->style & WS_CHILD))
                result.push_back(c);
        return result;
    };
    if (relation == GW_CHILD) {
        const auto children = childrenOf(window);
        return children.empty() ? nullptr : children.front();
    }
    if (relation == GW_OWNER)
        return (window->style & WS_CHILD) ? nullptr : window->parent;
    const WindowObject* parent = (window->style & WS_CHILD) ? windowOfLocked(window->parent) : nullptr;
    // Without a parent the window is its own first and last sibling; next and previous give null.
    if (!parent)
        return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? hwnd : nullptr;
    const auto siblings = childrenOf(parent);
    const auto at = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    // With children A, B and C, next after B is C, and next after C is null without an error being
    // set.
    case GW_HWNDNEXT: return at + 1 < siblings.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV: return at > siblings.begin() ? *(at - 1) : nullptr;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

// Looks at direct children only, and of several with the same id the first in the list wins. A
// missing id gives null without setting the last error; an unknown dialog sets it.
HWND GetDlgItem(HWND dialog, int id) {
    HWND item = nullptr;
    withWindow(dialog, [&](WindowObject& w) {
        for (HWND c : w.children)
            if (const WindowObject* child = windowOfLocked(c); child && (child->style & WS_CHILD) && child->id == id) {
                item = c;
                return;
            }
    });
    return item;
}

// Gives 0 for a window without WS_CHILD or an unknown one; a child may have id 0 as well, so 0
// alone does not signal failure.
int GetDlgCtrlID(HWND hwnd) {
    int id = 0;
    withWindow(hwnd, [&](WindowObject& w) { id = (w.style & WS_CHILD) ? static_cast<int>(w.id) : 0; });
    return id;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
    DWORD threadId = 0;
    // The lookup comes first in the condition, so *processId stays untouched when the window is
    // unknown.
    if (withWindow(hwnd, [&](WindowObject& w) { threadId = w.threadId; }) && processId)
        *processId = GetCurrentProcessId();
    return threadId;
}
