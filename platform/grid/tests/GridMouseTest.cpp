// A person's mouse and keys on the grid: clicks, Shift and Ctrl clicks and drags select; a double click
// edits; header edges size columns and rows; the keys move the current cell and scroll it into view; the
// window's scroll bars follow the grid and move it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "GridHost.h"
#include "MessageProbe.h"
#include "grid/CGXGridWnd.h"
#include "ui/GridInput.h"
#include "ui/PersonInput.h"
#include "win32/Cursors.h"
#include "win32/MouseKeys.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

namespace gridmouse_file {

// Writes a range so that a failed comparison can be read: rows and columns give their two ends,
// cells give row before column at both corners, as in "cells 2,1-4,3".
std::string text(const CGXRange& range) {
    switch (range.GetType()) {
    case CGXRange::rows: return "rows " + std::to_string(range.top) + "-" + std::to_string(range.bottom);
    case CGXRange::cols: return "cols " + std::to_string(range.left) + "-" + std::to_string(range.right);
    case CGXRange::table: return "table";
    case CGXRange::cells:
        return "cells " + std::to_string(range.top) + "," + std::to_string(range.left) + "-" +
               std::to_string(range.bottom) + "," + std::to_string(range.right);
    }
    return "?";
}

// Handles what is queued and returns as soon as the queue is empty; it does not wait for messages
// still to come.
void pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

class DoubleClickedGrid : public CGXGridWnd {
public:
    std::vector<std::string> doubleClicks;
    // Notes the cell before the base class acts on it, so a double click on a read-only grid is
    // recorded too.
    BOOL OnLButtonDblClkCell(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point) override {
        doubleClicks.push_back(std::to_string(nRow) + "," + std::to_string(nCol));
        return CGXGridWnd::OnLButtonDblClkCell(nRow, nCol, nFlags, point);
    }
};

// Header column 40 pixels wide, columns 1 to 4 80 wide, every row 20 high, in a window of 400 x 300: the
// header row and 14 rows fill it.
class GridMouse : public GridHostOf<DoubleClickedGrid> {
protected:
    // The window must exist before the grid is set up, so the base class goes first. Rows 0 to 60
    // include the header row. The columns take 40 + 4 * 80 = 360 of the 400 pixels, so all of them
    // are on show.
    void SetUp() override {
        GridHostOf::SetUp();
        m_grid.SetRowCount(60);
        m_grid.SetColCount(4);
        m_grid.SetRowHeight(0, 60, 20);
        m_grid.SetColWidth(0, 0, 40);
        m_grid.SetColWidth(1, 4, 80);
    }
    // Joins the ranges in the order the grid lists them, and the expected texts depend on that
    // order. Without a selection the result is an empty string.
    std::string selection() {
        CGXRangeList ranges;
        m_grid.GetSelectedRanges(ranges);
        std::string all;
        for (const CGXRange& r : ranges) all += (all.empty() ? "" : "; ") + text(r);
        return all;
    }
    std::string current() {
        ROWCOL row = 0;
        ROWCOL col = 0;
        if (!m_grid.GetCurrentCell(row, col)) return "none";
        return std::to_string(row) + "," + std::to_string(col);
    }
    // Holds the second key, if one is given, around the press and lets it go again even when the
    // press fails. The queue is emptied last, so callers see the grid after the posted messages
    // have been handled.
    bool press(UINT key, UINT held = 0) {
        if (held) ui::holdKey(held);
        const bool done = ui::pressKey(m_grid, key);
        if (held) ui::releaseKey(held);
        pump();
        return done;
    }
};

TEST_F(GridMouse, ClicksAndDragsSelectAsOnWindows) {
    using Act = std::function<bool(HWND)>;
    struct Case {
        const char* what;
        int listBoxMode;
        std::vector<Act> acts;
        const char* selection;
        const char* current;
    };
    // The actions run later, from the case loop, so they keep copies of the cell and keys;
    // references to these parameters would be dangling by then.
    const auto click = [](DWORD r, DWORD c, UINT keys = 0) { return Act([=](HWND g) { return ui::clickCell(g, r, c, keys); }); };
    const auto drag = [](DWORD r0, DWORD c0, DWORD r1, DWORD c1) {
        return Act([=](HWND g) { return ui::dragCells(g, r0, c0, r1, c1); });
    };
    // A click on a row header keeps column 0 in the current cell ("4,0"), while one on a column
    // header makes the first row below it current ("1,2"). With Shift the anchor stays where the
    // plain click was: after 2,1 and then 4,3, a Shift click on 3,2 gives cells 2,1-3,2.
    const Case cases[] = {
        {"a cell is made current", GX_SELECT_CELLS, {click(3, 2)}, "", "3,2"},
        {"a row header selects its row", GX_SELECT_CELLS, {click(4, 0)}, "rows 4-4", "4,0"},
        {"a column header selects its column", GX_SELECT_CELLS, {click(0, 2)}, "cols 2-2", "1,2"},
        {"Shift selects from the cell clicked before", GX_SELECT_CELLS, {click(2, 1), click(4, 3, MK_SHIFT)}, "cells 2,1-4,3", "4,3"},
        {"Shift from a row header selects rows", GX_SELECT_CELLS, {click(2, 0), click(5, 3, MK_SHIFT)}, "rows 2-5", "5,3"},
        {"Shift onto a row header selects rows", GX_SELECT_CELLS, {click(2, 2), click(4, 0, MK_SHIFT)}, "rows 2-4", "4,0"},
        {"Shift again moves the far end", GX_SELECT_CELLS, {click(2, 1), click(4, 3, MK_SHIFT), click(3, 2, MK_SHIFT)}, "cells 2,1-3,2", "3,2"},
        {"Ctrl adds rows and cells", GX_SELECT_CELLS, {click(2, 0), click(5, 0, MK_CONTROL), click(4, 3, MK_CONTROL)},
         "rows 2-2; rows 5-5; cells 4,3-4,3", "4,3"},
        {"Ctrl on a selected row takes it away", GX_SELECT_CELLS, {click(2, 0), click(5, 0, MK_CONTROL), click(2, 0, MK_CONTROL)},
         "rows 5-5", "2,0"},
        {"a plain click takes the selection away", GX_SELECT_CELLS, {click(2, 0), click(5, 0, MK_CONTROL), click(7, 2)}, "", "7,2"},
        {"a drag selects the cells it passes", GX_SELECT_CELLS, {drag(2, 1, 4, 2)}, "cells 2,1-4,2", "2,1"},
        {"a drag over a header keeps to the cells", GX_SELECT_CELLS, {drag(3, 2, 5, 0)}, "cells 3,1-5,2", "3,2"},
        {"list-box rows: a click selects the row", GX_SELECT_ROWS, {click(3, 2)}, "rows 3-3", "3,2"},
        {"list-box rows: Ctrl adds a row", GX_SELECT_ROWS, {click(3, 2), click(6, 1, MK_CONTROL)}, "rows 3-3; rows 6-6", "6,1"},
        {"list-box rows: Shift selects the rows between", GX_SELECT_ROWS, {click(3, 2), click(6, 1, MK_SHIFT)}, "rows 3-6", "6,1"},
        {"one row at a time: Ctrl does not add", GX_SELECT_ROW, {click(3, 2), click(6, 1, MK_CONTROL)}, "rows 6-6", "6,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one grid. Clearing both the selection and the current cell keeps one
        // case from giving the next a range to extend or add to.
        m_grid.DeselectAll();
        m_grid.ResetCurrentCell();
        m_grid.GetParam()->SetListBoxMode(c.listBoxMode);
        // A failed input ends the whole test, since the checks below would say nothing about the
        // grid; a failed check lets the other cases run.
        for (const Act& act : c.acts) ASSERT_TRUE(act(m_grid));
        EXPECT_EQ(selection(), c.selection);
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(::GetCapture(), nullptr) << "the mouse is free after the release";
    }
}

TEST_F(GridMouse, ADoubleClickReachesTheHookAndEditsAnEditableCell) {
    m_grid.SetValueRange(CGXRange(3, 2), "12");
    ASSERT_TRUE(ui::doubleClickCell(m_grid, 3, 2));
    EXPECT_EQ(m_grid.doubleClicks, std::vector<std::string>{"3,2"});
    ASSERT_TRUE(m_grid.IsActiveCurrentCell());
    // The character goes to the cell opened by the double click: "12" becomes "125", which Return
    // then stores.
    m_grid.SendMessage(WM_CHAR, '5', 1);
    ASSERT_TRUE(press(VK_RETURN));
    EXPECT_EQ(m_grid.GetValueRowCol(3, 2), "125") << "the text is edited as it was, the caret at its end";
    // A locked grid tells its hook but edits nothing.
    m_grid.SetReadOnly(TRUE);
    ASSERT_TRUE(ui::doubleClickCell(m_grid, 4, 1));
    EXPECT_EQ(m_grid.doubleClicks, (std::vector<std::string>{"3,2", "4,1"}));
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
}

TEST_F(GridMouse, HeaderEdgesSizeColumnsAndRowsAsTheGridKeepsThem) {
    struct Case {
        const char* what;
        bool rows;
        DWORD index;
        int by;
        int zoom;
        int kept;  // the size the grid keeps, at zoom 100
    };
    // Sizes stay changed from case to case, so each case takes a row or column of its own: column
    // 2 goes from 80 to 110, row 3 from 20 to 30. Row 4 would come to 20 - 100 = -80 and is held
    // at 4.
    const Case cases[] = {
        {"a column wider", false, 2, 30, 100, 110},
        {"a column narrower", false, 3, -25, 100, 55},
        {"the header column", false, 0, 10, 100, 50},
        {"a row higher", true, 3, 10, 100, 30},
        {"never below the smallest size", true, 4, -100, 100, 4},
        // At 200 % a 40-pixel drag is 20 pixels of the kept width.
        {"zoomed", false, 1, 40, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_grid.SetZoom(c.zoom);
        const bool dragged = c.rows ? ui::dragRowEdge(m_grid, c.index, c.by) : ui::dragColumnEdge(m_grid, c.index, c.by);
        ASSERT_TRUE(dragged);
        // Read from the grid's data and not through its own GetRowHeight, which gives the zoomed
        // size: a row kept at 20 reads as 30 at 150 %.
        const int kept = c.rows ? m_grid.GetParam()->GetData().GetRowHeight(c.index) : m_grid.GetParam()->GetData().GetColWidth(c.index);
        EXPECT_EQ(kept, c.kept);
        // The press gives the grid the focus, which shows the first cell current; the edge makes none.
        EXPECT_EQ(current(), "1,1") << "sizing made a cell current, or the focus showed none";
        EXPECT_EQ(selection(), "");
        // The last case leaves the zoom at 200 %; the width read after the loop is expected at 100
        // %.
        m_grid.SetZoom(100);
    }
    // A grid that keeps its sizes: the edge is a header like any other, whose press selects the column.
    m_grid.GetParam()->EnableTrackColWidth(FALSE);
    ASSERT_TRUE(ui::dragColumnEdge(m_grid, 2, 30));
    // Still the 110 of the first case; a drag that sized the column would have made it 140.
    EXPECT_EQ(m_grid.GetColWidth(2), 110);
}

TEST_F(GridMouse, TheCursorShowsTheSizingArrowsOverAHeaderEdge) {
    struct Case {
        const char* what;
        POINT at;  // client pixels
        UINT cursor;
    };
    // Column 1 ends at x 120, row 1 at y 40 (the header row 0..19).
    const Case cases[] = {
        {"a column's edge in the header row", {121, 10}, 32644},  // IDC_SIZEWE
        {"a row's edge in the header column", {20, 39}, 32645},   // IDC_SIZENS
        {"inside a header cell", {80, 10}, 32512},                // IDC_ARROW
        {"a column's edge among the cells", {120, 50}, 32512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because ClientToScreen converts the point in place and the cases are constant.
        POINT screen = c.at;
        ::ClientToScreen(m_grid, &screen);
        ::SetCursorPos(screen.x, screen.y);
        ::SetCursor(nullptr);
        // WM_SETCURSOR carries a hit-test code but no position, which is why the cursor is moved
        // first. It was also set to null, so a cursor left by the case before cannot pass for this
        // one's.
        m_grid.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_grid.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(win32::cursorId(::GetCursor()), c.cursor);
    }
}

TEST_F(GridMouse, KeysMoveTheCurrentCellAndScrollItIntoView) {
    ASSERT_TRUE(ui::clickCell(m_grid, 2, 2));
    struct Case {
        const char* what;
        UINT key;
        UINT held;
        const char* current;
        const char* selection;
    };
    // One sequence, not separate cases: each key starts from the cell the one before it reached,
    // so the order matters. A page is the 14 rows on show less one: Page Down goes from 5 to 5 +
    // 13 = 18, Page Up from 60 to 60 - 13 = 47. The Shift keys extend from 3,1, the cell current
    // when Shift was first held.
    const Case cases[] = {
        {"Down", VK_DOWN, 0, "3,2", ""},
        {"Right", VK_RIGHT, 0, "3,3", ""},
        {"End: the last column", VK_END, 0, "3,4", ""},
        {"Home: the first column", VK_HOME, 0, "3,1", ""},
        {"Shift+Down grows a selection", VK_DOWN, VK_SHIFT, "4,1", "cells 3,1-4,1"},
        {"Shift+Right grows it on", VK_RIGHT, VK_SHIFT, "4,2", "cells 3,1-4,2"},
        {"Down without Shift leaves it", VK_DOWN, 0, "5,2", ""},
        {"Page Down: a page of 13 rows on", VK_NEXT, 0, "18,2", ""},
        {"Ctrl+End: the last cell", VK_END, VK_CONTROL, "60,4", ""},
        {"Page Up", VK_PRIOR, 0, "47,4", ""},
        {"Ctrl+Home: the first cell", VK_HOME, VK_CONTROL, "1,1", ""},
        {"Up at the first row stays", VK_UP, 0, "1,1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(press(c.key, c.held));
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(selection(), c.selection);
        ROWCOL row = 0;
        ROWCOL col = 0;
        ASSERT_TRUE(m_grid.GetCurrentCell(row, col));
        EXPECT_TRUE(m_grid.IsCellVisible(row, col));
        RECT rect;
        ASSERT_TRUE(m_grid.GetCellRect(row, col, rect));
        // 300 is the height of the grid window. The bottom of a rectangle lies one past its last
        // pixel, so a row that ends exactly at the window's edge still passes.
        EXPECT_LE(rect.bottom, 300) << "wholly on show";
    }
}

TEST_F(GridMouse, TheScrollBarsCountRowsAndMoveTheGrid) {
    // 60 rows, 14 of them on a page under the header row: positions 0 to 59, page 14.
    const auto info = [this] {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        ::GetScrollInfo(m_grid, SB_VERT, &si);
        // The position comes last; the loop below reads it as element 3.
        return std::vector<int>{si.nMin, si.nMax, static_cast<int>(si.nPage), si.nPos};
    };
    EXPECT_EQ(info(), (std::vector<int>{0, 59, 14, 0}));
    struct Case {
        const char* what;
        WORD code;
        WORD position;
        ROWCOL top;
    };
    // Each step starts from the top row the last one left. From top row 2, rows 2 to 15 are on
    // show, so a page down brings 15 to the top. Positions count from 0 and rows from 1: thumb
    // position 30 is row 31.
    const Case cases[] = {
        {"a line down", SB_LINEDOWN, 0, 2},
        {"a page down: the last row on show comes to the top", SB_PAGEDOWN, 0, 15},
        {"the thumb dragged to position 30", SB_THUMBTRACK, 30, 31},
        {"a line up", SB_LINEUP, 0, 30},
        {"to the top", SB_TOP, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, c.position), 0);
        EXPECT_EQ(m_grid.GetTopRow(), c.top);
        EXPECT_EQ(info()[3], static_cast<int>(c.top) - 1) << "the bar's position follows";
    }
    // Ten columns, four on a page beside the header column.
    m_grid.SetColCount(10);
    // The columns now need 40 + 10 * 80 = 840 pixels in a window of 400, so there is something to
    // scroll sideways.
    m_grid.SetColWidth(1, 10, 80);
    m_grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(m_grid.GetLeftCol(), 2u);
    EXPECT_EQ(::GetScrollPos(m_grid, SB_HORZ), 1);
}

TEST_F(GridMouse, ADragPastTheLowerEdgeScrollsOnAndSelectsTheRowsItReaches) {
    RECT start;
    ASSERT_TRUE(ui::findCell(m_grid, 2, 1, start));
    const LONG x = (start.left + start.right) / 2;
    m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, (start.top + start.bottom) / 2));
    // The capture is what brings the mouse messages to the grid once the pointer has left its
    // window.
    EXPECT_EQ(::GetCapture(), m_grid.m_hWnd);
    // Below the window, where the person holds the mouse still.
    POINT below{x, 330};
    // Sent before the conversion below, because WM_MOUSEMOVE takes client coordinates and
    // SetCursorPos takes screen ones. Y 330 is 30 pixels under the lower edge.
    m_grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(below.x, below.y));
    ::ClientToScreen(m_grid, &below);
    ::SetCursorPos(below.x, below.y);
    // No further move is sent, so the grid has to scroll on by itself while messages are handled.
    // The 30 seconds merely bound a failing run; the wait ends once row 5 or a later one is at the
    // top.
    ASSERT_TRUE(testing_support::MessageProbe::pumpUntil([this] { return m_grid.GetTopRow() >= 5; }, std::chrono::seconds(30))) << "no scrolling";
    POINT client{x, 330};
    m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    // Taken after the release and before the queue is emptied, so that any scrolling still going
    // on would show as a difference.
    const ROWCOL top = m_grid.GetTopRow();
    pump();
    EXPECT_EQ(m_grid.GetTopRow(), top) << "the scrolling ends with the release";
    // The selection runs from the pressed cell to the last row on show, and stays in column 1
    // because x did not change. With row 5 at the top that would be cells 2,1-18,1.
    EXPECT_EQ(selection(), "cells 2,1-" + std::to_string(m_grid.GetLastVisibleRow()) + ",1");
}

}  // namespace gridmouse_file
