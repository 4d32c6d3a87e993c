// What views, dialogs and automation read of a document's lists: values by entry, bank and column, the
// counts, unique names, the delete rule, and drag and drop between two documents.

#include <vector>

#include "CBaseData.h"
#include "DataTransferInfo.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"

namespace {

using document_test::DocumentTest;

// The number of points has to suit the measurement type of the document: the tests pass 2 with
// type 4 and 3 with type 5.
void Add(CLumetraDoc* doc, int dataClass, const char* name, int points = 1) {
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), dataClass, name, points);
}

TEST_F(DocumentTest, ItemTextsForAutomationWithinTheBanksAndColumns) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CString value = "unchanged";
    EXPECT_FALSE(doc->GetItem(1, 0, 1, value)) << "no bank yet";

    // The type is set before the entry is added, so that the document has its banks when the two
    // records arrive.
    doc->SetMeasurementType(4);  // two banks
    Add(doc, CBaseData::kSample, "Two", 2);
    const int columns = static_cast<int>(doc->GetItemList().size());
    // The table below relies on this number: columns count from 1, so 8 is the last one and 9 is
    // the first outside.
    ASSERT_EQ(columns, 8);
    struct Case {
        int entry;
        int bank;
        int column;
        bool found;
        const char* text;
    };
    // Column 1 is the name (1000), column 2 the group text (1004); the records' groups are B1 and B2.
    const Case cases[] = {
        {1, 0, 1, true, "Two"},
        {1, 0, 2, true, "B1"},
        {1, 1, 2, true, "B2"},
        {1, 2, 2, true, nullptr},  // the bank value itself: no record, the default text
        {1, 3, 2, false, nullptr},
        {1, -1, 2, false, nullptr},
        {1, 0, 0, false, nullptr},
        {1, 0, 9, false, nullptr},
        {3, 0, 1, false, nullptr},  // beyond the rows of the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entry << "/" << c.bank << "/" << c.column);
        CString text;
        EXPECT_EQ(doc->GetItem(c.entry, c.bank, c.column, text), c.found);
        if (c.found) {
            // A null in the table stands for the default text 11515. The text is compared only
            // where a value was found. The local variable hides the fixture's function of the same
            // name, hence the this->.
            EXPECT_EQ(text, c.text != nullptr ? CString(c.text) : this->text(11515));
        }
    }

    int entries = 0;
    int items = 0;
    // The items are the columns of the item list, so one entry with two banks still gives 8 and
    // not 16.
    doc->GetListAndItemCounts(entries, items);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(items, 8);
}

TEST_F(DocumentTest, NamesAreUniqueWithinTheirClass) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    Add(doc, CBaseData::kSample, "S");
    Add(doc, CBaseData::kTarget, "T");
    // Each name is taken, but in the other class, so both calls succeed and show nothing.
    EXPECT_TRUE(doc->CheckNameUnique(CBaseData::kTarget, "S"));
    EXPECT_TRUE(doc->CheckNameUnique(CBaseData::kSample, "T"));
    EXPECT_TRUE(person.shown.empty());
    EXPECT_FALSE(doc->CheckNameUnique(CBaseData::kTarget, "T"));
    EXPECT_FALSE(doc->CheckNameUnique(CBaseData::kSample, "S"));
    // The order follows the two calls above: 11103 for the target, then 11104 for the sample.
    EXPECT_EQ(person.shown, (std::vector<UINT>{11103, 11104}));
}

TEST_F(DocumentTest, DeletingWithSeveralMeasuringPointsOnlyFromTheAllTargetsList) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    Add(doc, CBaseData::kSample, "S");
    Add(doc, CBaseData::kTarget, "T");
    EXPECT_FALSE(doc->CanDeleteData()) << "nothing selected";
    doc->SelectRows({1}, false);
    EXPECT_TRUE(doc->CanDeleteData());
    // The selection is left alone, so the answer changes from true to false through the number of
    // points only.
    doc->SetMultiPoint(4);
    EXPECT_FALSE(doc->CanDeleteData()) << "samples of a multi-point document";
    // The 4 points stay in force here. The answer turns to true again because of the list, with a
    // row selected in it.
    doc->SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
    doc->SelectRows({1}, true);
    EXPECT_TRUE(doc->CanDeleteData());
}

class DropTest : public DocumentTest {
protected:
    // Entries of the source document's current list at the rows, to the "TREE_ABS" list of another.
    DataTransferInfo Dragged(CLumetraDoc* source, const std::vector<int>& rows) {
        // The helper collects the entries by row, and the source document is set afterwards, since
        // the helper is given only the list manager.
        DataTransferInfo transfer = list_test::Transfer(source->GetListManager(), rows, CListManager::kNoList, 1, true);
        transfer.m_pSourceDocument = source;
        return transfer;
    }
    // What the application does: copy at the source, drop at the destination, discard the copies.
    bool Drop(CLumetraDoc* source, CLumetraDoc* destination, DataTransferInfo& transfer) {
        // A failed copy ends the drop before the destination is asked. After a successful copy the
        // discard below runs whether or not the drop was accepted, so a refusal leaves no extra
        // entries at the source.
        if (!source->CopyDraggedData(transfer)) return false;
        // The result is kept in a variable because the copies may go only after the destination
        // has finished with them.
        const bool dropped = destination->DropData(transfer);
        source->DiscardDragCopies(transfer);
        return dropped;
    }
    static int Samples(CLumetraDoc* doc) { return static_cast<int>(doc->GetAllSampleList()->size()); }
};

TEST_F(DropTest, AnEmptyDocumentTakesBankAndTypeFromTheDroppedEntries) {
    CLumetraDoc* source = NewDocument();
    CLumetraDoc* destination = NewDocument();
    ASSERT_NE(destination, nullptr);
    // The destination is given no type of its own. Its 3 banks and type 5 can therefore only come
    // from the drop.
    source->SetMeasurementType(5);  // three banks
    Add(source, CBaseData::kSample, "rgb", 3);
    DataTransferInfo transfer = Dragged(source, {1});

    EXPECT_TRUE(Drop(source, destination, transfer));
    int bank = 0;
    destination->GetBank(bank);
    EXPECT_EQ(bank, 3);
    EXPECT_EQ(destination->GetMeasurementType(), 5);
    EXPECT_EQ(Samples(destination), 1);
    // The source still has its sample, so a drop between documents copies and does not move.
    EXPECT_EQ(Samples(source), 1);
    EXPECT_TRUE(person.shown.empty());
}

TEST_F(DropTest, RefusedDrops) {
    struct Case {
        const char* what;
        int sourceType;
        int points;
        int destinationType;  // 0: not set
        int destinationPoints;
        UINT message;
    };
    // In the second row both the type and the bank count differ, yet only 11180 is expected, so
    // the bank count decides first. The last row leaves the destination without a type, which
    // alone would let it take one from the entries, but its 4 points still refuse the drop.
    const Case cases[] = {
        {"same banks, another type", 2, 1, 3, 1, 11181},
        {"another bank count", 5, 3, 3, 1, 11180},
        {"several measuring points", 2, 1, 2, 4, 11182},
        {"several measuring points, type taken", 2, 1, 0, 4, 11182},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        person.shown.clear();
        CLumetraDoc* source = NewDocument();
        CLumetraDoc* destination = NewDocument();
        ASSERT_NE(destination, nullptr);
        source->SetMeasurementType(c.sourceType);
        Add(source, CBaseData::kSample, "s", c.points);
        if (c.destinationType != 0) destination->SetMeasurementType(c.destinationType);
        destination->SetMultiPoint(c.destinationPoints);
        // Messages are cleared a second time after the documents are set up, so that only those of
        // the drop itself are compared.
        person.shown.clear();
        DataTransferInfo transfer = Dragged(source, {1});

        EXPECT_FALSE(Drop(source, destination, transfer));
        EXPECT_EQ(person.shown, std::vector<UINT>{c.message});
        EXPECT_EQ(Samples(destination), 0);
        EXPECT_EQ(Samples(source), 1) << "the copies are gone again";
        source->OnCloseDocument();
        destination->OnCloseDocument();
    }

    // A transfer built by default carries no entries and goes straight to DropData without the
    // copy step. It must be refused even by an empty document.
    CLumetraDoc* empty = NewDocument();
    DataTransferInfo nothing;
    EXPECT_FALSE(empty->DropData(nothing));
}

}  // namespace
