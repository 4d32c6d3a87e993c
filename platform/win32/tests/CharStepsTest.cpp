// Stepping through code page 932 text by whole characters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/CodePage.h"

namespace {

// "a色ア表b" as `printf 'a色ア表b' | iconv -f UTF-8 -t CP932` writes it: 61 | 90 46 | 83 41 | 95 5C | 62.
// The trail bytes of ア and 表 are 'A' and '\', so a byte-wise walk would stop inside them.
const std::string kMixed = "a\x90\x46\x83\x41\x95\x5C" "b";

}  // namespace

TEST(CharSteps, NextStepsOverDoubleByteCharactersWhole) {
    std::vector<long> starts;
    for (const char* at = kMixed.c_str(); *at != '\0'; at = CharNext(at)) starts.push_back(at - kMixed.c_str());

    EXPECT_EQ(starts, (std::vector<long>{0, 1, 3, 5, 7}));
    const char* end = kMixed.c_str() + kMixed.size();
    EXPECT_EQ(CharNext(end), end);
}

TEST(CharSteps, PrevFindsTheStartOfTheCharacterBefore) {
    struct Case {
        long current;
        long previous;
    };
    const Case cases[] = {
        {0, 0},  // nothing before the start
        {1, 0}, {3, 1}, {5, 3}, {7, 5}, {8, 7},
        {4, 3},  // from inside ア: the character that holds the position
        {6, 5},  // from 表's trail byte '\'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(CharPrev(kMixed.c_str(), kMixed.c_str() + c.current) - kMixed.c_str(), c.previous);
    }
}

TEST(CharSteps, ALeadByteBeforeTheEndCountsAlone) {
    const std::string cut = "1\x90";
    EXPECT_EQ(CharNext(cut.c_str() + 1), cut.c_str() + 2);
    EXPECT_EQ(CharPrev(cut.c_str(), cut.c_str() + 2), cut.c_str() + 1);
}
