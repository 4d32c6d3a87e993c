// GetKeyState from the key messages the thread has dispatched.

#include "win32/KeyboardState.h"

#include <array>

#include "win32/Messages.h"

namespace {

struct KeyState {
    bool down = false;
    bool toggled = false;
};

thread_local std::array<KeyState, 256> t_keys{};

}  // namespace

SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= static_cast<int>(t_keys.size())) return 0;
    const KeyState& key = t_keys[static_cast<std::size_t>(virtualKey)];
    return static_cast<SHORT>((key.down ? 0x8000 : 0) | (key.toggled ? 1 : 0));
}

namespace win32 {

void noteKeyMessage(UINT message, WPARAM virtualKey) {
    if (virtualKey >= t_keys.size()) return;
    KeyState& key = t_keys[virtualKey];
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        // An auto-repeat of a key already down does not toggle it again.
        if (!key.down) key.toggled = !key.toggled;
        key.down = true;
    } else if (message == WM_KEYUP || message == WM_SYSKEYUP) {
        key.down = false;
    }
}

}  // namespace win32
