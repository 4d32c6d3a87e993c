#pragma once
// Enter and Escape pressed on a page of the data property dialog must not close the page.

#include "win32/Messages.h"
#include "win32/VirtualKeys.h"

namespace TabPageKeys {

inline bool SwallowsEnterOrEscape(const MSG& msg, HWND page) {
    return msg.message == WM_KEYDOWN && msg.hwnd == page && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE);
}

}  // namespace TabPageKeys
