// Rows, selection, item texts, sorting and the names of the tree.

#include <cfloat>

#include "Bank.h"
#include "ListItemIterator.h"
#include "ListManagerTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace list_manager_rows_test_file {

using namespace list_test;

namespace {

void SetValue(ItemComposite& entry, int childIndex, int code, double value) {
    for (entry.First(); !entry.IsDone(); entry.Next()) {
        if (entry.CurrentItem()->GetIndex() == childIndex) entry.CurrentItem()->GetRecord()->GetColorValues().push_back({value, code});
    }
}

}  // namespace

TEST_F(ListManagerTest, FreshManager) {
    CString key;
    int index = 0;
    manager.GetCurrentListKey(key, index);
    EXPECT_EQ(Str(key), "TREE_ABS");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(ListNames(manager), (std::vector<std::string>{"TREE_ABS 0 1"}));
    EXPECT_EQ(manager.CountSelectedItems(), 0);
    EXPECT_EQ(manager.GetCurrentTargetNo(), -1);
    EXPECT_TRUE(manager.IsDataList());
    EXPECT_FALSE(manager.IsNamedListCurrent());
}

TEST_F(ListManagerTest, RowsOfEntriesWithOneAndSeveralRecords) {
    Add(CBaseData::kSample, "Three", 3);
    Add(CBaseData::kSample, "One", 1);
    CListManager::EntryList& list = *manager.GetCurrentList();
    struct Case { int row; const char* entry; };
    const Case cases[] = {
        {1, "Three"}, {2, "Three"}, {3, "Three"},  // one row per record
        {4, "One"},
        {5, nullptr},                              // past the last row: the end of the list
        {0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        CListManager::EntryList::iterator node;
        const bool found = manager.FindNodeByRow(list, c.row, node);
        if (c.entry == nullptr) {
            EXPECT_FALSE(found);
            EXPECT_TRUE(node == list.end());
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(Str((*node)->GetFirstName()), c.entry);
        }
    }
}

TEST_F(ListManagerTest, SelectionOfEntriesWithOneAndSeveralRecords) {
    Add(CBaseData::kSample, "Two", 2);
    Add(CBaseData::kSample, "One", 1);
    ItemComposite* two = EntryNamed(manager.GetCurrentList(), "Two");
    ItemComposite* one = EntryNamed(manager.GetCurrentList(), "One");

    // Both rows of one entry select it once; the selection keeps its first row.
    EXPECT_TRUE(manager.SelectRows(false, {1, 2}));
    EXPECT_EQ(manager.GetSelection(), (std::vector<int>{1}));
    EXPECT_TRUE(two->IsFirstSelected());
    EXPECT_FALSE(one->IsFirstSelected());
    EXPECT_EQ(manager.CountSelectedItems(), 1);

    EXPECT_TRUE(manager.SelectRows(false, {2, 3, 9}));  // row 9 is no row
    EXPECT_EQ(manager.GetSelection(), (std::vector<int>{2, 3}));
    EXPECT_FALSE(manager.SelectRows(false, {2, 3}));  // the same rows again: no change
    CListManager::EntryList selected;
    manager.GetSelectedItems(selected);
    EXPECT_EQ(Names(&selected), (std::vector<std::string>{"Two", "One"}));
    EXPECT_TRUE(manager.HasSampleSelection());

    EXPECT_TRUE(manager.SelectRows(false, {}));
    EXPECT_FALSE(two->IsFirstSelected());
    EXPECT_FALSE(one->IsFirstSelected());
    EXPECT_FALSE(manager.SelectRows(false, {}));  // nothing was selected

    // Making the current key current again keeps the selection and stores the index.
    manager.SelectRows(false, {3});
    EXPECT_FALSE(manager.SetCurrentList("TREE_ABS", 4));
    EXPECT_EQ(manager.GetSelection(), (std::vector<int>{3}));
    EXPECT_TRUE(manager.SetCurrentList("TREE_ALLSAMPLE", -5));
    EXPECT_TRUE(manager.GetSelection().empty());
    EXPECT_FALSE(one->IsFirstSelected());
}

TEST_F(ListManagerTest, SelectionMarksStayWithTheEntriesThroughASortAndARenameOfTheList) {
    AddToList(manager, settings.get(), "G1", {"a", "b", "c"});
    manager.SetCurrentList("G1", 1);
    CListManager::EntryList& list = *manager.GetCurrentList();
    ItemComposite* a = EntryNamed(&list, "a");
    manager.SelectRows(false, {1});

    // A sort moves "a" to the last row: a new selection there leaves no mark on it.
    manager.SortCurrentList(1000, false, 0);
    ASSERT_EQ(Names(&list), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(a->IsFirstSelected());
    manager.SelectRows(false, {2});
    EXPECT_FALSE(a->IsFirstSelected());
    EXPECT_TRUE(EntryNamed(&list, "b")->IsFirstSelected());

    // The current list renamed stays the current one, with its selection.
    ASSERT_TRUE(manager.RenameList("G1", "Lamps"));
    CString key;
    int index = 0;
    manager.GetCurrentListKey(key, index);
    EXPECT_EQ(Str(key), "Lamps");
    EXPECT_FALSE(manager.SetCurrentList("Lamps", 1));
    EXPECT_EQ(manager.GetSelection(), (std::vector<int>{2}));
    EXPECT_TRUE(EntryNamed(manager.GetCurrentList(), "b")->IsFirstSelected());
}

TEST_F(ListManagerTest, ItemTextsOfTheLaterRowsOfAnEntry) {
    Add(CBaseData::kSample, "Three", 3);
    Add(CBaseData::kSample, "One", 1);
    const CString missing = text(11515);
    struct Case { int row; int child; bool found; const char* text; };
    const Case cases[] = {
        {1, 0, true, "B1"},
        {1, 2, true, "B3"},   // the third record of the entry
        {3, 1, true, "B2"},
        {4, 0, true, "B1"},   // beyond the number of entries, within the number of rows
        {4, 1, true, nullptr},  // no child of that index: the default text
        {5, 0, false, nullptr},
        {0, 0, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.child);
        CString value;
        EXPECT_EQ(manager.GetItemText(c.row, 2010, c.child, value), c.found);
        EXPECT_EQ(Str(value), c.text != nullptr ? c.text : Str(missing));
    }
    CString name;
    ASSERT_TRUE(manager.GetItemText(2, 1000, 0, name));
    EXPECT_EQ(Str(name), "Three");
}

TEST_F(ListManagerTest, SortOrderWithTheSentinels) {
    Add(CBaseData::kSample, "b", 2);
    Add(CBaseData::kSample, "c", 1);  // no second record
    Add(CBaseData::kSample, "a", 2);
    Add(CBaseData::kSample, "d", 2);
    CListManager::EntryList& list = *manager.GetCurrentList();
    SetValue(*EntryNamed(&list, "b"), 1, 11101, 20.0);
    SetValue(*EntryNamed(&list, "c"), 0, 11101, 99.0);
    SetValue(*EntryNamed(&list, "a"), 1, 11101, 30.0);
    SetValue(*EntryNamed(&list, "d"), 1, 11101, 10.0);

    struct Case { int item; bool ascending; int child; std::vector<std::string> order; };
    const std::vector<Case> cases = {
        {1000, true, 0, {"a", "b", "c", "d"}},
        {1000, false, 0, {"d", "c", "b", "a"}},
        {11101, true, 1, {"d", "b", "a", "c"}},   // c has no second record: last
        {11101, false, 1, {"a", "b", "d", "c"}},  // and last in this direction too
        {1006, true, 0, {"a", "b", "d", "c"}},    // no key: the order stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item * 10 + c.ascending);
        manager.SortCurrentList(c.item, c.ascending, c.child);
        EXPECT_EQ(Names(&list), c.order);
    }
    // The all-samples list keeps the order of measurement.
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"b", "c", "a", "d"}));
}

TEST_F(ListManagerTest, SortByDisplayColourAndFormulaKeepsMissingChildrenLast) {
    Add(CBaseData::kSample, "x", 2);
    Add(CBaseData::kSample, "y", 1);
    Add(CBaseData::kSample, "z", 2);
    CListManager::EntryList& list = *manager.GetCurrentList();
    SetValue(*EntryNamed(&list, "x"), 1, 42501, -5.0);
    SetValue(*EntryNamed(&list, "z"), 1, 42501, 7.0);
    SetValue(*EntryNamed(&list, "x"), 1, 12110, 300.0);
    SetValue(*EntryNamed(&list, "z"), 1, 12110, 200.0);
    manager.SortCurrentList(12110, true, 1);
    EXPECT_EQ(Names(&list), (std::vector<std::string>{"z", "x", "y"}));
    manager.SortCurrentList(12110, false, 1);
    EXPECT_EQ(Names(&list), (std::vector<std::string>{"x", "z", "y"}));
    manager.SortCurrentList(42501, false, 1);
    EXPECT_EQ(Names(&list), (std::vector<std::string>{"z", "x", "y"}));
}

TEST_F(ListManagerTest, JudgeSampleOfANumberNoSampleHas) {
    Add(CBaseData::kSample, "s");
    EXPECT_EQ(manager.JudgeSample(7), -101);
    EXPECT_EQ(manager.JudgeSample(1), 0);  // no tolerances: not judged
}

TEST_F(ListManagerTest, BankTextsFollowTheMeasurementType) {
    Add(CBaseData::kTarget, "bank", 3, 4);
    Add(CBaseData::kTarget, "plain", 1, 2);
    SetBankListSource([](int type) {
        EXPECT_EQ(type, 4);
        return std::vector<ItemMap>{{501, "Front", 0, 0}, {502, "Back", 0, 0}};
    });
    Bank bank;
    bank.Attach(&manager);
    bank.SetMeasurementType(4);
    const CListManager::EntryList* targets = manager.GetAllTargetList();
    std::vector<std::string> texts;
    ItemComposite* entry = EntryNamed(targets, "bank");
    for (entry->First(); !entry->IsDone(); entry->Next()) texts.push_back(Str(entry->CurrentItem()->GetPropertyText(2010)));
    // The third record lies beyond the two banks and keeps its text.
    EXPECT_EQ(texts, (std::vector<std::string>{"Front", "Back", "B3"}));
    ItemComposite* plain = EntryNamed(targets, "plain");
    plain->First();
    EXPECT_EQ(Str(plain->CurrentItem()->GetPropertyText(2010)), "B1");
}

TEST(ListItemIterator, WalksTheItemsInTheOrderAdded) {
    ListItemIterator items;
    items.First();
    EXPECT_TRUE(items.IsDone());
    items.AddItem(2, "2 degrees");
    items.AddItem(10, "10 degrees");
    std::vector<int> ids;
    for (items.First(); !items.IsDone();) ids.push_back(items.Next().id);
    EXPECT_EQ(ids, (std::vector<int>{2, 10}));
    EXPECT_EQ(items.Next().id, 0);  // past the end: an empty entry
    items.First();
    const ItemMap first = items.Next();
    EXPECT_EQ(Str(first.name), "2 degrees");
    EXPECT_EQ(first.data1, 0);
    items.Clear();
    items.First();
    EXPECT_TRUE(items.IsDone());
}

}  // namespace list_manager_rows_test_file
