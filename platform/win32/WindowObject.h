#pragma once
// Inside the platform only: the window and class tables. Used with the kernel lock held unless it says
// otherwise.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win32/MessageQueue.h"
#include "win32/Window.h"

namespace win32::detail {

struct WindowClassEntry {
    WNDCLASS wndClass;
    std::string name;
    std::string menuName;
    int windows = 0;
};

struct WindowObject {
    HWND hwnd = nullptr;
    DWORD threadId = 0;
    std::shared_ptr<WindowClassEntry> windowClass;
    WNDPROC proc = nullptr;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    // A child's parent, or the owner of any other window.
    HWND parent = nullptr;
    // Children and owned windows in creation order.
    std::vector<HWND> children;
    // Relative to the parent's client area for a child, else screen coordinates.
    RECT rect;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;
    HINSTANCE instance = nullptr;
    std::vector<unsigned char> extra;
    bool destroying = false;
    // What is left to repaint (client coordinates; empty when nothing) and whether to erase it first.
    RECT updateRect;
    bool updateErase = false;
    // The font of WM_SETFONT.
    HANDLE font = nullptr;
};

// Null for a handle that is not (or no longer) a window.
WindowObject* windowOfLocked(HWND hwnd);
// Forgets every window of an ended thread without calling its procedures; their queued messages go into
// dropped.
void forgetThreadWindowsLocked(DWORD threadId, std::vector<PostedMessage>& dropped);

// The windows of the thread that are not children, in the order they were made.
std::vector<HWND> topLevelWindowsLocked(DWORD threadId);

// Without the lock: runs f on the window under the lock; false (and ERROR_INVALID_WINDOW_HANDLE) when hwnd
// is not a window.
bool withWindow(HWND hwnd, const std::function<void(WindowObject&)>& f);

// Without the lock: calls the window's current procedure; 0 when it is not a window.
LRESULT callWindowProcOf(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32::detail
