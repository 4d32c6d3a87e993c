/*
 * Pins down the BSTR rules: a byte count in front of the text, a terminator behind it, null read
 * as empty, and replacement characters for malformed UTF-8 or UTF-16.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "com/Bstr.h"

namespace {

TEST(Bstr, LengthPrefixCountsBytesAndKeepsEmbeddedNuls) {
    const char16_t text[] = {u'a', 0, u'b'};
    com::BstrHolder b(SysAllocStringLen(text, 3));
    ASSERT_NE(b.get(), nullptr);
    EXPECT_EQ(SysStringLen(b.get()), 3u);
    EXPECT_EQ(SysStringByteLen(b.get()), 6u);
    std::uint32_t prefix = 0;
    // The count is in the four bytes before the pointer. Three units of two bytes make 6, with the
    // NUL in the middle counted.
    std::memcpy(&prefix, reinterpret_cast<const char*>(b.get()) - 4, 4);
    EXPECT_EQ(prefix, 6u);
    EXPECT_EQ(b.get()[3], 0);   // terminated after the length
    EXPECT_EQ(com::bstrView(b.get()), std::u16string_view(text, 3));
}

TEST(Bstr, NullIsTheEmptyStringAndOverlongLengthsAllocateNothing) {
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    // This many two-byte units would need more bytes than the 32-bit prefix can express.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
    EXPECT_EQ(SysAllocStringByteLen(nullptr, 0xFFFFFFF0u), nullptr);
    SysFreeString(nullptr);
}

TEST(Bstr, ByteLengthStringsMayBeOdd) {
    com::BstrHolder b(SysAllocStringByteLen("abc", 3));
    EXPECT_EQ(SysStringByteLen(b.get()), 3u);
    // Three bytes hold one whole unit; the odd byte shows up only in the byte length.
    EXPECT_EQ(SysStringLen(b.get()), 1u);
    EXPECT_EQ(std::memcmp(b.get(), "abc\0", 4), 0);
}

TEST(Bstr, ReAllocReplacesTheString) {
    // Held as a raw BSTR because the calls below replace the pointer in place; only its latest
    // value is freed.
    BSTR b = SysAllocString(u"first");
    ASSERT_TRUE(SysReAllocString(&b, u"second one"));
    EXPECT_EQ(com::bstrView(b), u"second one");
    ASSERT_TRUE(SysReAllocStringLen(&b, u"xyz", 2));
    EXPECT_EQ(com::bstrView(b), u"xy");
    SysFreeString(b);
}

// Expected code units from Python: "\U0001D11E".encode("utf-16-be") = d834 dd1e, .encode("utf-8") = f09d849e.
TEST(Bstr, Utf8RoundTripsIncludingSurrogatePairs) {
    // The characters take one, two, three and four bytes, and the last needs two UTF-16 units.
    const std::string utf8 = "A\xC3\xA9\xE3\x81\x82\xF0\x9D\x84\x9E";   // A é あ U+1D11E
    com::BstrHolder b(com::bstrFromUtf8(utf8));
    EXPECT_EQ(com::bstrView(b.get()), (std::u16string{u'A', 0x00E9, 0x3042, 0xD834, 0xDD1E}));
    EXPECT_EQ(com::utf8FromBstr(b.get()), utf8);
}

TEST(Bstr, MalformedUtf8AndLoneSurrogatesBecomeReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The first literal is split because the hex escape would otherwise swallow the b.
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},          // a byte that starts nothing
        {"\xE3\x81", u"\uFFFD"},             // a sequence cut short
        {"\xC0\xAF", u"\uFFFD"},             // an over-long form of '/'
        {"\xED\xA0\x80", u"\uFFFD"},         // an encoded surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(com::utf16FromUtf8(c.utf8), c.utf16);
    }
    EXPECT_EQ(com::utf8FromUtf16(std::u16string{0xD834, u'x'}), "\xEF\xBF\xBDx");
}

}  // namespace
