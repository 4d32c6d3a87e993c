/*
 * Reads one named text from a file's version block. ReadVersionValue loads the whole block into
 * memory, takes the first language and code page pair of its translation table and asks queryText
 * for the text under that pair; only if this fails does it walk the two fixed lists. The caller's
 * text is written only when the result is Found.
 */
#include "VersionValue.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "win32/VersionInfo.h"

namespace {

constexpr std::array<WORD, 12> kCodePages = {0, 932, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256};

// 1025 to 1057, then further languages, then ten zeros that try code page alone.
constexpr std::array<WORD, 55> kLanguages = [] {
    // The range gives 33 languages and the list below 12 more; the remaining ten of the 55 places
    // keep their initial zero.
    std::array<WORD, 55> list{};
    std::size_t n = 0;
    for (WORD language = 1025; language <= 1057; ++language) list[n++] = language;
    for (WORD language : {2052, 2055, 2057, 2058, 2060, 2064, 2067, 2068, 2070, 2074, 3084, 4108}) list[n++] = language;
    return list;
}();

bool queryText(const std::vector<unsigned char>& block, WORD language, WORD codePage, LPCTSTR valueName, CString& text) {
    char subBlock[256];
    // Language comes first, each part as four hex digits: language 1033 with code page 1200 gives
    // the key 040904b0.
    std::snprintf(subBlock, sizeof subBlock, "\\StringFileInfo\\%04x%04x\\%s", language, codePage, valueName);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block.data(), subBlock, &value, &length) || value == nullptr) return false;
    // The length counts characters with the terminating NUL; a block is not trusted to hold one.
    const auto* chars = static_cast<const char*>(value);
    text = CString(chars, static_cast<int>(strnlen(chars, length)));
    return true;
}

}  // namespace

VersionValueResult ReadVersionValue(LPCTSTR fileName, LPCTSTR valueName, CString& text) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(fileName, &handle);
    if (size == 0) return VersionValueResult::Unreadable;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfo(fileName, handle, size, block.data())) return VersionValueResult::Unreadable;
    void* translation = nullptr;
    UINT length = 0;
    // At least one full pair of two WORDs must be there, because the copy below reads four bytes.
    if (!VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &translation, &length) || length < 2 * sizeof(WORD))
        return VersionValueResult::Unreadable;
    WORD pair[2];
    std::memcpy(pair, translation, sizeof pair);
    if (queryText(block, pair[0], pair[1], valueName, text)) return VersionValueResult::Found;
    // The code page is the outer loop, so every language is tried under code page 0 before 932 is
    // reached. A text that is nowhere costs 12 times 55, or 660, lookups.
    for (WORD codePage : kCodePages) {
        for (WORD language : kLanguages) {
            if (queryText(block, language, codePage, valueName, text)) return VersionValueResult::Found;
        }
    }
    return VersionValueResult::Missing;
}
