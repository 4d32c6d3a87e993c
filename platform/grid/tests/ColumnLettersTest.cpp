// Column letters of cell references against openpyxl's get_column_letter (python3-openpyxl).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "grid/ColumnLetters.h"

namespace {

// 26 one-letter, 676 two-letter and 17576 three-letter names add up to 18278.
constexpr ROWCOL kLastThreeLetterColumn = 18278;  // ZZZ

// Lets Python print one name per line, so element 0 is column 1. Its range ends before 18279,
// which makes ZZZ the last. If the pipe can't be opened the list is empty, and the caller's size
// check reports it.
std::vector<std::string> openpyxlLetters() {
    const char* command =
        "/usr/bin/python3 -c \"from openpyxl.utils import get_column_letter as g; "
        "print('\\n'.join(g(i) for i in range(1, 18279)))\"";
    std::vector<std::string> letters;
    FILE* pipe = popen(command, "r");
    if (!pipe) return letters;
    char line[16];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        letters.push_back(text);
    }
    pclose(pipe);
    return letters;
}

}  // namespace

TEST(ColumnLetters, MatchOpenpyxlFromAToZZZ) {
    const std::vector<std::string> expected = openpyxlLetters();
    // Must be fatal, since the loop reads expected[column - 1] for every column.
    ASSERT_EQ(expected.size(), kLastThreeLetterColumn) << "python3-openpyxl is missing (scripts/setup installs it)";
    for (ROWCOL column = 1; column <= kLastThreeLetterColumn; ++column) {
        const std::string& letters = expected[column - 1];
        ASSERT_EQ(grid::columnLetters(column), letters) << column;
        ASSERT_EQ(grid::columnFromLetters(letters), column) << letters;
    }
}

TEST(ColumnLetters, RefusesWhatIsNoColumn) {
    EXPECT_EQ(grid::columnLetters(0), "");
    // A is 1, so "aa" is 1 * 26 + 1 = 27.
    EXPECT_EQ(grid::columnFromLetters("aa"), 27u);  // either case
    EXPECT_FALSE(grid::columnFromLetters(""));
    EXPECT_FALSE(grid::columnFromLetters("A1"));
    // Six Zs would be column 321272406, which still fits in 32 bits, so it is the grid's limit
    // that refuses it and not an overflow.
    EXPECT_FALSE(grid::columnFromLetters("ZZZZZZ"));  // beyond the largest grid
}
