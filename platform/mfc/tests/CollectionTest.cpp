/*
 * Checks the list, array and map classes for order, growth, lookup and refusal of bad positions.
 * Lists and maps are walked with a POSITION that each call advances and that becomes null at the
 * end. Invalid indexes and positions raise CInvalidArgException, which the helper throwsInvalidArg
 * turns into a bool. The pointer containers hold addresses of locals that outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/CDWordArray.h"
#include "mfc/CMap.h"
#include "mfc/CMapStringToPtr.h"
#include "mfc/CObList.h"
#include "mfc/CPtrArray.h"
#include "mfc/CPtrList.h"
#include "mfc/CStringArray.h"
#include "mfc/CStringList.h"
#include "mfc/CTypedPtrArray.h"
#include "mfc/CTypedPtrList.h"

namespace {

// Copies the list from head to tail. GetNext returns the element at pos and then moves pos on, so
// the loop header needs no step of its own.
template <class LIST>
std::vector<std::string> texts(const LIST& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) out.push_back(list.GetNext(pos).str());
    return out;
}

// The exception arrives as a pointer, so the handler has to release it with Delete. An exception
// of another type passes through and fails the calling test.
template <class F>
bool throwsInvalidArg(F f) {
    try {
        f();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}

}  // namespace

TEST(Lists, PositionsWalkInsertAndRemove) {
    CStringList list;
    list.AddTail("TREE_ALLSAMPLE");
    list.AddTail("TREE_ABS");
    const POSITION first = list.AddHead("TREE_ALLTARGET");
    list.InsertAfter(first, "Red");
    EXPECT_EQ(texts(list), (std::vector<std::string>{"TREE_ALLTARGET", "Red", "TREE_ALLSAMPLE", "TREE_ABS"}));

    POSITION red = list.Find("Red");
    ASSERT_NE(red, nullptr);
    // The search begins after the given position, so the element at red itself is not found again.
    EXPECT_EQ(list.Find("Red", red), nullptr);
    list.InsertBefore(red, "Blue");
    // After this, red must not be used. The list is TREE_ALLTARGET, Blue, TREE_ALLSAMPLE,
    // TREE_ABS, so index 4 is one past the end.
    list.RemoveAt(red);
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), "Blue");
    EXPECT_EQ(list.FindIndex(4), nullptr);
    EXPECT_EQ(list.RemoveHead(), "TREE_ALLTARGET");
    EXPECT_EQ(list.RemoveTail(), "TREE_ABS");
    EXPECT_EQ(list.GetCount(), 2);

    POSITION pos = list.GetTailPosition();
    EXPECT_EQ(list.GetPrev(pos), "TREE_ALLSAMPLE");
    EXPECT_EQ(list.GetPrev(pos), "Blue");
    // Stepping back from the head leaves a null position.
    EXPECT_EQ(pos, nullptr);

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(throwsInvalidArg([&] { list.GetHead(); }));
    EXPECT_TRUE(throwsInvalidArg([&] { list.RemoveTail(); }));
    POSITION none = nullptr;
    EXPECT_TRUE(throwsInvalidArg([&] { list.GetNext(none); }));
}

TEST(Lists, TypedPointerLists) {
    struct CDrawObj : CObject {
        int m_id = 0;
    };
    CDrawObj a, b;
    a.m_id = 1;
    b.m_id = 2;
    CTypedPtrList<CObList, CDrawObj*> sheet;
    sheet.AddTail(&a);
    sheet.AddHead(&b);
    POSITION pos = sheet.GetHeadPosition();
    EXPECT_EQ(sheet.GetNext(pos)->m_id, 2);
    EXPECT_EQ(sheet.GetNext(pos)->m_id, 1);
    EXPECT_NE(sheet.Find(&a), nullptr);

    CTypedPtrList<CPtrList, int*> ints;
    int value = 5;
    ints.AddTail(&value);
    EXPECT_EQ(*ints.GetHead(), 5);
}

TEST(Arrays, GrowAndRefuseIndexesOutside) {
    CDWordArray rows;
    rows.Add(3);
    rows.Add(5);
    rows.InsertAt(1, 4);
    // The array holds 3, 4, 5 here. Writing index 4 grows it to five elements and fills index 3
    // with 0.
    rows.SetAtGrow(4, 9);
    EXPECT_EQ(rows.GetSize(), 5);
    const DWORD expected[] = {3, 4, 5, 0, 9};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i], expected[i]);
    // Removes two elements from index 1, the 4 and the 5, leaving 3, 0, 9.
    rows.RemoveAt(1, 2);
    EXPECT_EQ(rows.GetUpperBound(), 2);
    EXPECT_TRUE(throwsInvalidArg([&] { rows.GetAt(3); }));
    EXPECT_TRUE(throwsInvalidArg([&] { rows[-1] = 1; }));
    // Index 2 is valid, but two elements from there would reach index 3, so the count is checked
    // as well.
    EXPECT_TRUE(throwsInvalidArg([&] { rows.RemoveAt(2, 2); }));

    CStringArray names;
    names.Add("Normal.ctp");
    // Adds an empty second element, which the next line may then assign through operator[].
    names.SetSize(2);
    names[1] = "Cont.ctp";
    CStringArray copy;
    copy.Copy(names);
    // Append returns the index of the first element it added, here the old size 2, so "Cont.ctp"
    // follows at 3.
    EXPECT_EQ(copy.Append(names), 2);
    EXPECT_EQ(copy.GetAt(3), "Cont.ctp");

    struct Record {
        int number;
    };
    Record r{7};
    CTypedPtrArray<CPtrArray, Record*> records;
    records.Add(&r);
    EXPECT_EQ(records[0]->number, 7);
}

TEST(Maps, LookupAndRemove) {
    CMapStringToPtr signatures;
    // The bucket count is set while the map is still empty.
    signatures.InitHashTable(17);
    int light = 1, object = 2;
    signatures.SetAt("LIGH01200TXT", &light);
    // On a key not yet present, operator[] creates the entry and returns a reference to its value.
    signatures["OBJECTCOLBIN"] = &object;
    void* found = nullptr;
    EXPECT_TRUE(signatures.Lookup("OBJECTCOLBIN", found));
    EXPECT_EQ(found, &object);
    EXPECT_FALSE(signatures.Lookup("objectcolbin", found));  // exact, case-sensitive
    EXPECT_TRUE(signatures.RemoveKey("LIGH01200TXT"));
    EXPECT_FALSE(signatures.RemoveKey("LIGH01200TXT"));
    EXPECT_EQ(signatures.GetCount(), 1);

    CMap<int, int, double, double> values;
    values[-11101] = 1.5;
    values[1000] = 2.5;
    double v = 0;
    EXPECT_TRUE(values.Lookup(-11101, v));
    EXPECT_EQ(v, 1.5);
    EXPECT_FALSE(values.Lookup(0, v));
}

// A walk visits bucket 0 to 16 in turn, the latest entry first within a bucket.
TEST(Maps, WalkFollowsTheOriginalHashOrder) {
    CMapStringToPtr map;
    // "a" and "r" share bucket 12, "b" and "Red" bucket 13; in both pairs the later key comes out
    // first.
    for (const char* key : {"a", "b", "r", "c", "TREE_ABS", "Red"}) map.SetAt(key, nullptr);
    std::vector<std::string> order;
    CString key;
    void* value = nullptr;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        map.GetNextAssoc(pos, key, value);
        order.push_back(key.str());
    }
    // Python: h = 0; for c in key: h = (h * 33 + c) % 2**32; bucket = h % 17
    // gives "a" 12, "b" 13, "r" 12, "c" 14, "TREE_ABS" 11, "Red" 13.
    EXPECT_EQ(order, (std::vector<std::string>{"TREE_ABS", "r", "a", "Red", "b", "c"}));
}
