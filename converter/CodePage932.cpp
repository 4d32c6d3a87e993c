/*
 * Goes from UTF-8 to code page 932 by way of UTF-16, because each Win32 call converts only between
 * bytes and wide characters.
 */
#include "CodePage932.h"

#include <string>

#include "win32/CodePage.h"

namespace converter {

CString CodePage932(const char* utf8) {
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    // The length counts the NUL: 1 is an empty text, 0 a failed call.
    if (units <= 1) return CString();
    std::u16string wide(static_cast<std::size_t>(units), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), units);
    const int bytes = WideCharToMultiByte(CP_SHIFT_JIS, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return CString();
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_SHIFT_JIS, 0, wide.data(), -1, text.data(), bytes, nullptr, nullptr);
    text.pop_back();  // the NUL
    return CString(std::move(text));
}

}  // namespace converter
