#pragma once
// Inside the platform only: what a screen learns of the window tree. After a window is shown or hidden,
// moved or sized, retitled, re-owned or restyled, and before it is destroyed, the observer is called on the
// window's thread without the kernel lock, with where the window was and whether it was visible before.
// Nothing is observed until a screen installs an observer.

#include "win32/WinTypes.h"

namespace win32 {

enum class WindowChange { Shown, Hidden, Placed, Text, Owner, Style, Destroying };

struct WindowChangeInfo {
    HWND hwnd = nullptr;
    WindowChange change = WindowChange::Shown;
    // Relative to the parent's client area for a child, else screen coordinates.
    RECT before;
    bool wasVisible = false;
    // The ShowWindow command of Shown and Hidden.
    int showCommand = 0;
};

using WindowObserver = void (*)(const WindowChangeInfo& info);
void setWindowObserver(WindowObserver observer);
// Calls the observer, if any.
void observeWindow(const WindowChangeInfo& info);
// Whether a screen observes the windows.
bool windowsObserved();

}  // namespace win32
