// The layout view on the document's update hints and on the screen: data pushed to every object of the
// page, deleted objects taken out of the selection, move outlines and the painted page.

#include <QImage>

#include "CDrawRect.h"
#include "DocumentTestSupport.h"
#include "gdi/Pictures.h"

namespace {

using document_test::DocumentTest;

// Counts the data pushes it receives.
class CDataProbe : public CDrawRect {
public:
    explicit CDataProbe(const CRect& position) : CDrawRect(position) {}
    void SetData(CListManager::EntryList*, CListManager::EntryList*, const std::vector<int>&, int) override { ++pushes; }
    int pushes = 0;
};

class LayoutViewHintsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        view = dynamic_cast<CLumetraView*>(main->GetActiveFrame()->GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    CLumetraDoc* doc = nullptr;
    CLumetraView* view = nullptr;
};

TEST_F(LayoutViewHintsTest, DataHintReachesEveryObjectOfThePage) {
    auto* first = new CDataProbe(CRect(0, 0, 100, -100));
    auto* second = new CDataProbe(CRect(200, 0, 300, -100));
    doc->AddDrawObject(first, 0);
    doc->AddDrawObject(second, 0);
    doc->UpdateAllViews(nullptr, CLumetraView::kHintData, nullptr);
    EXPECT_EQ(first->pushes, 1);
    EXPECT_EQ(second->pushes, 1);
    DrawObjList only;
    only.AddTail(second);
    doc->UpdateAllViews(nullptr, CLumetraView::kHintData, &only);
    EXPECT_EQ(first->pushes, 1);
    // Both layout views of the document window take a given list.
    EXPECT_EQ(second->pushes, 3);
}

TEST_F(LayoutViewHintsTest, DeletionHintDropsObjectsFromTheSelectionButNotItsOwnList) {
    auto* a = new CDrawRect(CRect(0, 0, 100, -100));
    auto* b = new CDrawRect(CRect(200, 0, 300, -100));
    doc->AddDrawObject(a, 0);
    doc->AddDrawObject(b, 0);
    view->Select(a, false);
    view->Select(b, true);
    // The selection handed back as the list being deleted stays as it is while it is walked.
    doc->UpdateAllViews(nullptr, CLumetraView::kHintDeleting, &view->GetSelection());
    EXPECT_EQ(view->GetSelection().GetCount(), 2);
    DrawObjList doomed;
    doomed.AddTail(a);
    doc->UpdateAllViews(nullptr, CLumetraView::kHintDeleting, &doomed);
    ASSERT_EQ(view->GetSelection().GetCount(), 1);
    EXPECT_EQ(view->GetSelection().GetHead(), b);
}

TEST_F(LayoutViewHintsTest, MoveOutlinesMoveOrCopyTheSelection) {
    doc->GetSerializeData().SetEditMode(true);
    auto* a = new CDrawRect(CRect(0, 0, 100, -100));
    auto* b = new CDrawRect(CRect(200, 0, 300, -100));
    doc->AddDrawObject(a, 0);
    doc->AddDrawObject(b, 0);
    view->Select(a, false);
    view->Select(b, true);
    doc->SetModifiedFlag(FALSE);
    view->CreateMoveOutlines();
    EXPECT_FALSE(doc->IsModified()) << "outlines do not change the document";
    DrawObjList& outlines = doc->GetOutlineObjects();
    ASSERT_EQ(outlines.GetCount(), 2);
    EXPECT_EQ(static_cast<CDrawRect*>(outlines.GetHead())->GetShape(), CDrawRect::dottedFrame);

    // Only the first outline moves: the copy goes there and becomes the selection, b stays.
    outlines.GetHead()->SetPosition(CRect(0, -200, 100, -300));
    view->DuplicateAtOutlines();
    EXPECT_TRUE(outlines.IsEmpty());
    ASSERT_EQ(doc->GetSheetObjects(0).GetCount(), 3);
    CDrawObj* copy = doc->GetSheetObjects(0).GetTail();
    EXPECT_EQ(copy->GetPosition(), CRect(0, -200, 100, -300));
    ASSERT_EQ(view->GetSelection().GetCount(), 1);
    EXPECT_EQ(view->GetSelection().GetHead(), copy);
    EXPECT_EQ(a->GetPosition(), CRect(0, 0, 100, -100));

    view->CreateMoveOutlines();
    outlines.GetHead()->SetPosition(CRect(400, 0, 500, -100));
    view->ApplyMoveOutlines();
    EXPECT_EQ(copy->GetPosition(), CRect(400, 0, 500, -100));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(LayoutViewHintsTest, PaintedPageShowsTheBackgroundAndTheObjects) {
    doc->GetSerializeData().SetEditMode(false);
    doc->GetSerializeData().SetSheet1BackColor(RGB(0, 128, 0));
    auto* rect = new CDrawRect(CRect(0, 0, 100, -100));
    rect->SetPenOn(FALSE);
    rect->SetFillColor(RGB(255, 0, 0));
    doc->AddDrawObject(rect, 0);
    view->ScrollToPosition(CPoint(0, 0));
    const QImage image = gdi::renderWindow(view->m_hWnd);
    ASSERT_FALSE(image.isNull());
    ASSERT_GT(image.width(), 120);
    ASSERT_GT(image.height(), 120);
    // At the screen's resolution of 96 dots per inch unit (50, -50) is pixel (48, 48).
    EXPECT_EQ(image.pixel(48, 48), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(110, 110), qRgb(0, 128, 0));
}

}  // namespace
