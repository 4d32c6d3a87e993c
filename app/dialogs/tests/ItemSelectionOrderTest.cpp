// The moves of the chosen items and the change code handed back to the document.

#include <gtest/gtest.h>

#include <string>

#include "ItemSelectionOrder.h"

namespace {

// Entries "a", "b", ... with the letters in `selected` selected.
std::vector<ChosenEntry> Entries(const std::string& order, const std::string& selected) {
    std::vector<ChosenEntry> entries;
    for (const char letter : order) {
        // The code is the letter itself, which lets Order check that a move carried text and code
        // along as one entry.
        entries.push_back({CString(std::string(1, letter)), letter, selected.find(letter) != std::string::npos});
    }
    return entries;
}

std::string Order(const std::vector<ChosenEntry>& entries) {
    std::string order;
    for (const ChosenEntry& entry : entries) {
        order += entry.text.GetString();
        if (entry.selected) order += '*';
        // EXPECT can stand here since it only records a failure; an ASSERT would return without a
        // value, which this function cannot do.
        EXPECT_EQ(entry.code, entry.text.GetString()[0]);  // text and code travel together
    }
    return order;
}

TEST(ItemSelectionOrder, MovesOfTheSelectedEntries) {
    using Move = void (*)(std::vector<ChosenEntry>&);
    struct Case {
        const char* what;
        Move move;
        const char* selected;
        const char* expected;
    };
    // A star follows each selected entry. Up with c and e: c passes b and e passes d, giving
    // ac*be*d. A selected block at the edge does not swap within itself, so ab stays, while with a
    // and d only d passes c. The selected entries keep their order among themselves.
    const Case cases[] = {
        {"to the top", ItemSelectionOrder::MoveToTop, "ce", "c*e*abd"},
        {"to the top, already there", ItemSelectionOrder::MoveToTop, "ab", "a*b*cde"},
        {"up", ItemSelectionOrder::MoveUp, "ce", "ac*be*d"},
        {"up, the block at the top stays", ItemSelectionOrder::MoveUp, "ab", "a*b*cde"},
        {"up, the top block stays, the rest moves", ItemSelectionOrder::MoveUp, "ad", "a*bd*ce"},
        {"down", ItemSelectionOrder::MoveDown, "ac", "ba*dc*e"},
        {"down, the block at the bottom stays", ItemSelectionOrder::MoveDown, "de", "abcd*e*"},
        {"down, two neighbours", ItemSelectionOrder::MoveDown, "bc", "adb*c*e"},
        {"to the bottom", ItemSelectionOrder::MoveToBottom, "ac", "bdea*c*"},
        {"nothing selected", ItemSelectionOrder::MoveToBottom, "", "abcde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ChosenEntry> entries = Entries("abcde", c.selected);
        c.move(entries);
        EXPECT_EQ(Order(entries), c.expected);
    }
}

TEST(ItemSelectionOrder, ChangeCodes) {
    const std::vector<ItemMap> initial = {{11101, "L*"}, {11102, "a*"}, {11103, "b*"}};
    struct Case {
        const char* what;
        std::vector<int> chosen;
        int expected;
    };
    // 0 means the same codes in the same order. 1 comes with an unknown code or a list longer than
    // before: 21103 in place of 11103 gives 1 at equal length, and so does 11101 listed twice.
    // Reordering or mere removal gives 2.
    const Case cases[] = {
        {"unchanged", {11101, 11102, 11103}, 0},
        {"reordered", {11102, 11101, 11103}, 2},
        {"one removed", {11101, 11103}, 2},
        {"all removed", {}, 2},
        {"one added", {11101, 11102, 11103, 540}, 1},
        {"one replaced", {11101, 11102, 21103}, 1},
        {"more than before, all known", {11101, 11101, 11102, 11103}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ItemMap> chosen;
        // The texts are left empty although initial has them; the unchanged case still expects 0,
        // so a differing text does not count as a change.
        for (const int code : c.chosen) chosen.push_back({code, ""});
        EXPECT_EQ(ItemSelectionOrder::ChangeCode(initial, chosen), c.expected);
    }
}

}  // namespace
