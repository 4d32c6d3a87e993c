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

// As MFC names a document in the main window's title: "App - Doc" while its window is restored, and only
// in the brackets the MDI client adds, "App - [Doc]", while it is maximised, however it came to be.
TEST_F(DocumentTest, AMaximisedDocumentIsNamedInBracketsOnly) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CChildFrame* frame = CChildFrame::GetActive();
    ASSERT_NE(frame, nullptr);
    const CString app = main->GetTitle();
    const CString maximised = app + " - [" + doc->GetTitle() + "]";
    const CString restored = app + " - " + doc->GetTitle();
    auto title = [&] {
        CString text;
        main->GetWindowText(text);
        return text;
    };
    EXPECT_EQ(title(), maximised) << "as it opens";
    frame->MDIRestore();
    EXPECT_EQ(title(), restored);
    frame->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_EQ(title(), maximised) << "by its caption's button";
    frame->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(title(), restored);
    frame->MDIMaximize();
    EXPECT_EQ(title(), maximised) << "by the main window's menu";
}

// Window, Tile: every document window, the maximised one restored first, shows its list panel with its
// share of the window it had maximised, and the layout below it.
TEST_F(DocumentTest, TiledDocumentWindowsShowTheirLayoutBelowTheirPanel) {
    for (int i = 0; i < 3; ++i) ASSERT_NE(NewDocument(), nullptr);
    auto share = [](CChildFrame* frame) {
        CRect client;
        frame->GetClientRect(&client);
        CRect panel;
        frame->GetTreeList().GetWindowRect(&panel);
        return static_cast<double>(panel.Height()) / client.Height();
    };
    // Each window's share while it is the maximised one.
    const std::vector<CMDIChildWnd*> windows = main->GetDocumentWindows();
    ASSERT_EQ(windows.size(), 3u);
    std::vector<double> maximisedShares;
    for (CMDIChildWnd* window : windows) {
        main->MDIActivate(window);
        ASSERT_TRUE(window->IsZoomed());
        maximisedShares.push_back(share(dynamic_cast<CChildFrame*>(window)));
    }
    main->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WINDOW_TILE_HORZ, 0), 0);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        auto* frame = dynamic_cast<CChildFrame*>(windows[i]);
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->IsZoomed());
        CRect client;
        frame->GetClientRect(&client);
        // Each of three rows takes a third of the documents' area less its frame.
        EXPECT_LT(client.Height() * 2, static_cast<int>(main->GetDockClientRect().Height()));
        // A pixel either way of the maximised share, from rounding.
        EXPECT_NEAR(share(frame), maximisedShares[i], 1.0 / client.Height() + 1e-9);
        CRect layout;
        frame->GetTabWnd().GetWindowRect(&layout);
        EXPECT_GT(layout.Height(), client.Height() / 2) << "the layout shows below the panel";
    }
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
