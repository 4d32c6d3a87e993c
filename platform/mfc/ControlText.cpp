/*
 * Reads texts in two steps, first asking for the length and then fetching into a buffer of that
 * size.
 */
#include "mfc/ControlText.h"

#include "win32/Window.h"

namespace mfc::detail {

std::string windowText(HWND hwnd) {
    const int length = ::GetWindowTextLength(hwnd);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // The buffer has one place more for the terminating null. The number actually copied decides
    // the final size, since the length asked for before may be larger than the text.
    const int copied = ::GetWindowText(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

CString itemText(HWND control, UINT lengthMessage, UINT textMessage, int index) {
    const auto length = ::SendMessage(control, lengthMessage, static_cast<WPARAM>(index), 0);
    // List controls answer -1 for an index they do not have; that must not become a buffer size.
    if (length < 0) return CString();
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return CString(std::move(text));
}

}  // namespace mfc::detail
