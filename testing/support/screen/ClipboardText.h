#pragma once
// Text on the program's clipboard in tests (on a screen, the desktop's): putting it there, reading it back.

#include <cstring>
#include <string>

#include "win32/Clipboard.h"
#include "win32/GlobalMemory.h"

namespace testing_support {

inline bool setClipboardText(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    const bool set = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    return set;
}

// Empty when the clipboard holds no text.
inline std::string clipboardText() {
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(nullptr)) return {};
    std::string text;
    if (const HANDLE block = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

}  // namespace testing_support
