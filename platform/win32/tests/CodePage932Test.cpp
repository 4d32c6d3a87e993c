#include <gtest/gtest.h>

#include "win32/CodePage932.h"

TEST(CodePage932, TextsBothWays) {
    // Bytes as Python's cp932 codec gives them ("あ".encode("cp932") == b"\x82\xa0").
    struct Case {
        std::string narrow;
        std::u16string wide;
    };
    const Case cases[] = {
        {"", u""},
        {"Abc", u"Abc"},
        {"\x82\xc8\x82\xb5", u"\u306a\u3057"},  // なし
        {"A\x82\xa0", u"A\u3042"},
        {"\xb1", u"\uff71"},                   // half-width katakana: one byte
        {"\x81\x60", u"\uff5e"},               // the Windows form of the wave dash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.narrow);
        EXPECT_EQ(win32::cp932ToUtf16(c.narrow), c.wide);
        EXPECT_EQ(win32::utf16ToCp932(c.wide), c.narrow);
    }
    // U+0100 has no form in code page 932; a surrogate pair is one character, shown as one '?'.
    EXPECT_EQ(win32::utf16ToCp932(u"a\u0100b\U0001D11E"), "a?b?");
}
