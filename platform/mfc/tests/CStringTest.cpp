/*
 * Compares CString results with fixed texts for extraction, search, editing, formatting, buffer
 * access and ordering. Indexes count from 0, ranges outside the text are clipped, and a failed
 * search gives -1. In the editing and formatting tests each step works on the text the previous
 * one left.
 */
#include <gtest/gtest.h>

#include "mfc/CString.h"

#include <memory>
#include <utility>

TEST(CString, ExtractsAndSearchesLikeMfc) {
    const CString s("Varo-40 ROM 1.02");
    EXPECT_EQ(s.Mid(5), "40 ROM 1.02");
    EXPECT_EQ(s.Mid(5, 2), "40");
    EXPECT_EQ(s.Mid(50), "");
    // A negative start counts as 0 and the length stays 4.
    EXPECT_EQ(s.Mid(-3, 4), "Varo");
    EXPECT_EQ(s.Left(4), "Varo");
    EXPECT_EQ(s.Right(4), "1.02");
    EXPECT_EQ(s.Right(99), s);
    EXPECT_EQ(s.Find('R'), 8);
    EXPECT_EQ(s.Find("ROM"), 8);
    // The '0' at index 6 lies before the start 7, so the next one, at 14, is found.
    EXPECT_EQ(s.Find('0', 7), 14);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find('V', 99), -1);
    EXPECT_EQ(s.ReverseFind('0'), 14);
    EXPECT_EQ(s.FindOneOf("0123456789"), 5);
}

TEST(CString, EditsInPlace) {
    CString s("  a,b,,c  ");
    s.Trim();
    EXPECT_EQ(s, "a,b,,c");
    EXPECT_EQ(s.Replace(",,", ","), 1);
    EXPECT_EQ(s, "a,b,c");
    EXPECT_EQ(s.Remove(','), 2);
    EXPECT_EQ(s, "abc");
    s.MakeUpper();
    EXPECT_EQ(s, "ABC");
    s.Insert(1, "xy");
    EXPECT_EQ(s, "AxyBC");
    s.Delete(1, 2);
    EXPECT_EQ(s, "ABC");
    CString t("xx--yy--");
    t.TrimRight('-');
    // The argument is a set of characters to strip, so both x go.
    t.TrimLeft("x");
    EXPECT_EQ(t, "--yy");
}

TEST(CString, ComparesAndFormats) {
    EXPECT_EQ(CString("Abc").CompareNoCase("aBC"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_GT(CString("\xE9").Compare("e"), 0);  // bytes compare unsigned, as strcmp does
    CString f;
    f.Format("%s=%5.2f [%d]", "X", 3.14159, 42);
    EXPECT_EQ(f, "X= 3.14 [42]");
    f.AppendFormat("%04X", 0xBEEFu);
    EXPECT_EQ(f, "X= 3.14 [42]BEEF");
    CString big;
    big.Format("%s", std::string(5000, 'z').c_str());
    EXPECT_EQ(big.GetLength(), 5000);
}

TEST(CString, BufferRoundTrip) {
    CString s;
    char* p = s.GetBuffer(16);
    std::snprintf(p, 16, "%s", "OK00");
    // Without a length, ReleaseBuffer measures up to the terminator, here 4.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "OK00");
    EXPECT_EQ(s.GetLength(), 4);
    s.GetBufferSetLength(2);
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "OK");
}

TEST(CString, OrdersByContentInsideStandardPairs) {
    // Whatever the order of the two buffers in memory, the texts decide.
    auto later = std::make_unique<CString>("b");
    auto earlier = std::make_unique<CString>("a");
    // The second members are equal, so only the texts can decide.
    const std::pair<CString, int> a{*earlier, 1}, b{*later, 1};
    EXPECT_TRUE(a < b);
    EXPECT_EQ(*earlier <=> *later, std::strong_ordering::less);
}
