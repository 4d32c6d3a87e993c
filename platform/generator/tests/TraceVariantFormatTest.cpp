/*
 * Formats single map entries without making a traced call and compares the text, "name=value", for
 * pointers, arrays and character buffers. An entry holds a type and the address of a variable, so
 * the variables are set up first and must live until Format has run. The second test covers the
 * cut made in long arrays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/Bstr.h"
#include "generator/TraceVariantMap.h"

namespace {

struct FormatCase {
    const char* name;
    CTraceVariantMapEntry entry;
    std::string expected;
};

TEST(TraceVariantFormatTest, OutPointersArraysAndCharacterBuffersShowTheirValues) {
    VARIANT_BOOL success = VARIANT_TRUE;
    // By-reference entries get the address of the pointer, so a null pointer can be told from a
    // value and is shown as NULL, without quotes for text.
    VARIANT_BOOL* pSuccess = &success;
    VARIANT_BOOL* pNoBool = nullptr;
    BSTR options = SysAllocString(u"0");
    BSTR* pOptions = &options;
    BSTR* pNoText = nullptr;
    const LONG suffixes[4] = {2, 0, -1, 7};
    // The pointer is tested before the count: no elements at a valid address give [], while a null
    // address gives NULL even with a count of 3.
    const CTraceArray suffixArray{suffixes, 4};
    const CTraceArray emptyArray{suffixes, 0};
    const CTraceArray nullArray{nullptr, 3};
    // A fixed buffer: the text ends at the zero, whatever follows it.
    const char buffer[8] = {'A', 'V', 'G', '\0', 'x', 'y', 'z', '\0'};
    // For text the count is the buffer's size in characters and acts as an upper bound: 8 here,
    // though three are shown.
    const CTraceArray textBuffer{buffer, sizeof buffer};
    // No zero inside the buffer: the text stops at its end.
    const char unterminated[3] = {'O', 'F', 'F'};
    const CTraceArray unterminatedBuffer{unterminated, sizeof unterminated};

    const std::vector<FormatCase> cases = {
        {"bool out", {"(VT_BOOL*) pvtbSuccess", static_cast<VARTYPE>(VT_BOOL | VT_BYREF), &pSuccess},
         "(VT_BOOL*) pvtbSuccess=true"},
        {"null bool out", {"(VT_BOOL*) p", static_cast<VARTYPE>(VT_BOOL | VT_BYREF), &pNoBool}, "(VT_BOOL*) p=NULL"},
        {"text out", {"(VT_BSTR*) pbsDeviceOptions", static_cast<VARTYPE>(VT_BSTR | VT_BYREF), &pOptions},
         "(VT_BSTR*) pbsDeviceOptions=\"0\""},
        {"null text out", {"(VT_BSTR*) p", static_cast<VARTYPE>(VT_BSTR | VT_BYREF), &pNoText}, "(VT_BSTR*) p=NULL"},
        {"long array", {"(VT_I4[]) s", static_cast<VARTYPE>(VT_I4 | VT_ARRAY), &suffixArray},
         "(VT_I4[]) s=[2, 0, -1, 7]"},
        {"empty array", {"(VT_I4[]) s", static_cast<VARTYPE>(VT_I4 | VT_ARRAY), &emptyArray}, "(VT_I4[]) s=[]"},
        {"null array", {"(VT_I4[]) s", static_cast<VARTYPE>(VT_I4 | VT_ARRAY), &nullArray}, "(VT_I4[]) s=NULL"},
        {"character buffer", {"(char[]) b", BT_TRACE_ANSI_TEXT, &textBuffer}, "(char[]) b=\"AVG\""},
        {"unterminated buffer", {"(char[]) b", BT_TRACE_ANSI_TEXT, &unterminatedBuffer}, "(char[]) b=\"OFF\""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The map is built from a list of known length, so it needs no TraceMapEnd entry.
        EXPECT_EQ(CTraceParameterMap({c.entry}).Format(), c.expected);
    }
    // Freed after the loop, since two levels of pointers in the table still lead to this string.
    SysFreeString(options);
}

TEST(TraceVariantFormatTest, ALongArrayIsCutAtTheTextLimit) {
    // In full, 200 numbers of five digits with their separators would take 200 * 7 - 2 = 1398
    // characters.
    std::vector<LONG> values(200, 12345);
    const CTraceArray array{values.data(), static_cast<ULONG>(values.size())};
    const std::string text =
        CTraceParameterMap({{"a", static_cast<VARTYPE>(VT_I4 | VT_ARRAY), &array}}).Format();
    EXPECT_LT(text.size(), 2u * CTraceParameterMap::kMaxTextChars);
    // The last six characters are the mark of a cut list, with the bracket still closed. The size
    // check above is loose, as name, brackets and mark are part of the text too.
    EXPECT_EQ(text.substr(text.size() - 6), ", ...]");
}

}  // namespace
