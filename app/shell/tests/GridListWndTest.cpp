// The list grid with a document and the application around it: the context menu and its greyed editing
// commands, the selection reaching the document, the drag that starts a transfer and the marks of its rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CGridListWnd.h"
#include "DataTransferInfo.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "GridTextWidth.h"
#include "com/ui/COleDropTarget.h"
#include "ui/GridInput.h"
#include "ui/PersonInput.h"
#include "win32/VirtualKeys.h"
#include "win32/Clipboard.h"
#include "win32/GlobalMemory.h"
#include "win32/Capture.h"
#include "win32/MouseKeys.h"

namespace {

constexpr UINT kSelectionCommands[] = {57635, 57634, 57637, 10101, 10501, 10503, 10504};

// Remembers each pop-up menu it is shown and picks the command it is given.
class MenuPerson : public ui::DefaultOperator {
public:
    UINT popupMenu(const AfxPopupMenuRequest& request) override {
        shown.push_back(request);
        return pick;
    }
    std::vector<AfxPopupMenuRequest> shown;
    UINT pick = 0;
};

// A main frame that handles the editing commands, writing down those it receives; its update handlers
// leave their state as the menu has it.
class CRecordingFrame : public CMainFrame {
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (std::find(std::begin(kSelectionCommands), std::end(kSelectionCommands), nID) == std::end(kSelectionCommands))
            return CMainFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        if (nCode == CN_COMMAND && !pHandlerInfo) m_commands.push_back(nID);
        return TRUE;
    }
    std::vector<UINT> m_commands;
};

// Samples s1, s2 (two records) and s3 in the all-samples list of a new document, loaded into a list grid.
class GridListTest : public document_test::DocumentTest {
protected:
    CMainFrame* MakeMainFrame() override { return frame = new CRecordingFrame; }

    void SetUp() override {
        DocumentTest::SetUp();
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "s1");
        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "s2", 2);
        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "s3");
        doc->SetCurrentList(CListManager::kAllSamples, CListManager::kAllSamplesId);
        ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 30, 40, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1000));
        grid.AttachDocument(doc);
        grid.Reload(CGridListWnd::kSamplesEntry);
    }
    void TearDown() override {
        AfxSetOperator(&person);
        grid.DestroyWindow();
        host.DestroyWindow();
        DocumentTest::TearDown();
    }

    std::vector<std::string> selectedNames() {
        CListManager::EntryList entries;
        doc->GetSelectedItems(entries);
        return list_test::Names(&entries);
    }
    void clearBorders() {
        CGXStyle none;
        for (int side = 0; side < gxBorderCount; ++side)
            none.SetBorders(static_cast<GXBorderType>(side), CGXPen{GX_PEN_NULL, 1, 0});
        grid.SetStyleRange(CGXRange(1, 1, grid.GetRowCount(), grid.GetColCount()), none);
    }
    CGXStyle styleOf(ROWCOL row, ROWCOL col) {
        CGXStyle style;
        grid.ComposeStyleRowCol(row, col, &style);
        return style;
    }

    CRecordingFrame* frame = nullptr;
    CLumetraDoc* doc = nullptr;
    CWnd host;
    CGridListWnd grid;
};

TEST_F(GridListTest, SelectedRowsReachTheDocumentAsTheirEntries) {
    const struct {
        ROWCOL first, last;
        std::vector<std::string> names;
    } cases[] = {
        {1, 1, {"s1"}},
        // Either row of the two-record entry selects it.
        {3, 3, {"s2"}},
        {2, 4, {"s2", "s3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        grid.DeselectAll();
        grid.SelectRange(CGXRange().SetRows(c.first, c.last));
        EXPECT_EQ(selectedNames(), c.names);
    }
    grid.DeselectAll();
    EXPECT_EQ(selectedNames(), std::vector<std::string>{});
}

TEST_F(GridListTest, ContextMenuGreysTheEditingCommandsWithoutASelection) {
    MenuPerson menuPerson;
    AfxSetOperator(&menuPerson);
    grid.DeselectAll();
    ASSERT_FALSE(grid.HasSelection());
    grid.OnRightClick(1, 1, 0, CPoint(5, 6));
    Pump();
    ASSERT_EQ(menuPerson.shown.size(), 1u);
    const AfxPopupMenuRequest& request = menuPerson.shown[0];
    EXPECT_EQ(request.owner, frame->m_hWnd);
    // The click point is the grid's; the menu opens there on the screen.
    EXPECT_EQ(request.point.x, 35);
    EXPECT_EQ(request.point.y, 46);
    std::vector<UINT> ids;
    for (const AfxPopupMenuItem& item : request.items) {
        ids.push_back(item.id);
        SCOPED_TRACE(item.id);
        EXPECT_FALSE(item.enabled);
    }
    EXPECT_EQ(ids, std::vector<UINT>(std::begin(kSelectionCommands), std::end(kSelectionCommands)));
    EXPECT_TRUE(frame->m_commands.empty());
}

TEST_F(GridListTest, WithASelectionThePickedCommandGoesToTheMainFrame) {
    MenuPerson menuPerson;
    menuPerson.pick = 10504;
    AfxSetOperator(&menuPerson);
    grid.SelectRange(CGXRange().SetRows(1));
    ASSERT_TRUE(grid.HasSelection());
    grid.OnRightClick(1, 1, 0, CPoint(5, 6));
    ASSERT_EQ(menuPerson.shown.size(), 1u);
    for (const AfxPopupMenuItem& item : menuPerson.shown[0].items) {
        SCOPED_TRACE(item.id);
        EXPECT_TRUE(item.enabled);
    }
    Pump();
    EXPECT_EQ(frame->m_commands, std::vector<UINT>{10504});
}

// A window beside the grid that refuses every drop and notes what the application's transfer held while a
// drag passed over it.
class RefusingWindow : public COleDropTarget {
public:
    RefusingWindow() {
        EXPECT_TRUE(window.CreateEx(0, nullptr, "Elsewhere", WS_POPUP | WS_VISIBLE, 700, 40, 100, 100, nullptr, nullptr));
        EXPECT_TRUE(Register(&window));
    }
    ~RefusingWindow() override {
        Revoke();
        window.DestroyWindow();
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override {
        GetLumetraApp()->GetDragInfo(seen);
        return DROPEFFECT_NONE;
    }
    CWnd window;
    DataTransferInfo seen;
};

// A person's press on the header of a selected row and a move away drags the document's selected entries of
// the current list; let go where nothing takes them, the transfer pending before (a Copy waiting for
// Paste) is there again as it was.
TEST_F(GridListTest, ADragCarriesTheCurrentListsEntriesAndOneEndingNowhereLeavesThePendingCopy) {
    doc->SelectRows({1}, false);
    app->BeginDataTransfer(doc, CListManager::kAllSamples, CListManager::kAllSamplesId);
    app->SetTransferIsCopy(true);
    ASSERT_EQ(app->GetDataTransfer().m_draggedEntries.size(), 1u);
    RefusingWindow elsewhere;

    ASSERT_TRUE(ui::clickCell(grid, 4, 0));
    ASSERT_EQ(selectedNames(), std::vector<std::string>{"s3"});
    RECT header{};
    ASSERT_TRUE(ui::findCell(grid, 4, 0, header));
    const CPoint press((header.left + header.right) / 2, (header.top + header.bottom) / 2);
    // The hand's way after the drag begins, over the refusing window (its middle, in the grid's coordinates).
    CPoint over(750, 90);
    grid.ScreenToClient(&over);
    const LPARAM there = MAKELPARAM(static_cast<WORD>(over.x), static_cast<WORD>(over.y));
    grid.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, there);
    grid.PostMessage(WM_LBUTTONUP, 0, there);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(press.x), static_cast<WORD>(press.y)));
    grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(press.x + 20), static_cast<WORD>(press.y)));

    EXPECT_STREQ(elsewhere.seen.m_sourceKey.GetString(), CListManager::kAllSamples);
    EXPECT_EQ(elsewhere.seen.m_sourceId, CListManager::kAllSamplesId);
    EXPECT_EQ(list_test::Names(&elsewhere.seen.m_draggedEntries), std::vector<std::string>{"s3"});
    const DataTransferInfo& after = app->GetDataTransfer();
    EXPECT_EQ(after.m_pSourceDocument, doc);
    EXPECT_EQ(after.m_copyFlag, 1);
    EXPECT_EQ(list_test::Names(&after.m_draggedEntries), std::vector<std::string>{"s1"});
    EXPECT_EQ(::GetCapture(), nullptr) << "the grid lets the mouse go";
}

TEST_F(GridListTest, MarkedRowsAreFramedOnlyForTheirListWhileATransferIsPending) {
    const ROWCOL last = grid.GetColCount();
    ASSERT_GE(last, 2u);
    const struct {
        bool pending;
        bool targets;
        bool framed;
    } cases[] = {{false, false, false}, {true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pending ? "pending" : "no transfer"));
        clearBorders();
        if (c.pending) app->BeginDataTransfer(doc, CListManager::kAllSamples, CListManager::kAllSamplesId);
        grid.SelectRange(CGXRange().SetRows(2, 3));
        grid.MarkRows(c.targets, false);
        for (const ROWCOL row : {2u, 3u}) {
            EXPECT_EQ(styleOf(row, 1).GetBorders(gxBorderTop).style != GX_PEN_NULL, c.framed);
            EXPECT_EQ(styleOf(row, last).GetBorders(gxBorderBottom).style != GX_PEN_NULL, c.framed);
        }
        EXPECT_EQ(styleOf(1, 1).GetBorders(gxBorderTop).style, GX_PEN_NULL);
    }
    // Marks of a sample list are not drawn when the target list asks for them.
    clearBorders();
    grid.MarkRows(true, true);
    EXPECT_EQ(styleOf(2, 1).GetBorders(gxBorderTop).style, GX_PEN_NULL);
    // The left edge of the first column and the right edge of the last frame the row as a whole.
    grid.MarkRows(false, true);
    EXPECT_NE(styleOf(2, 1).GetBorders(gxBorderLeft).style, GX_PEN_NULL);
    EXPECT_NE(styleOf(2, last).GetBorders(gxBorderRight).style, GX_PEN_NULL);
    EXPECT_EQ(styleOf(2, 2).GetBorders(gxBorderLeft).style, GX_PEN_NULL);
}

TEST_F(GridListTest, CopyWithHeadersTakesTheHeaderCellsAndLeavesTheDocumentSelection) {
    std::vector<ItemMap> items(2);
    items[0].id = 1000;
    items[0].name = "Name";
    items[1].id = 1001;
    items[1].name = "Comment";
    doc->GetSerializeData().SetItemList(items);
    grid.AttachDocument(doc);
    grid.Reload(CGridListWnd::kSamplesEntry);
    app->WriteProfileInt(CLumetraApp::kSection, "OptionAddHeaderCK", 1);
    grid.DeselectAll();
    doc->SelectRows({3}, false);
    ASSERT_EQ(selectedNames(), std::vector<std::string>{"s2"});
    grid.SelectRange(CGXRange(1, 1, 1, 2));
    grid.CopySelection();

    std::string copied;
    ASSERT_TRUE(OpenClipboard(nullptr));
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        copied = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    EXPECT_EQ(copied, "\tName\tComment\r\n       1 \ts1\tc-s1\r\n");
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"s2"});
    // The grid's own selection is the two cells again.
    CGXRangeList ranges;
    grid.GetSelectedRanges(ranges);
    ASSERT_EQ(ranges.GetCount(), 1);
    EXPECT_EQ(ranges.GetAt(0).left, 1u);
    EXPECT_EQ(ranges.GetAt(0).top, 1u);
    EXPECT_EQ(ranges.GetAt(0).right, 2u);
}

TEST_F(GridListTest, ThePersonsMouseAndKeysReachTheListThroughTheGridsMessages) {
    MenuPerson menuPerson;
    AfxSetOperator(&menuPerson);
    // A click on an entry's number selects the entry; a right click opens the editing menu at the click.
    ASSERT_TRUE(ui::clickCell(grid, 4, 0));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"s3"});
    ASSERT_TRUE(ui::rightClickCell(grid, 4, 1));
    Pump();
    ASSERT_EQ(menuPerson.shown.size(), 1u);
    for (const AfxPopupMenuItem& item : menuPerson.shown[0].items) EXPECT_TRUE(item.enabled) << item.id;
    // A click on a cell makes it current and leaves no entry selected; the arrows then move the cell.
    ASSERT_TRUE(ui::clickCell(grid, 1, 1));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{});
    ASSERT_TRUE(ui::pressKey(grid, VK_DOWN));
    Pump();
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, 2u);
    EXPECT_EQ(col, 1u);
    // The entries keep their order, but columns are as wide as the person drags them.
    EXPECT_FALSE(grid.GetParam()->IsMoveRows());
    const int width = grid.GetColWidth(1);
    ASSERT_TRUE(ui::dragColumnEdge(grid, 1, 40));
    EXPECT_EQ(grid.GetColWidth(1), width + 40);
}

// After a load each column is wide enough for what its entries hold, the later entries' texts too (not
// only the first entry's); numbers stand at the right of their cells; a width the person dragged stays
// through the reload that Sort makes, as long as the texts fit it.
TEST_F(GridListTest, LoadedColumnsShowWhatTheyHoldAndKeepTheWidthThePersonDragged) {
    const char* longName = "a name far longer than the first one";
    list_test::EntryNamed(doc->GetAllSampleList(), "s3")->SetName(longName);
    grid.Reload(CGridListWnd::kSamplesEntry);
    const std::vector<ItemMap>& items = doc->GetItemList();
    const auto columnOf = [&](int code) {
        const auto found =
            std::find_if(items.begin(), items.end(), [code](const ItemMap& item) { return item.id == code; });
        return static_cast<ROWCOL>(found - items.begin() + 1);
    };
    const ROWCOL name = columnOf(1000);
    const ROWCOL y = columnOf(11002);
    const ROWCOL targetNo = columnOf(1005);
    ASSERT_LE(name, items.size());
    ASSERT_LE(y, items.size());
    ASSERT_LE(targetNo, items.size());
    EXPECT_GE(grid.GetColWidth(name), grid_text::width(longName));
    for (ROWCOL row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(styleOf(row, y).GetHorizontalAlignment(), static_cast<DWORD>(GX_RIGHT));
        EXPECT_EQ(styleOf(row, targetNo).GetHorizontalAlignment(), static_cast<DWORD>(GX_RIGHT));
        EXPECT_GE(grid.GetColWidth(y), grid_text::width(grid.GetShownText(row, y)));
    }

    const int widened = grid.GetColWidth(y) + 60;
    ASSERT_TRUE(ui::dragColumnEdge(grid, y, 60));
    ASSERT_EQ(grid.GetColWidth(y), widened);
    grid.Reload(CGridListWnd::kSamplesEntry);
    EXPECT_EQ(grid.GetColWidth(y), widened);
}

// A list without entries keeps its columns at the grid's default width at least: none shrinks to its
// header's one or two letters.
TEST_F(GridListTest, AnEmptyListsColumnsKeepTheDefaultWidth) {
    CLumetraDoc* empty = NewDocument();
    ASSERT_NE(empty, nullptr);
    empty->SetCurrentList(CListManager::kAllSamples, CListManager::kAllSamplesId);
    CWnd emptyHost;
    CGridListWnd emptyGrid;
    ASSERT_TRUE(emptyHost.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 30, 40, 600, 400, nullptr, nullptr));
    ASSERT_TRUE(emptyGrid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &emptyHost, 1000));
    emptyGrid.AttachDocument(empty);
    emptyGrid.Reload(CGridListWnd::kSamplesEntry);
    for (ROWCOL col = 1; col <= emptyGrid.GetColCount(); ++col) {
        SCOPED_TRACE(emptyGrid.GetShownText(0, col).str());
        EXPECT_GE(emptyGrid.GetColWidth(col), emptyGrid.GetDefaultColWidth());
    }
    emptyGrid.DestroyWindow();
    emptyHost.DestroyWindow();
}

}  // namespace
