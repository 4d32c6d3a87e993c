// The document window: a maximised child frame that is the active one while its document is made, with
// the document's two layout sheets on two tabs and the list panel it shows and hides; and the hit test of
// the layout's drawing objects.

#include "CDrawObj.h"
#include "DocumentTestSupport.h"

namespace {

using document_test::DocumentTest;

// Sees which frame is active while the document is made.
class CProbeDoc : public CLumetraDoc {
    DECLARE_DYNCREATE(CProbeDoc)
public:
    BOOL OnNewDocument() override {
        activeWhileMade = CChildFrame::GetActive();
        return CLumetraDoc::OnNewDocument();
    }
    static inline CChildFrame* activeWhileMade = nullptr;
};
IMPLEMENT_DYNCREATE(CProbeDoc, CLumetraDoc)

TEST_F(DocumentTest, NewFrameIsMaximisedAndActiveWhileItsDocumentIsMade) {
    CLumetraDoc* first = NewDocument();
    ASSERT_NE(first, nullptr);
    auto* probe = new CMultiDocTemplate(document_test::kDocumentTemplate, RUNTIME_CLASS(CProbeDoc),
                                        RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CLumetraView));
    app->AddDocTemplate(probe);
    CDocument* second = probe->OpenDocumentFile(nullptr);
    ASSERT_NE(second, nullptr);
    CChildFrame* frame = CChildFrame::GetActive();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(CProbeDoc::activeWhileMade, frame) << "not the first document's frame";
    EXPECT_EQ(frame->GetActiveDocument(), second);
    EXPECT_NE(frame->GetStyle() & WS_MAXIMIZE, 0u);
}

TEST_F(DocumentTest, ANewFramesListPanelIsTitledWithItsDocument) {
    auto* frames = new CMultiDocTemplate(document_test::kDocumentTemplate, RUNTIME_CLASS(CLumetraDoc),
                                         RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CLumetraView));
    app->AddDocTemplate(frames);
    CDocument* doc = frames->CreateNewDocument();
    ASSERT_NE(doc, nullptr);
    doc->SetTitle("Probe");

    auto* frame = dynamic_cast<CChildFrame*>(frames->CreateNewFrame(doc, nullptr));

    ASSERT_NE(frame, nullptr);
    CTreeListDlg& panel = frame->GetTreeList();
    EXPECT_EQ(panel.GetTitleText(), "Probe");
    CString shown;
    panel.GetDlgItemText(CTreeListDlg::kCaptionId, shown);
    EXPECT_EQ(shown, "Probe");
    frames->InitialUpdateFrame(frame, doc);
}

TEST_F(DocumentTest, TheTabsShowBothSheetsOfOneDocument) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CChildFrame* frame = CChildFrame::GetActive();
    ASSERT_NE(frame, nullptr);
    SECTabWnd& tabs = frame->GetTabWnd();
    ASSERT_EQ(tabs.GetTabCount(), 2);
    EXPECT_EQ(tabs.GetTabLabel(0), text(11520));
    EXPECT_EQ(tabs.GetTabLabel(1), text(11521));
    for (int sheet : {0, 1}) {
        SCOPED_TRACE(sheet);
        CLumetraView* view = frame->GetSheetView(sheet);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetPageIndex(), sheet);
        EXPECT_EQ(view->GetDocument(), doc);
    }
    // The first tab is on show and its view is the active one; the second tab brings its own.
    EXPECT_EQ(frame->GetActiveView(), frame->GetSheetView(0));
    EXPECT_TRUE(frame->GetSheetView(0)->IsActive());
    tabs.ActivateTab(1);
    EXPECT_EQ(frame->GetActiveView(), frame->GetSheetView(1));
    EXPECT_TRUE(frame->GetSheetView(1)->IsActive());
    EXPECT_FALSE(frame->GetSheetView(0)->IsActive());
    EXPECT_FALSE(frame->GetSheetView(0)->IsWindowVisible());
}

TEST_F(DocumentTest, ListPanelIsShownAndHidden) {
    ASSERT_NE(NewDocument(), nullptr);
    CChildFrame* frame = CChildFrame::GetActive();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsTreeListVisible());
    frame->ShowTreeList(false);
    EXPECT_FALSE(frame->IsTreeListVisible());
    frame->ShowTreeList(true);
    EXPECT_TRUE(frame->IsTreeListVisible());
}

TEST(DrawObj, MeetsARectangleWithItsNormalisedPosition) {
    struct Case {
        CRect position;
        CRect rect;
        bool meets;
    };
    const Case cases[] = {
        {CRect(10, 10, 20, 20), CRect(15, 15, 16, 16), true},
        {CRect(20, 20, 10, 10), CRect(15, 15, 16, 16), true},   // drawn from its bottom right
        {CRect(10, 10, 20, 20), CRect(20, 20, 21, 21), false},  // right and bottom edges are outside
        {CRect(10, 10, 20, 20), CRect(9, 9, 10, 10), false},
        {CRect(10, 10, 10, 20), CRect(10, 15, 11, 16), false},  // no width, no area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position.left << "," << c.position.top << " " << c.rect.left);
        CDrawObj object(c.position);
        EXPECT_EQ(object.Intersects(c.rect), c.meets);
    }
}

}  // namespace
