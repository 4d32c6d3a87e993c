// DispatchMessage and TranslateMessage.

#include <string>

#include "win32/Clock.h"
#include "win32/KeyboardState.h"
#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/MessageQueue.h"
#include "win32/ScreenLoop.h"
#include "win32/Threads.h"
#include "win32/VirtualKeys.h"

using namespace win32::detail;

// Runs a timer's callback or the window's procedure on the calling thread. The kernel lock covers
// only the lookups and is let go before either is called, so that code can take it afresh.
LRESULT DispatchMessage(const MSG* msg) {
    if (!msg)
        return 0;
    const DWORD self = GetCurrentThreadId();
    std::unique_lock lock(kernelMutex());
    // A posted WM_TIMER could name any address as its callback; only a live timer's own callback is called.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        const MessageQueue* queue = queueOfLocked(self);
        // When the callback does not match, the message is not dropped but goes on to the window
        // procedure like any other.
        if (queue && isTimerCallbackLocked(*queue, msg->hwnd, msg->wParam, msg->lParam)) {
            lock.unlock();
            reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
            return 0;
        }
    }
    if (!msg->hwnd)
        return 0;
    const DWORD owner = windowThreadLocked(msg->hwnd);
    // A window belongs to one thread, and only that thread may run its procedure. An owner of 0
    // means there is no such window, hence the two error codes.
    if (owner != self) {
        lock.unlock();
        SetLastError(owner ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // The hook is fetched while the lock is still held and called after the procedure returns; it
    // stays null except for WM_PAINT on the screen's thread.
    const auto painted = msg->message == WM_PAINT && onScreenThreadLocked() ? paintQueueHooksLocked().painted : nullptr;
    lock.unlock();
    const LRESULT result = callWindowProcHooked(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    if (painted)
        painted(msg->hwnd);
    return result;
}

namespace {

// The character a key types without shift state, or 0; a letter with Ctrl (but not Alt) held types its
// control character (Ctrl+C is 0x03).
char characterOf(WPARAM key) {
    if (key >= 'A' && key <= 'Z')
        return static_cast<char>(isKeyHeld(VK_CONTROL) && !isKeyHeld(VK_MENU) ? key - 'A' + 1 : key - 'A' + 'a');
    if (key >= '0' && key <= '9')
        return static_cast<char>(key);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return static_cast<char>('0' + (key - VK_NUMPAD0));
    switch (key) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return '\x1b';
    case VK_DECIMAL: return '.';
    case VK_SUBTRACT: return '-';
    case VK_ADD: return '+';
    default: return 0;
    }
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    std::string characters;
    decltype(ScreenLoop::translateKey) translateKey = nullptr;
    {
        std::lock_guard lock(kernelMutex());
        if (onScreenThreadLocked())
            translateKey = screenLoopLocked().translateKey;
    }
    // The screen's translation goes first, and the fixed table serves only when it is missing or
    // returns false. If it returns true with no characters, the key types nothing.
    if (!translateKey || !translateKey(*msg, characters)) {
        const char ch = characterOf(msg->wParam);
        if (ch != 0)
            characters.assign(1, ch);
    }
    if (characters.empty())
        return FALSE;
    MSG typed = *msg;
    typed.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // The characters come before any key still queued, as keyboard input waits behind posted messages.
    std::lock_guard lock(kernelMutex());
    MessageQueue& queue = currentQueueLocked();
    // Each character is put at the front of the queue, so they are posted last to first: for "ab",
    // b goes in and then a before it, and a is read first.
    for (auto c = characters.rbegin(); c != characters.rend(); ++c) {
        // Going through unsigned char keeps a byte such as 0xE9 from being sign-extended in
        // wParam.
        typed.wParam = static_cast<WPARAM>(static_cast<unsigned char>(*c));
        if (!postLocked(queue, typed, nullptr, true))
            return FALSE;
    }
    return TRUE;
}
