/*
 * Runs a nested message loop for as long as a window holds the capture, sorting what arrives
 * between the two callbacks, normal dispatch and the bin.
 */
#include "win32/MouseTracking.h"

#include "win32/Capture.h"
#include "win32/Window.h"

namespace win32::detail {

POINT pointOfMessage(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(static_cast<DWORD>(lParam))), static_cast<short>(HIWORD(static_cast<DWORD>(lParam)))};
}

void trackMouse(HWND hwnd, const std::function<bool(const MSG&)>& mouse, UINT_PTR timerId,
                const std::function<void(const MSG&)>& timer) {
    SetCapture(hwnd);
    MSG msg;
    // Tested again before each message, as a callback or a dispatched message may destroy the
    // window or move the capture.
    while (IsWindow(hwnd) && GetCapture() == hwnd) {
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (timer && msg.hwnd == hwnd && msg.message == WM_TIMER && msg.wParam == timerId) {
            timer(msg);
            continue;
        }
        if (msg.hwnd == hwnd && (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)) {
            if (!mouse(msg)) break;
            continue;
        }
        if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_MBUTTONDBLCLK) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // A capture that has meanwhile passed to another window is left alone.
    if (IsWindow(hwnd) && GetCapture() == hwnd) ReleaseCapture();
}

}  // namespace win32::detail
