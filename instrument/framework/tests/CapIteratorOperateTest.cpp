/*
 * Checks the list of code and name pairs that the capability lists are built from. The list
 * carries its own reading position: First sets it to the start, Next hands out an item and moves
 * on, and IsDone tells when none is left. Search moves that same position, so the tests look at
 * where it stands after a hit, after a miss and in a copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CapIteratorOperate.h"

namespace {

std::vector<int> walk(CapIterator& list) {
    std::vector<int> codes;
    // The loop has no step of its own, because Next already advances. First makes the result
    // independent of where the list stood before.
    for (list.First(); !list.IsDone();) {
        codes.push_back(list.Next().id);
    }
    return codes;
}

CapIteratorOperate speeds() {
    CapIteratorOperate list;
    list.AddItem(3, "Normal");
    list.AddItem(2, "Fast");
    list.AddItem(7, "Manual");
    return list;
}

}  // namespace

TEST(CapIteratorOperate, EmptyListIsDoneAtOnce) {
    CapIteratorOperate list;
    list.First();
    EXPECT_TRUE(list.IsDone());
    EXPECT_EQ(list.Size(), 0);
}

TEST(CapIteratorOperate, WalksItemsInTheOrderAdded) {
    CapIteratorOperate list = speeds();
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(walk(list), (std::vector<int>{3, 2, 7}));
    list.First();
    const ItemMap first = list.Next();
    EXPECT_EQ(first.id, 3);
    EXPECT_EQ(first.name, "Normal");
}

TEST(CapIteratorOperate, SearchLeavesThePositionOnTheFoundItem) {
    CapIteratorOperate list = speeds();
    EXPECT_EQ(list.Search(2), "Fast");
    EXPECT_FALSE(list.IsDone());
    EXPECT_EQ(list.Next().id, 2);  // a walk goes on from the found item
    EXPECT_EQ(list.Next().id, 7);
}

TEST(CapIteratorOperate, SearchForAMissingCodeIsEmptyAndDone) {
    CapIteratorOperate list = speeds();
    EXPECT_TRUE(list.Search(12).IsEmpty());
    EXPECT_TRUE(list.IsDone());
}

TEST(CapIteratorOperate, ACopyStartsOnItsFirstItem) {
    CapIteratorOperate list = speeds();
    list.First();
    list.Next();
    list.Next();
    // The source has handed out 3 and 2 and stands before 7, yet the copy begins with 3: the items
    // are copied, the position is not.
    CapIteratorOperate copy(list);
    EXPECT_EQ(copy.Next().id, 3);
    CapIteratorOperate assigned;
    assigned.AddItem(1, "Auto");
    // Assignment replaces the items already there, so code 1 must not appear in the walk below.
    assigned = list;
    EXPECT_EQ(walk(assigned), (std::vector<int>{3, 2, 7}));
    EXPECT_EQ(assigned.Search(7), "Manual");
}

TEST(CapIteratorOperate, ClearEmptiesTheList) {
    CapIteratorOperate list = speeds();
    list.Clear();
    list.First();
    EXPECT_TRUE(list.IsDone());
    EXPECT_EQ(list.Size(), 0);
}
