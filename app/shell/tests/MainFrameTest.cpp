// The main frame's bars and profile values: the status window's place at the first start and after
// closing, the shortcut texts written once, a minimised window restored normal, and the connect button
// that follows the connection.

#include <string>

#include "CBaseData.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "CDrawObjToolBar.h"
#include "CTreeListDlg.h"
#include "grid/SECToolBarManager.h"
#include "mfc/CCmdUI.h"

namespace {

using document_test::DocumentTest;

// Runs a main frame against the test profile and reads back its bars, its profile values and the
// state of its commands. Some tests act on the fixture's main frame by direct calls or window
// messages and then check the bars, the group box and the current list. Others write profile
// values first, make a further frame with NextStart and check what that frame took from them. Such
// a frame lives beside the fixture's own and shares its profile, so each test ends it before it
// makes another or returns. Where stored values are the point, the frame is ended through Close
// and the profile is read afterwards.
class MainFrameTest : public DocumentTest {
protected:
    // Another main window on the same profile, as the next start of the program makes it.
    CMainFrame* NextStart() {
        // The frame is made with new and no test deletes it: it ends through WM_CLOSE or
        // DestroyWindow. A failed load returns null, which each caller asserts against before
        // using the frame.
        auto* frame = new CMainFrame;
        if (!frame->LoadFrame(0)) return nullptr;
        frame->ShowWindow(SW_SHOW);
        return frame;
    }
    // SendMessage returns only after the message is handled, so a test can read the stored values
    // right after this call.
    static void Close(CMainFrame* frame) { frame->SendMessage(WM_CLOSE); }
    // The value's name is the command number in decimal, so command 57600 is read from the value
    // "57600". A missing value comes back as "---", which sets it apart from a stored text.
    CString Shortcut(UINT command) {
        CString name;
        name.Format("%u", command);
        return app->GetProfileString("MyShortCut", name, "---");
    }
    // The default of -99 lies outside the values the tests expect, so a value that was never
    // written cannot pass for a stored 0 or 1.
    int Value(const char* name) { return static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, name, -99)); }
};

TEST_F(MainFrameTest, TheFirstStartDocksTheStatusWindowLeftAndWritesTheShortcutDefaults) {
    EXPECT_EQ(main->GetRestoredShowCommand(), 0) << "no placement was saved";
    const CDockingWnd& status = main->GetStatusWindow();
    EXPECT_EQ(status.GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
    EXPECT_EQ(status.GetDockHeight(), 220);
    EXPECT_FLOAT_EQ(status.GetDockWidthFraction(), 1.0F);
    EXPECT_TRUE(main->IsStatusWindowVisible());

    struct Case {
        UINT command;
        const char* key;
    };
    const Case defaults[] = {{57600, "Ctrl+N"}, {57601, "Ctrl+O"}, {57603, "Ctrl+S"}, {57607, "Ctrl+P"},
                             {57635, "Ctrl+X"}, {57634, "Ctrl+C"}, {57637, "Ctrl+V"}, {10304, "F2"},
                             {10305, "F3"},     {10306, "F4"},     {10301, "F5"},     {10302, "Shift+F5"}};
    for (const Case& c : defaults) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Shortcut(c.command), c.key);
    }
    EXPECT_EQ(Shortcut(57604), "---") << "Save As has no default";

    // The operator's own text survives the next start.
    app->WriteProfileString("MyShortCut", "57600", "Ctrl+Shift+N");
    // The text for 57600 is changed before this frame loads, while 57601 is left as the first
    // start wrote it. If defaults were written at each start, "Ctrl+N" would be back here and the
    // next check would fail.
    CMainFrame* next = NextStart();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Shortcut(57600), "Ctrl+Shift+N");
    EXPECT_EQ(Shortcut(57601), "Ctrl+O");
    next->DestroyWindow();
}

// Where a child of the frame lies in the frame's client area.
CRect PlaceIn(const CWnd& frame, HWND child) {
    CRect place;
    ::GetWindowRect(child, &place);
    // GetWindowRect answers in screen coordinates whoever the child's parent is. Bringing them all
    // into the frame's client area lets bars be compared with each other and with the client
    // rectangle.
    frame.ScreenToClient(&place);
    return place;
}

TEST_F(MainFrameTest, TheBarsLieAlongTheEdgesAndTheDocumentsAreaBetweenThem) {
    CRect client;
    main->GetClientRect(&client);
    // The bars need room to lie apart: in a very low frame the comparisons of edges below would
    // say little about the layout.
    ASSERT_GT(client.Height(), 200);
    // The main toolbar is defined before the frame docks anything; with no saved place it lies along the top.
    SECCustomToolBar* toolBar = main->m_pControlBarManager->GetToolBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(toolBar, nullptr);
    const CRect top = PlaceIn(*main, toolBar->m_hWnd);
    EXPECT_EQ(top, CRect(0, 0, client.right, SECToolBarManager::kToolBarHeight));
    const CRect status = PlaceIn(*main, main->GetStatusBar().m_hWnd);
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(status.Width(), client.Width());
    const CRect documents = PlaceIn(*main, main->m_hWndMDIClient);
    // A rectangle's bottom is the first row outside it, so neighbours that touch share one number:
    // a bar from 0 to 30 fills rows 0 to 29 and the next area starts at 30.
    EXPECT_EQ(documents.top, top.bottom);
    EXPECT_EQ(documents.bottom, status.top);
    // The object toolbar, never docked, lies along the bottom above the status bar while it shows.
    main->ShowDrawObjToolBar(true);
    const CRect tools = PlaceIn(*main, main->GetDrawObjToolBar().m_hWnd);
    EXPECT_EQ(tools.bottom, status.top);
    EXPECT_EQ(tools.Width(), client.Width());
    EXPECT_GT(tools.Height(), 0);
    // The height of the object toolbar is taken from the documents area, whose bottom edge moves
    // up to the toolbar's top. Hiding the toolbar must give that space back, as the last check
    // shows.
    EXPECT_EQ(PlaceIn(*main, main->m_hWndMDIClient).bottom, tools.top);
    main->ShowDrawObjToolBar(false);
    EXPECT_EQ(PlaceIn(*main, main->m_hWndMDIClient).bottom, status.top);
}

TEST_F(MainFrameTest, TheObjectToolbarStartsHiddenWithItsToolsAndShowsInEditMode) {
    const CDrawObjToolBar& tools = main->GetDrawObjToolBar();
    ASSERT_NE(tools.m_hWnd, nullptr);
    EXPECT_FALSE(tools.IsWindowVisible());
    // The ids below are read by position, so at least three buttons must be there first.
    ASSERT_GE(tools.GetButtonCount(), 3);
    EXPECT_EQ(tools.GetItemID(0), 51000u);
    EXPECT_EQ(tools.GetItemID(1), 51001u);
    EXPECT_EQ(tools.GetItemID(2), 51002u);
    EXPECT_EQ(tools.GetButtonCount(), 3 + tools.GetEntryCount()) << "one button per listed component with a picture";

    main->ShowDrawObjToolBar(true);
    EXPECT_TRUE(tools.IsWindowVisible());
    main->ShowDrawObjToolBar(false);
    EXPECT_FALSE(tools.IsWindowVisible());
}

TEST_F(MainFrameTest, TheStatusWindowsPlaceIsStoredOnCloseAndRestored) {
    CMainFrame* first = NextStart();
    ASSERT_NE(first, nullptr);
    // Side, width and height all differ from the first start's left, 1.0 and 220. A second frame
    // that fell back to the defaults would therefore fail each of the checks on it.
    ASSERT_TRUE(first->DockControlBarEx(&first->GetStatusWindow(), AFX_IDW_DOCKBAR_RIGHT, 0, 1, 0.5F, 180));
    Close(first);
    EXPECT_EQ(Value("StatusWindowVisible"), 1);
    EXPECT_EQ(Value("StatusWindowDockWidth"), 5000) << "the share of the row times 10000";
    EXPECT_EQ(Value("StatusWindowDockBarId"), static_cast<int>(AFX_IDW_DOCKBAR_RIGHT));
    EXPECT_EQ(Value("StatusWindowDockHeight"), 180);

    CMainFrame* second = NextStart();
    ASSERT_NE(second, nullptr);
    const CDockingWnd& status = second->GetStatusWindow();
    EXPECT_EQ(status.GetDockBarId(), AFX_IDW_DOCKBAR_RIGHT);
    // The stored 5000 is divided by 10000 again on the way back, which gives the 0.5 the first
    // frame was docked with.
    EXPECT_FLOAT_EQ(status.GetDockWidthFraction(), 0.5F);
    EXPECT_EQ(status.GetDockHeight(), 180);
    EXPECT_TRUE(second->IsStatusWindowVisible());

    // Hidden when closed: docked again where it was never saved, and hidden.
    second->ShowStatusWindow(false);
    Close(second);
    EXPECT_EQ(Value("StatusWindowVisible"), 0);
    CMainFrame* third = NextStart();
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->IsStatusWindowVisible());
    // The second frame had the window docked on the right, so the left side here shows that this
    // place is not carried over once the window was hidden at closing.
    EXPECT_EQ(third->GetStatusWindow().GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
    third->DestroyWindow();
}

TEST_F(MainFrameTest, AMinimisedWindowIsRestoredNormal) {
    struct Case {
        int stored;
        int restored;
    };
    // As show commands, 2 is minimised, 1 normal and 3 maximised. Only the minimised state is
    // changed, from 2 to 1; the other two come back as stored.
    for (const Case c : {Case{2, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.stored);
        // Both values must be in the profile before NextStart, because the frame takes up its
        // placement while it starts. With no placement saved the show command is 0, as the first
        // test checks.
        app->WriteProfileInt(CLumetraApp::kSection, "MainFrameXPOS", 10);
        app->WriteProfileInt(CLumetraApp::kSection, "MainFrameState", c.stored);
        CMainFrame* frame = NextStart();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetRestoredShowCommand(), c.restored);
        frame->DestroyWindow();
    }
}

TEST_F(MainFrameTest, ConnectingPutsDisconnectInTheConnectButtonsPlace) {
    SECCustomToolBar* bar = main->m_pControlBarManager->GetToolBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    const int place = bar->CommandToIndex(CMainFrame::kConnectCommand);
    // Positions count from 0 and the separator takes one too: New 0, Open 1, Save 2, separator 3,
    // so the connect button is at 4.
    ASSERT_EQ(place, 4) << "after New, Open, Save and a separator";
    const int count = bar->GetBtnCount();
    // The flag is set by hand, with no instrument involved; UpdateConnectButton then brings the
    // toolbar into line with it.
    app->m_bConnected = true;
    main->UpdateConnectButton();
    EXPECT_EQ(bar->GetItemID(place), CMainFrame::kDisconnectCommand);
    EXPECT_EQ(bar->CommandToIndex(CMainFrame::kConnectCommand), -1);
    // An unchanged count proves an exchange: a disconnect button put in beside the old one would
    // make it one more.
    EXPECT_EQ(bar->GetBtnCount(), count);
    app->m_bConnected = false;
    main->UpdateConnectButton();
    EXPECT_EQ(bar->GetItemID(place), CMainFrame::kConnectCommand);
}

}  // namespace

namespace {

TEST_F(MainFrameTest, TheGroupComboListsTheListsAndTurnsAPickBackIntoAKey) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CListManager& lists = doc->GetListManager();
    lists.CreateList("Series A");
    lists.SetCurrentList("Series A", 2);
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, "a1");
    // The list without a target is made current again, so that the box filled next has its first
    // entry to select.
    lists.SetCurrentList(CListManager::kNoList, 1);
    main->FillGroupCombo();
    // The fixed lists stand at the two ends and the document's own groups between them, so the
    // position of the last entry grows with the number of groups.
    const std::vector<CString> expected = {text(11304), "Series A", text(11302)};
    EXPECT_EQ(main->GetGroupComboEntries(), expected);
    EXPECT_EQ(main->GetGroupComboSelection(), 0) << "the list without a target is current";

    main->SelectGroupComboEntry(1);
    CString key;
    int index = 0;
    doc->GetCurrentListKey(key, index);
    EXPECT_EQ(key, "Series A");
    main->SelectGroupComboEntry(2);
    doc->GetCurrentListKey(key, index);
    EXPECT_EQ(key, CListManager::kAllTargets);
    main->FillGroupCombo();
    EXPECT_EQ(main->GetGroupComboSelection(), 2) << "all targets: the last entry";
    main->SelectGroupComboEntry(0);
    doc->GetCurrentListKey(key, index);
    EXPECT_EQ(key, CListManager::kNoList);

    struct Case {
        CString text;
        const char* key;
    };
    // GroupComboKey works from the text alone: a fixed list's text becomes that list's key,
    // leading blanks are dropped, and other text is its own key. The text 11301 is turned into a
    // key although the box filled above does not offer it.
    const Case cases[] = {
        {text(11304), CListManager::kNoList},  {text(11302), CListManager::kAllTargets},
        {text(11301), CListManager::kAllSamples}, {"  Below a target", "Below a target"},
        {"Series A", "Series A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CMainFrame::GroupComboKey(c.text), c.key);
    }
}

// A document may hold groups named like the texts the box shows for fixed lists: each entry picked is the
// list it was filled with, never the fixed list of the same text.
TEST_F(MainFrameTest, AGroupComboEntryNamedLikeAFixedListPicksTheGroup) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CListManager& lists = doc->GetListManager();
    const CString noTarget = text(11304);
    const CString allTargets = text(11302);
    list_test::AddToList(lists, &doc->GetSerializeData(), noTarget, {"n1"});
    list_test::AddToList(lists, &doc->GetSerializeData(), allTargets, {"t1", "t2"});
    lists.SetCurrentList(CListManager::kNoList, 1);
    main->FillGroupCombo();
    // Each text appears twice, once for the fixed list and once for the group, so text alone
    // cannot tell them apart. The picks below go by position, which is why this order is asserted
    // first.
    const std::vector<CString> shown = {noTarget, noTarget, allTargets, allTargets};
    ASSERT_EQ(main->GetGroupComboEntries(), shown);

    struct Case {
        int entry;
        CString key;
        int count;  // entries of the list made current
    };
    // The counts tell the lists apart as well as the keys do: the groups hold one entry (n1) and
    // two (t1, t2), the fixed lists none. Entry 1 is picked first because the list behind entry 0
    // is already current, and a pick without effect would go unnoticed there.
    const Case cases[] = {
        {1, noTarget, 1}, {0, CListManager::kNoList, 0}, {2, allTargets, 2}, {3, CListManager::kAllTargets, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        main->SelectGroupComboEntry(c.entry);
        CString key;
        int index = 0;
        doc->GetCurrentListKey(key, index);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(lists.GetEntryCount(key), c.count);
    }
}

}  // namespace

namespace {

// Asks for a command's state as a menu or toolbar does, by sending an update request through the
// frame. With FALSE, a command that has no update handler is not disabled for that reason, so a
// false result comes from a handler's decision.
bool Enabled(CMainFrame* frame, UINT command) {
    CCmdUI update;
    update.m_nID = command;
    update.DoUpdate(frame, FALSE);
    return update.m_bEnabled != FALSE;
}

TEST_F(MainFrameTest, WithoutADocumentOnlyCustomisingStaysEnabled) {
    struct Case {
        UINT command;
        bool enabled;
    };
    // The one enabled command keeps the table from passing if the frame simply reported everything
    // as disabled.
    const Case cases[] = {{10409, false}, {10410, false}, {ID_FILE_PRINT, false}, {10204, false}, {10203, true}, {10501, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Enabled(main, c.command), c.enabled);
    }
    main->SendMessage(WM_COMMAND, 10409);   // nothing to move
}

TEST_F(MainFrameTest, NextAndPreviousRowMoveThroughTheGridOnShow) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CListManager& lists = doc->GetListManager();
    // Three entries are the fewest that give a first, a middle and a last row.
    for (const char* sample : {"s1", "s2", "s3"}) list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, sample);
    CTreeListDlg* panel = main->GetActiveTreeList();
    ASSERT_NE(panel, nullptr);
    // The entries went straight into the list manager, so the panel is emptied, tied to the
    // document and its grid reloaded before its mode is read.
    panel->GetTreeCtrl().DeleteAllItems();
    panel->AttachDocument(doc);
    panel->ReloadGrid();
    EXPECT_TRUE(Enabled(main, ID_FILE_PRINT));
    EXPECT_TRUE(Enabled(main, 10204));
    // Loading selects the last entry: only the previous row is there.
    ASSERT_EQ(panel->GetGridMode(), CMyGridWnd::kAtLast);
    EXPECT_FALSE(Enabled(main, 10409));
    EXPECT_TRUE(Enabled(main, 10410));

    // From the last of three rows, 10410 moves to row 2, where both directions are open, and then
    // to row 1, where only 10409 is left. The closing 10409 leads back to row 2.
    main->SendMessage(WM_COMMAND, 10410);
    EXPECT_EQ(panel->GetGridMode(), CMyGridWnd::kMiddle);
    EXPECT_TRUE(Enabled(main, 10409));
    EXPECT_TRUE(Enabled(main, 10410));
    main->SendMessage(WM_COMMAND, 10410);
    EXPECT_EQ(panel->GetGridMode(), CMyGridWnd::kAtFirst);
    EXPECT_TRUE(Enabled(main, 10409));
    EXPECT_FALSE(Enabled(main, 10410));
    main->SendMessage(WM_COMMAND, 10409);
    EXPECT_EQ(panel->GetGridMode(), CMyGridWnd::kMiddle);
}

}  // namespace

namespace {

TEST_F(MainFrameTest, AGroupComboMadeOnAToolbarIsFilledWithTheLists) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // The current list is set before the toolbar exists, and the test never calls FillGroupCombo
    // itself. Entries and selection must therefore be put in as the box is made.
    doc->GetListManager().SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
    // The operator puts the group buttons on a toolbar of their own.
    const UINT buttons[] = {10416, 10410, 10409, 10413};
    // The count of 4 must match the length of the button array.
    ASSERT_NE(main->m_pControlBarManager->DefineDefaultToolBar(10916, 10917, 4, buttons), nullptr);
    const std::vector<CWnd*> combos = main->m_pControlBarManager->GetButtonWindows(10416);
    ASSERT_EQ(combos.size(), 1u);
    CWnd* combo = combos.front();
    // The box has a control id of its own, 10420, while the toolbar finds it by its button's
    // command, 10416.
    EXPECT_EQ(combo->GetDlgCtrlID(), 10420);
    // A document without groups offers just the two fixed lists, so all targets is at position 1
    // here, not 2 as with one group.
    ASSERT_EQ(combo->SendMessage(CB_GETCOUNT), 2);
    char shown[64] = {};
    // CB_GETLBTEXT is given no buffer size, so the entry's text must fit into 63 characters and
    // the closing null.
    combo->SendMessage(CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(shown));
    EXPECT_EQ(CString(shown), text(11302));
    EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), 1) << "all targets: the last entry";
    EXPECT_EQ(combo->SendMessage(CB_GETEXTENDEDUI), TRUE);
}

}  // namespace
