// Copying and moving list entries between document windows through the application's transfer record:
// where pasting is offered, what a completed or refused transfer leaves, and closing a document.

#include <string>
#include <vector>

#include "CBaseData.h"
#include "CTreeListDlg.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"

namespace {

using document_test::DocumentTest;
using list_test::Names;

// Drives the application's transfer record through two open documents. Each test gets a fresh
// source and target from SetUp, fills the source list, picks up rows in its window, then names the
// target by its tree control. From there the transfer is completed, refused or dropped because a
// document closes. The order matters: the pick-up names the source, so the copy flag and the
// target are set after it, and completion comes last.
class DataTransferTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        source = NewDocument();
        target = NewDocument();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
    }

    void Activate(CLumetraDoc* doc) { main->MDIActivate(CChildFrame::FrameOf(doc)); }
    CTreeCtrl* TreeOf(CLumetraDoc* doc) { return &CChildFrame::FrameOf(doc)->GetTreeList().GetTreeCtrl(); }
    void AddSamples(CLumetraDoc* doc, const std::vector<const char*>& names) {
        for (const char* name : names) list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, name);
    }
    // The rows of the all-samples list of the source, picked up in its window.
    void PickUpSamples(const std::vector<int>& rows) {
        // Rows are numbered within the list shown, so the list is made current before they are
        // selected. They count from 1: with s1 and s2 added, row 1 is s1.
        Activate(source);
        source->GetListManager().SetCurrentList(CListManager::kAllSamples, CListManager::kAllSamplesId);
        source->SelectRows(rows, false);
        app->BeginDataTransfer(source, CListManager::kAllSamples, CListManager::kAllSamplesId);
    }

    CLumetraDoc* source = nullptr;
    CLumetraDoc* target = nullptr;
};

TEST_F(DataTransferTest, PastingIsOfferedByTheEntriesOfSourceAndTarget) {
    EXPECT_FALSE(app->CanPasteData()) << "nothing picked up";
    struct Case {
        const char* what;
        bool sameDocument;
        int sourceEntry;
        int targetEntry;
        int targetPoints;
        bool offered;
    };
    // A group is taken by all targets, in its own document or another, but only at one measuring
    // point. All samples go onto all samples of another document, yet not onto themselves.
    const Case cases[] = {
        {"group onto group", true, 2, 3, 1, false},
        {"group onto all targets", true, 2, -6, 1, true},
        {"group onto all targets of five points", true, 2, -6, 5, false},
        {"a list onto itself", true, -5, -5, 1, false},
        {"onto the group root", true, -5, -7, 1, false},
        {"group onto all samples of another", false, 2, -5, 1, false},
        {"group onto all targets of another", false, 2, -6, 1, true},
        {"all samples onto all samples of another", false, -5, -5, 1, true},
        {"onto another of five points", false, -5, -6, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Activate(source);
        app->BeginDataTransfer(source, "G", c.sourceEntry);
        CLumetraDoc* pasted = c.sameDocument ? source : target;
        Activate(pasted);
        pasted->GetListManager().SetCurrentList("G", c.targetEntry);
        pasted->SetMultiPoint(c.targetPoints);
        EXPECT_EQ(app->CanPasteData(), c.offered);
        // The documents are shared by all rows. The third row leaves 5 points on the source, and
        // the fourth begins its transfer from that document before setting its own count.
        pasted->SetMultiPoint(1);
    }
}

TEST_F(DataTransferTest, CompletedTransfersBetweenDocuments) {
    struct Case {
        bool copy;
        std::vector<std::string> sourceAfter;
    };
    // Only s1 is picked up, so a copy keeps both names in the source and a move leaves s2.
    const Case cases[] = {{true, {"s1", "s2"}}, {false, {"s2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy ? "copy" : "move");
        AddSamples(source, {"s1", "s2"});
        PickUpSamples({1});
        app->SetTransferIsCopy(c.copy);
        EXPECT_TRUE(app->IsSourceDocumentTree(TreeOf(source)));
        EXPECT_FALSE(app->IsSourceDocumentTree(TreeOf(target)));
        app->SetTransferTarget(TreeOf(target), CListManager::kNoList, 1, false, false);
        // Only the tree control was handed over; the record must have found the document that owns
        // it.
        EXPECT_EQ(app->GetDataTransfer().m_pDestinationDocument, target);
        EXPECT_EQ(app->GetDataTransfer().m_copyFlag, c.copy ? 1 : 0) << "kept without its flag";

        app->CompleteDataTransfer();
        EXPECT_EQ(Names(source->GetAllSampleList()), c.sourceAfter);
        EXPECT_EQ(Names(target->GetAllSampleList()), (std::vector<std::string>{"s1"}));
        EXPECT_FALSE(app->HasTransferSource());
        EXPECT_EQ(main->MDIGetActive(), CChildFrame::FrameOf(target)) << "the target window comes to the front";
        // Both lists must be empty again for the next round. Otherwise the move would find the
        // copied s1 already in the target and the names of the first round still in the source.
        source->OnCloseDocument();
        target->OnCloseDocument();
        source = NewDocument();
        target = NewDocument();
    }
}

TEST_F(DataTransferTest, ARefusedDropLeavesBothDocumentsAsTheyWere) {
    AddSamples(source, {"s1", "s2"});
    target->SetMultiPoint(4);
    PickUpSamples({1, 2});
    app->SetTransferIsCopy(false);
    app->SetTransferTarget(TreeOf(target), CListManager::kNoList, 1, false, false);
    // Forgets earlier messages, so the comparison below sees only what completing the transfer
    // shows.
    person.shown.clear();

    app->CompleteDataTransfer();
    EXPECT_EQ(person.shown, std::vector<UINT>{11182}) << "the target has several measuring points";
    // The transfer was a move, so a refusal must also not take the picked-up rows out of the
    // source.
    EXPECT_EQ(Names(source->GetAllSampleList()), (std::vector<std::string>{"s1", "s2"}));
    // Checks the records besides the names: a copy left behind would add a number after 1 and 2.
    EXPECT_EQ(list_test::RecordNumbers(source->GetListManager(), CBaseData::kSample), (std::vector<int>{1, 2}))
        << "the temporary copies are gone";
    EXPECT_TRUE(target->GetAllSampleList()->empty());
    EXPECT_FALSE(app->HasTransferSource());
}

TEST_F(DataTransferTest, ClosingADocumentOfThePendingTransferClearsIt) {
    CLumetraDoc* bystander = NewDocument();
    ASSERT_NE(bystander, nullptr);
    AddSamples(source, {"s1"});
    PickUpSamples({1});
    app->SetTransferTarget(TreeOf(target), CListManager::kNoList, 1, false, false);
    bystander->OnCloseDocument();
    EXPECT_TRUE(app->HasTransferSource()) << "another document closed";

    source->OnCloseDocument();
    EXPECT_FALSE(app->HasTransferSource());
    EXPECT_EQ(app->GetDataTransfer().m_pDestinationDocument, nullptr);

    // The first source is closed, so a new one takes its place for the other half: closing the
    // target, which is still open and unchanged.
    source = NewDocument();
    AddSamples(source, {"s1"});
    PickUpSamples({1});
    app->SetTransferTarget(TreeOf(target), CListManager::kNoList, 1, false, false);
    ASSERT_TRUE(app->HasTransferSource());
    target->OnCloseDocument();
    EXPECT_FALSE(app->HasTransferSource()) << "the target closed";
}

}  // namespace
