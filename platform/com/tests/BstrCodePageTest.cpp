/*
 * Checks the conversion between BSTR text and code page 932 bytes in both directions.
 */
#include <gtest/gtest.h>

#include "com/BstrCodePage.h"

namespace {

// Code page 932 bytes from Python: "あ".encode("cp932") = 82a0, "ア" = 8341, "表" = 955c.
TEST(BstrCodePage, ShiftJisRoundTripsThroughTheCodePageConversion) {
    // The last character ends in 0x5C, the ASCII backslash, so a conversion that took bytes singly
    // would split it.
    const std::string ansi = "x\x82\xA0\x83\x41\x95\x5C";
    com::BstrHolder b(com::bstrFromAnsi(ansi));
    EXPECT_EQ(com::bstrView(b.get()), (std::u16string{u'x', 0x3042, 0x30A2, 0x8868}));
    EXPECT_EQ(com::ansiFromBstr(b.get()), ansi);
}

TEST(BstrCodePage, CharactersWithoutAShiftJisFormBecomeQuestionMarks) {
    const char16_t text[] = {u'a', 0x0100, u'b'};
    com::BstrHolder b(SysAllocStringLen(text, 3));
    EXPECT_EQ(com::ansiFromBstr(b.get()), "a?b");
    com::BstrHolder empty(com::bstrFromAnsi(""));
    // Empty input gives an allocated string of length zero.
    ASSERT_NE(empty.get(), nullptr);
    EXPECT_EQ(SysStringLen(empty.get()), 0u);
}

}  // namespace
