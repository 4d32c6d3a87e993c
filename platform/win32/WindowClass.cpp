// The table of window classes.

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/WindowClasses.h"
#include "win32/WindowObject.h"

namespace win32::detail {

namespace {

// Made on first use and never deleted, so lookups still work while static objects are destroyed at
// exit. Callers hold the kernel lock.
std::vector<std::shared_ptr<WindowClassEntry>>& classes() {
    static auto* list = new std::vector<std::shared_ptr<WindowClassEntry>>;
    return *list;
}

}  // namespace

// Walks the table in registration order, ignoring letter case. RegisterClass refuses a name
// already found here, so there is at most one match.
std::shared_ptr<WindowClassEntry> findClassLocked(LPCSTR name) {
    if (!name)
        return nullptr;
    for (const auto& entry : classes())
        if (strcasecmp(entry->name.c_str(), name) == 0)
            return entry;
    return nullptr;
}

}  // namespace win32::detail

using namespace win32::detail;

ATOM RegisterClass(const WNDCLASS* wndClass) {
    // The tests run left to right, so the null check has to stay first. An empty name fails like a
    // missing one, and the extra window bytes must lie between 0 and 40000.
    if (!wndClass || !wndClass->lpszClassName || !*wndClass->lpszClassName || !wndClass->lpfnWndProc ||
        wndClass->cbWndExtra < 0 || wndClass->cbWndExtra > 40000 || wndClass->cbClsExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard lock(kernelMutex());
    if (findClassLocked(wndClass->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto entry = std::make_shared<WindowClassEntry>();
    entry->wndClass = *wndClass;
    entry->name = wndClass->lpszClassName;
    // The names are copied; the caller's strings need not outlive the call.
    entry->wndClass.lpszClassName = nullptr;
    if (wndClass->lpszMenuName)
        entry->menuName = wndClass->lpszMenuName;
    entry->wndClass.lpszMenuName = nullptr;
    // The atom comes from the table's size after this push: with two classes already listed, the
    // third gets 0xC002.
    classes().push_back(entry);
    // Atoms of registered classes start at 0xC000 as on Windows.
    return static_cast<ATOM>(0xC000 + classes().size() - 1);
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    // Declared before the lock and so destroyed after it: if this is the entry's last owner, the
    // entry is freed once the lock is released.
    std::shared_ptr<WindowClassEntry> removed;
    std::lock_guard lock(kernelMutex());
    removed = findClassLocked(className);
    if (!removed) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (removed->windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    std::erase(classes(), removed);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, LPWNDCLASS wndClass) {
    std::lock_guard lock(kernelMutex());
    const auto entry = findClassLocked(className);
    if (!entry || !wndClass) {
        // An unknown class is reported ahead of a null wndClass.
        SetLastError(entry ? ERROR_INVALID_PARAMETER : ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *wndClass = entry->wndClass;
    // Points into the table: valid until the class is unregistered.
    wndClass->lpszClassName = entry->name.c_str();
    wndClass->lpszMenuName = entry->menuName.empty() ? nullptr : entry->menuName.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int maxCount) {
    std::lock_guard lock(kernelMutex());
    const WindowObject* window = windowOfLocked(hwnd);
    if (!window || !buffer || maxCount <= 0) {
        SetLastError(window ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const std::string& name = window->windowClass->name;
    // maxCount includes the terminator: for a name of 6 characters and maxCount 4, 3 are copied,
    // the NUL goes to buffer[3] and 3 is returned.
    const int length = std::min(static_cast<int>(name.size()), maxCount - 1);
    std::memcpy(buffer, name.data(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}
