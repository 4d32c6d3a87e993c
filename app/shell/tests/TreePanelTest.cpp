// The list panel with its grids: clicks on tree items load the grid of their list and relabel the group
// with the count the grid returned; dragging entries over the trees of one or two documents gives the
// effects of the drop rules; the splitter lays tree and grid area side by side or stacked and the caption
// follows the grid area.

#include <string>
#include <vector>

#include "CBaseData.h"
#include "CSplitterCustom.h"
#include "CTreeListDlg.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "TreeEntryItem.h"
#include "com/ui/COleDataSource.h"
#include "com/ui/OleDragSession.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "ui/GridInput.h"
#include "win32/MouseKeys.h"

namespace {

using document_test::DocumentTest;

class TreePanelTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
    }

    static CTreeListDlg& PanelOf(CLumetraDoc* document) { return CChildFrame::FrameOf(document)->GetTreeList(); }
    // Samples in a named list of the document, made the way the group commands make them.
    static void AddToList(CLumetraDoc* document, const char* list, std::vector<const char*> samples) {
        list_test::AddToList(document->GetListManager(), &document->GetSerializeData(), list, samples);
    }
    static void Rebuild(CLumetraDoc* document) {
        PanelOf(document).GetTreeCtrl().DeleteAllItems();
        PanelOf(document).AttachDocument(document);
    }
    static HTREEITEM ItemOf(CLumetraDoc* document, int entry) {
        return shell_test::treeItemOfEntry(PanelOf(document).GetTreeCtrl(), entry);
    }
    // The middle of the item's label, in the tree's client coordinates.
    static CPoint PointOf(CLumetraDoc* document, int entry) {
        CRect label;
        EXPECT_TRUE(PanelOf(document).GetTreeCtrl().GetItemRect(ItemOf(document, entry), &label, TRUE)) << entry;
        return label.CenterPoint();
    }
    // A person's click on the item's label.
    static void Click(CLumetraDoc* document, int entry) {
        const CPoint at = PointOf(document, entry);
        CTreeCtrl& tree = PanelOf(document).GetTreeCtrl();
        tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
        tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
    }
    static std::string TextOf(CLumetraDoc* document, int entry) {
        return PanelOf(document).GetTreeCtrl().GetItemText(ItemOf(document, entry)).GetString();
    }

    CLumetraDoc* doc = nullptr;
};

TEST_F(TreePanelTest, TheListOfSamplesWithoutTargetIsBuiltAndShownInTheCategoryGrid) {
    AddToList(doc, CListManager::kNoList, {"s1", "s2", "s3", "s4"});
    Rebuild(doc);
    CTreeListDlg& panel = PanelOf(doc);
    EXPECT_EQ(TextOf(doc, 1), std::string(text(11304).GetString()) + " : 4");
    EXPECT_EQ(panel.GetTreeCtrl().GetSelectedItem(), ItemOf(doc, 1));
    EXPECT_EQ(panel.GetCurrentEntry(), 1);
    EXPECT_EQ(panel.GetPreviousEntry(), -5);

    panel.ReloadGrid();
    int sheet = -1;
    ASSERT_TRUE(panel.GetGridArea().GetActiveTab(sheet));
    EXPECT_EQ(sheet, 1) << "a group shows in the category grid";
    EXPECT_EQ(panel.GetCategoryGrid().GetShownGroup(), 1);
    EXPECT_FALSE(panel.GetGridArea().AreTabsShown());
}

TEST_F(TreePanelTest, ClicksOnRootsAndOnTheCurrentGroupChangeNothing) {
    AddToList(doc, "Series A", {"a1"});
    Rebuild(doc);
    CTreeListDlg& panel = PanelOf(doc);
    Click(doc, 2);
    ASSERT_EQ(panel.GetCurrentEntry(), 2);
    ASSERT_EQ(TextOf(doc, 2), "Series A : 1");

    // A second sample the tree has not been told of: only a reload would count it.
    AddToList(doc, "Series A", {"a2"});
    for (const int root : {-7, -4, -1, 2}) {
        SCOPED_TRACE(root);
        Click(doc, root);
        EXPECT_EQ(panel.GetCurrentEntry(), 2);
        EXPECT_EQ(TextOf(doc, 2), "Series A : 1") << "not reloaded";
    }

    Click(doc, -6);
    EXPECT_EQ(panel.GetCurrentEntry(), -6);
    int sheet = -1;
    panel.GetGridArea().GetActiveTab(sheet);
    EXPECT_EQ(sheet, 0) << "all targets show in the list grid";
    Click(doc, 2);
    EXPECT_EQ(panel.GetPreviousEntry(), -6);
    EXPECT_EQ(TextOf(doc, 2), "Series A : 2") << "reloaded, relabelled with the grid's count";
}

// Keeps the commands of each pop-up menu it is shown and where it was asked for; picks nothing.
class MenuOperator : public document_test::AnswerOperator {
public:
    UINT popupMenu(const AfxPopupMenuRequest& request) override {
        std::vector<UINT> ids;
        for (const AfxPopupMenuItem& item : request.items) ids.push_back(item.id);
        menus.push_back(ids);
        points.push_back(request.point);
        return 0;
    }
    std::vector<std::vector<UINT>> menus;
    std::vector<POINT> points;
};

// A right click in the tree, pressed and let go over an item, opens the menu of the item chosen in the tree
// (not of the one under the mouse) where the mouse is: the root of the groups offers Create Group, a group
// Rename, Delete and Select Target; the other items offer none.
TEST_F(TreePanelTest, ARightClickOpensTheMenuOfTheItemChosenInTheTree) {
    AddToList(doc, "Series A", {"a1"});
    Rebuild(doc);
    MenuOperator menus;
    AfxSetOperator(&menus);
    const std::vector<UINT> kGroupRootMenu = {10413};
    const std::vector<UINT> kGroupMenu = {10414, 10415, 10501};
    struct Case {
        int chosen;
        int clicked;
        std::vector<UINT> offered;  // empty: no menu
    };
    const Case cases[] = {
        {2, 2, kGroupMenu},
        {-7, -7, kGroupRootMenu},
        {2, -6, kGroupMenu},
        {-6, -6, {}},
        {-6, 2, {}},
        {-4, -4, {}},
    };
    CTreeCtrl& tree = PanelOf(doc).GetTreeCtrl();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chosen) + " chosen, " + std::to_string(c.clicked) + " clicked");
        Click(doc, c.chosen);
        ASSERT_EQ(tree.GetSelectedItem(), ItemOf(doc, c.chosen));
        menus.menus.clear();
        menus.points.clear();
        const CPoint at = PointOf(doc, c.clicked);
        CPoint screen = at;
        tree.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
        tree.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
        if (c.offered.empty()) {
            EXPECT_TRUE(menus.menus.empty());
            continue;
        }
        ASSERT_EQ(menus.menus.size(), 1u);
        EXPECT_EQ(menus.menus[0], c.offered);
        EXPECT_EQ(menus.points[0].x, screen.x);
        EXPECT_EQ(menus.points[0].y, screen.y);
    }
    AfxSetOperator(&person);
}

TEST_F(TreePanelTest, AGroupIsRelabelledWithTheCountTheGridReturnedZeroIncluded) {
    AddToList(doc, "Series A", {"a1", "a2"});
    Rebuild(doc);
    CTreeCtrl& tree = PanelOf(doc).GetTreeCtrl();
    const std::string noTarget = text(11304).GetString();
    tree.SetItemText(ItemOf(doc, 1), (noTarget + " : 5").c_str());   // the group holds no sample
    tree.SetItemText(ItemOf(doc, 2), "Series A : 9");
    Click(doc, 2);
    EXPECT_EQ(TextOf(doc, 2), "Series A : 2");
    Click(doc, 1);
    EXPECT_EQ(TextOf(doc, 1), noTarget + " : 0");
}

// A reload after the entries' properties changed selects again what was selected, rows apart included,
// where a load selects the last entry.
TEST_F(TreePanelTest, AReloadKeepingTheSelectionSelectsTheSameRowsAgain) {
    struct Case {
        const char* what;
        std::vector<DWORD> clicks;  // entry-number cells, the later ones with Ctrl
        std::vector<std::string> selected;
    };
    const Case cases[] = {
        {"one row", {2}, {"s2"}},
        {"two rows apart", {1, 3}, {"s1", "s3"}},
        {"a row and the two after it", {1, 2, 3}, {"s1", "s2", "s3"}},
    };
    AddToList(doc, "G1", {"s1", "s2", "s3", "s4"});
    Rebuild(doc);
    Click(doc, 2);
    CTreeListDlg& panel = PanelOf(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < c.clicks.size(); ++i)
            ASSERT_TRUE(ui::clickCell(panel.GetCategoryGrid(), c.clicks[i], 0, i == 0 ? 0 : MK_CONTROL));
        CListManager::EntryList selected;
        doc->GetSelectedItems(selected);
        ASSERT_EQ(list_test::Names(&selected), c.selected);

        panel.ReloadGridKeepingSelection();
        selected.clear();
        doc->GetSelectedItems(selected);
        EXPECT_EQ(list_test::Names(&selected), c.selected);
        CRowColArray rows;
        panel.GetCategoryGrid().GetSelectedRows(rows, TRUE);
        EXPECT_EQ(rows.GetSize(), static_cast<INT_PTR>(c.selected.size()));
    }
}

class TreeDropTest : public TreePanelTest {
protected:
    void SetUp() override {
        TreePanelTest::SetUp();
        other = NewDocument();
        ASSERT_NE(other, nullptr);
        // The source: groups 2 and 3, group 2 on show with its first sample picked up.
        AddToList(doc, "G1", {"a1", "a2"});
        AddToList(doc, "G2", {"b1"});
        Rebuild(doc);
        Rebuild(other);
        Click(doc, 2);
        doc->SelectRows({1}, false);
        app->BeginDataTransfer(doc, "G1", 2);
        ASSERT_TRUE(app->HasTransferSource());
        ASSERT_EQ(app->GetDataTransfer().m_draggedEntries.size(), 1u);
    }

    // The effect a drag answers over the item with the keys held; the drag is then left.
    DROPEFFECT Hover(CLumetraDoc* document, int entry, DWORD keys) {
        CTreeCtrl& tree = PanelOf(document).GetTreeCtrl();
        CPoint at = PointOf(document, entry);
        tree.ClientToScreen(&at);
        com::OleDragSession drag(data);
        // Entering keeps the base's answer; the tree judges the drag as it moves over it.
        drag.enter(tree.m_hWnd, at, keys | MK_LBUTTON);
        const DROPEFFECT effect = drag.move(at, keys | MK_LBUTTON);
        highlighted = tree.GetDropHilightItem();
        drag.leave();
        return effect;
    }

    COleDataSource data;
    CLumetraDoc* other = nullptr;
    HTREEITEM highlighted = nullptr;
};

TEST_F(TreeDropTest, DropEffectsFollowTheSourceTheTargetAndTheKeys) {
    struct Case {
        const char* what;
        bool sameDocument;
        int target;
        DWORD keys;
        int sourcePoints;
        DROPEFFECT effect;
    };
    const Case cases[] = {
        {"group to group", true, 3, 0, 1, DROPEFFECT_MOVE},
        {"group to group with Ctrl", true, 3, MK_CONTROL, 1, DROPEFFECT_MOVE},
        {"to all targets with Ctrl", true, -6, MK_CONTROL, 1, DROPEFFECT_COPY},
        {"to all targets", true, -6, 0, 1, DROPEFFECT_MOVE},
        {"onto the selected item", true, 2, MK_CONTROL, 1, DROPEFFECT_NONE},
        {"onto the group root", true, -7, 0, 1, DROPEFFECT_NONE},
        {"onto the list root", true, -4, 0, 1, DROPEFFECT_NONE},
        {"onto the document root", true, -1, 0, 1, DROPEFFECT_NONE},
        {"from a multi-point document", true, 3, 0, 3, DROPEFFECT_NONE},
        {"another document with Ctrl", false, 1, MK_CONTROL, 1, DROPEFFECT_COPY},
        {"another document with Shift and Ctrl", false, 1, MK_SHIFT | MK_CONTROL, 1, DROPEFFECT_MOVE},
        {"another document", false, -6, 0, 1, DROPEFFECT_MOVE},
        {"another document from a multi-point one", false, 1, MK_CONTROL, 4, DROPEFFECT_NONE},
        {"onto the roots of another", false, -7, MK_CONTROL, 1, DROPEFFECT_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->SetMultiPoint(c.sourcePoints);
        CLumetraDoc* target = c.sameDocument ? doc : other;
        EXPECT_EQ(Hover(target, c.target, c.keys), c.effect);
        if (c.effect == DROPEFFECT_NONE) {
            EXPECT_EQ(highlighted, nullptr) << "a refusal removes the highlight";
        } else {
            EXPECT_EQ(highlighted, ItemOf(target, c.target));
        }
        doc->SetMultiPoint(1);
    }
}

TEST_F(TreeDropTest, ADropWithCtrlOnAnotherDocumentCopiesTheEntries) {
    CTreeCtrl& tree = PanelOf(other).GetTreeCtrl();
    CPoint at = PointOf(other, 1);
    tree.ClientToScreen(&at);
    com::OleDragSession drag(data);
    drag.enter(tree.m_hWnd, at, MK_CONTROL | MK_LBUTTON);
    ASSERT_EQ(drag.move(at, MK_CONTROL | MK_LBUTTON), DROPEFFECT_COPY);
    // The tree tells the drag source that nothing was dropped; the application did the copy.
    EXPECT_EQ(drag.drop(at, MK_CONTROL), DROPEFFECT_NONE);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
    EXPECT_EQ(list_test::Names(other->GetAllSampleList()), (std::vector<std::string>{"a1"}));
    EXPECT_EQ(list_test::Names(doc->GetAllSampleList()).size(), 3u) << "copied, not moved";
    EXPECT_FALSE(app->HasTransferSource());
}

// The person's hand dragging the rows of a group's grid: a press on the header of a selected row, moves
// to a point of the screen, and the release there.
class GridDragTest : public TreePanelTest {
protected:
    void SetUp() override {
        TreePanelTest::SetUp();
        AddToList(doc, "G1", {"a1", "a2"});
        AddToList(doc, "G2", {"b1"});
        Rebuild(doc);
        Click(doc, 2);
    }
    CGridCategoryWnd& Grid() { return PanelOf(doc).GetCategoryGrid(); }
    // The group's entries by name.
    std::vector<std::string> Group(const char* name) {
        int number = 0;
        CString target;
        CString list;
        return list_test::Names(doc->GetListManager().GetListForKey(name, number, target, list));
    }
    CPoint OnScreen(int entry) {
        CPoint at = PointOf(doc, entry);
        PanelOf(doc).GetTreeCtrl().ClientToScreen(&at);
        return at;
    }
    // The hand's way after the drag begins is on its way first; the move that begins the drag runs the
    // drag until the release.
    void DragRow(ROWCOL row, CPoint screen, UINT keys = 0) {
        CGridCategoryWnd& grid = Grid();
        RECT header{};
        ASSERT_TRUE(ui::findCell(grid, row, 0, header));
        const CPoint press((header.left + header.right) / 2, (header.top + header.bottom) / 2);
        CPoint over = screen;
        grid.ScreenToClient(&over);
        const LPARAM there = MAKELPARAM(static_cast<WORD>(over.x), static_cast<WORD>(over.y));
        grid.PostMessage(WM_MOUSEMOVE, MK_LBUTTON | keys, there);
        grid.PostMessage(WM_LBUTTONUP, keys, there);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(static_cast<WORD>(press.x), static_cast<WORD>(press.y)));
        grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | keys, MAKELPARAM(static_cast<WORD>(press.x + 20), static_cast<WORD>(press.y)));
    }
};

TEST_F(GridDragTest, RowsDraggedOntoAnotherGroupOfTheTreeMoveThere) {
    ASSERT_TRUE(ui::clickCell(Grid(), 1, 0));
    ASSERT_EQ(doc->CountSelectedItems(), 1);
    DragRow(1, OnScreen(3));
    EXPECT_EQ(Group("G1"), std::vector<std::string>{"a2"});
    EXPECT_EQ(Group("G2"), (std::vector<std::string>{"b1", "a1"}));
    EXPECT_FALSE(app->HasTransferSource());
    EXPECT_EQ(PanelOf(doc).GetTreeCtrl().GetDropHilightItem(), nullptr);
}

// After Edit Copy or Cut, a drag of the rows that ends where nothing takes them (back over the grid, or on
// the tree's root) leaves the pending copy or move as it was, the rows a Cut marked with it; Paste in
// another list then does what was asked before the drag.
TEST_F(GridDragTest, ADragEndingNowhereLeavesAPendingCopyOrCutAsItWas) {
    struct Case {
        const char* what;
        bool copy;
        int endOn;  // a tree entry, 0: back over the grid
        std::vector<std::string> sourceAfterPaste;
    };
    const Case cases[] = {
        {"copy, back over the grid", true, 0, {"a1", "a2"}},
        {"cut, on the group root", false, -7, {"a2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild(doc);
        Click(doc, 2);
        ASSERT_TRUE(ui::clickCell(Grid(), 1, 0));
        app->BeginDataTransfer(doc, "G1", 2);
        app->SetTransferIsCopy(c.copy);
        const CMyGridWnd::Marks marks = Grid().GetMarks();
        RECT cell{};
        ASSERT_TRUE(ui::findCell(Grid(), 2, 1, cell));
        CPoint grid((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        Grid().ClientToScreen(&grid);
        DragRow(1, c.endOn == 0 ? grid : OnScreen(c.endOn));
        const DataTransferInfo& pending = app->GetDataTransfer();
        EXPECT_EQ(pending.m_pSourceDocument, doc);
        EXPECT_EQ(pending.m_copyFlag, c.copy ? 1 : 0);
        EXPECT_EQ(list_test::Names(&pending.m_draggedEntries), std::vector<std::string>{"a1"});
        EXPECT_EQ(Grid().GetMarks().rows, marks.rows);
        EXPECT_EQ(Group("G1"), (std::vector<std::string>{"a1", "a2"})) << "nothing moved yet";

        // Pasted into another document's list of no target.
        CLumetraDoc* other = NewDocument();
        ASSERT_NE(other, nullptr);
        app->SetTransferTarget(&PanelOf(other).GetTreeCtrl(), CListManager::kNoList, 1, false, false);
        app->CompleteDataTransfer();
        EXPECT_EQ(Group("G1"), c.sourceAfterPaste);
        EXPECT_EQ(list_test::Names(other->GetAllSampleList()), std::vector<std::string>{"a1"});
        other->OnCloseDocument();
    }
}

class PanelLayoutTest : public TreePanelTest {
protected:
    CRect RectOf(CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        PanelOf(doc).ScreenToClient(&rect);
        return rect;
    }
    void Resize(int width, int height) { PanelOf(doc).MoveWindow(0, 0, width, height); }
};

TEST_F(PanelLayoutTest, WideLiesSideBySideHighAndSquareStack) {
    CTreeListDlg& panel = PanelOf(doc);
    struct Case {
        int width;
        int height;
        bool sideBySide;
    };
    const Case cases[] = {{400, 200, true}, {200, 400, false}, {300, 300, false}, {301, 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Resize(c.width, c.height);
        EXPECT_EQ(panel.IsSideBySide(), c.sideBySide);
        const CRect tree = RectOf(panel.GetTreeCtrl());
        const CRect grids = RectOf(panel.GetGridArea());
        if (c.sideBySide) {
            EXPECT_GE(grids.left, tree.right);
            EXPECT_EQ(grids.top, tree.top);
        } else {
            EXPECT_GE(grids.top, tree.bottom) << "the grid area under the tree";
            EXPECT_EQ(grids.left, tree.left);
            EXPECT_EQ(grids.Width(), c.width);
        }
    }
}

TEST_F(PanelLayoutTest, TheCaptionHidesBelowTwentyThreePixelsOfGridArea) {
    CTreeListDlg& panel = PanelOf(doc);
    Resize(200, 300);
    ASSERT_FALSE(panel.IsSideBySide());
    CWnd* caption = panel.GetDlgItem(CTreeListDlg::kCaptionId);
    ASSERT_NE(caption, nullptr);
    // Stacked, the second value is the tree's height; the bar takes its width below it.
    struct Case {
        int treeHeight;
        int gridHeight;
        CRect expected;
    };
    constexpr int kBar = SECLayoutNodeSplitter::kBarWidth;
    const Case cases[] = {
        {300 - kBar - 23, 23, CRect(2, 300 - 19, 200, 300)},  // over the bottom 19 pixels of the grid area
        {300 - kBar - 22, 22, CRect(2, 303, 200, 303 + 297)},  // out of the visible layout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gridHeight);
        int first = 0;
        int second = c.treeHeight;
        panel.SetLayoutFirstSize(first, second);
        int none = 0;
        int alsoNone = 0;
        panel.SetLayoutSecondSize(none, alsoNone);
        EXPECT_EQ(RectOf(panel.GetGridArea()).Height(), c.gridHeight);
        EXPECT_EQ(RectOf(*caption), c.expected);
    }
}

TEST_F(PanelLayoutTest, LoadingADocumentRestoresTheSplitterAndPlacesTheCaption) {
    CTreeListDlg& panel = PanelOf(doc);
    Resize(400, 200);
    int first = 150;
    int second = 60;
    panel.SetLayoutFirstSize(first, second);
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        CChildFrame::FrameOf(doc)->SerializeTreeListLayout(store);
    }

    CLumetraDoc* loaded = NewDocument();
    ASSERT_NE(loaded, nullptr);
    file.SeekToBegin();
    {
        CArchive load(&file, CArchive::load);
        CChildFrame::FrameOf(loaded)->SerializeTreeListLayout(load);
    }
    CTreeListDlg& again = PanelOf(loaded);
    int a = 0;
    int b = 0;
    again.GetLayoutSizes(a, b);
    EXPECT_EQ(a, 150);
    EXPECT_EQ(b, 60);
    CRect grids;
    again.GetGridArea().GetWindowRect(&grids);
    again.ScreenToClient(&grids);
    // The frame docks the panel as the header says; either way the bar stands where the value puts it.
    if (again.IsSideBySide()) {
        EXPECT_EQ(grids.left, 150 + SECLayoutNodeSplitter::kBarWidth);
    } else {
        EXPECT_EQ(grids.top, 60 + SECLayoutNodeSplitter::kBarWidth);
    }
    CRect caption;
    again.GetDlgItem(CTreeListDlg::kCaptionId)->GetWindowRect(&caption);
    again.ScreenToClient(&caption);
    EXPECT_EQ(caption.left, grids.left + 2) << "placed again after the relayout";
}

}  // namespace
