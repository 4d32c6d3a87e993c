// The person's drag of data with the mouse: the loop that runs from the press until the release.

#include "com/ui/COleDataSource.h"
#include "com/ui/OleDragSession.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/KeyboardState.h"
#include "win32/Messages.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"

namespace {

bool isMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL; }

bool isKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

// The point of a mouse message on the screen: its client point in the window it was aimed at.
POINT screenPointOf(const MSG& msg) {
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.hwnd != nullptr) ::ClientToScreen(msg.hwnd, &at);
    return at;
}

// The keys held now, as a mouse message carries them, with the left button still down.
DWORD heldKeys() {
    return MK_LBUTTON | (isKeyHeld(VK_CONTROL) ? MK_CONTROL : 0) | (isKeyHeld(VK_SHIFT) ? MK_SHIFT : 0);
}

class DragLoop {
public:
    DragLoop(const COleDataSource& source, DROPEFFECT allowed) : m_session(source, allowed), m_holder(::GetCapture()) {}

    DROPEFFECT run() {
        POINT start{};
        ::GetCursorPos(&start);
        track(start, heldKeys());
        for (;;) {
            MSG msg;
            if (!::GetMessage(&msg, nullptr, 0, 0)) {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return cancel();
            }
            if (msg.message == WM_LBUTTONUP) {
                const POINT at = screenPointOf(msg);
                track(at, static_cast<DWORD>(msg.wParam) | MK_LBUTTON);
                // What the drop opens (a question, a message) takes the mouse for itself.
                releaseCapture();
                const DROPEFFECT effect = m_session.drop(at, static_cast<DWORD>(msg.wParam));
                ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
                return effect;
            }
            if (msg.message == WM_MOUSEMOVE) {
                track(screenPointOf(msg), static_cast<DWORD>(msg.wParam));
            } else if (isMouseMessage(msg.message) || msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
                // The drag has the mouse and the keys to itself.
            } else if (isKeyMessage(msg.message)) {
                if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) return cancel();
                // Ctrl and Shift change what a drop would do where the pointer is.
                POINT at{};
                ::GetCursorPos(&at);
                track(at, heldKeys());
            } else {
                ::DispatchMessage(&msg);
            }
            if (m_holder != nullptr && ::GetCapture() != m_holder) return cancel();
        }
    }

private:
    void track(POINT screen, DWORD keys) {
        const HWND window = ::WindowFromPoint(screen);
        DROPEFFECT effect = DROPEFFECT_NONE;
        if (window != m_over || !m_entered) {
            effect = m_session.enter(window, screen, keys);
            m_over = window;
            m_entered = true;
        } else {
            effect = m_session.move(screen, keys);
        }
        const bool refused = (effect & ~DROPEFFECT_SCROLL) == DROPEFFECT_NONE;
        ::SetCursor(::LoadCursor(nullptr, refused ? IDC_NO : IDC_ARROW));
    }

    DROPEFFECT cancel() {
        m_session.leave();
        releaseCapture();
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return DROPEFFECT_NONE;
    }

    void releaseCapture() {
        if (m_holder != nullptr && ::GetCapture() == m_holder) ::ReleaseCapture();
    }

    com::OleDragSession m_session;
    HWND m_holder;
    HWND m_over = nullptr;
    bool m_entered = false;
};

}  // namespace

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT dwEffects) { return DragLoop(*this, dwEffects).run(); }
