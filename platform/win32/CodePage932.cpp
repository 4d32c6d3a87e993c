/*
 * Converts whole strings between code page 932 and UTF-16 in two passes: a first call without an
 * output buffer asks for the size, a second fills a string of exactly that size. Empty input,
 * input longer than INT_MAX and a failed size query all give an empty string.
 */
#include "win32/CodePage932.h"

#include <climits>

#include "win32/CodePage.h"

namespace win32 {

std::u16string cp932ToUtf16(std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return {};
    // The length is passed explicitly, so no terminating NUL is needed in the view and none is
    // counted in the result.
    const int length = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(units > 0 ? units : 0), u'\0');
    if (units > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), units);
    return wide;
}

std::string utf16ToCp932(std::u16string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return {};
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_ACP, 0, text.data(), length, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

}  // namespace win32
