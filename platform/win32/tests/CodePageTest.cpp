// Code page 932 and UTF-8 conversions. Expected bytes come from Python's cp932 codec
// ("...".encode("cp932")), which follows the Windows table rather than plain Shift-JIS.

#include <gtest/gtest.h>

#include <string>

#include "win32/CodePage.h"
#include "win32/LastError.h"

namespace {

std::u16string toWide(UINT codePage, const std::string& bytes, DWORD flags = 0) {
    const int size = MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(size), u'\0');
    if (size > 0) MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), wide.data(), size);
    return wide;
}

std::string toNarrow(UINT codePage, const std::u16string& wide, BOOL* usedDefault = nullptr) {
    const int size = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, usedDefault);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0) WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size, nullptr, usedDefault);
    return bytes;
}

}  // namespace

TEST(CodePage, Utf8TextsBecomeCodePage932AndBack) {
    struct Case {
        const char* utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"なし", "\x82\xC8\x82\xB5"},
        {"ND+レベル", "ND+\x83\x8C\x83\x78\x83\x8B"},
        {"＋", "\x81\x7B"},           // full-width plus
        {"～", "\x81\x60"},           // U+FF5E: the Windows table, not plain Shift-JIS's U+301C
        {"①", "\x87\x40"},           // NEC row 13
        {"ｱ", "\xB1"},               // half-width katakana: one byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const std::u16string wide = toWide(CP_UTF8, c.utf8);
        EXPECT_EQ(toNarrow(CP_SHIFT_JIS, wide), c.cp932);
        EXPECT_EQ(toWide(CP_ACP, c.cp932), wide);
        EXPECT_EQ(toNarrow(CP_UTF8, toWide(CP_SHIFT_JIS, c.cp932)), c.utf8);
    }
}

TEST(CodePage, WindowsSizeRules) {
    // -1 takes the NUL along; size 0 asks for the size; a short buffer fails.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", -1, nullptr, 0), 3);
    char16_t small[1];
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", -1, small, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", 0, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "ab", 2, nullptr, 0), 0);  // not a code page of this system
    const char16_t text[] = u"AB";
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr), 3);
}

TEST(CodePage, WhatCannotBeShownIsReplaced) {
    BOOL usedDefault = FALSE;
    // U+00E9 and a pair for U+1D11E have no code page 932 form: one '?' each.
    EXPECT_EQ(toNarrow(CP_SHIFT_JIS, u"a\u00e9\U0001D11Eb", &usedDefault), "a??b");
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(toNarrow(CP_SHIFT_JIS, u"ab", &usedDefault), "ab");
    EXPECT_FALSE(usedDefault);
    // A lone surrogate becomes U+FFFD in UTF-8, or fails when asked to.
    const std::u16string lone = {u'a', static_cast<char16_t>(0xD800), u'b'};
    EXPECT_EQ(toNarrow(CP_UTF8, lone), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone.data(), 3, nullptr, 0, nullptr, nullptr), 0);
    // A broken UTF-8 byte becomes U+FFFD, or fails when asked to.
    EXPECT_EQ(toWide(CP_UTF8, "a\xFF" "b"), (std::u16string{u'a', static_cast<char16_t>(0xFFFD), u'b'}));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), 1113u);  // ERROR_NO_UNICODE_TRANSLATION
}

TEST(CodePage, LeadBytes) {
    struct Case {
        BYTE byte;
        bool lead;
    };
    const Case cases[] = {{0x41, false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
                          {0xB1, false}, {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(IsDBCSLeadByte(c.byte) != FALSE, c.lead);
    }
}
