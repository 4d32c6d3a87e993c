/*
 * Converts between CP_ACP text and BSTRs in two passes, the first measuring the result and the
 * second filling a buffer of exactly that size.
 */
#include "com/BstrCodePage.h"

#include <climits>

#include "win32/CodePage.h"

namespace com {

BSTR bstrFromAnsi(std::string_view text) {
    // Answered first, because a measured size of 0 counts as failure below and would return null.
    if (text.empty()) return SysAllocStringLen(nullptr, 0);
    if (text.size() > static_cast<std::size_t>(INT_MAX) || text.size() > kMaxBstrChars) return nullptr;
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (needed <= 0) return nullptr;
    BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(needed));
    if (result == nullptr) return nullptr;
    // A second pass that disagrees with the first discards the buffer, so no partly filled string
    // gets out.
    if (MultiByteToWideChar(CP_ACP, 0, text.data(), length, result, needed) != needed) {
        SysFreeString(result);
        return nullptr;
    }
    return result;
}

std::string ansiFromBstr(BSTR text) {
    const UINT length = SysStringLen(text);
    // Null, empty and overlong strings all give an empty result, as does a failed measurement.
    if (length == 0 || length > static_cast<UINT>(INT_MAX / 2)) return {};
    const int wide = static_cast<int>(length);
    const int needed = WideCharToMultiByte(CP_ACP, 0, text, wide, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::string result(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, wide, result.data(), needed, nullptr, nullptr);
    return result;
}

}  // namespace com
