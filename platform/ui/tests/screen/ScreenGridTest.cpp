// The grid on the screen as a person works it: clicks, Shift and Ctrl clicks, drags, double and right
// clicks, header edges dragged and keys, sent to the display, reach the grid's handlers as the same
// messages a headless test sends. Each case runs both ways on the same grid: the handlers, the selection,
// the current cell and the sizes come out the same as headless, and the screen shows the grid's own
// picture (the current cell framed while the grid has the focus).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "ScreenWindowParts.h"
#include "gdi/Pictures.h"
#include "grid/CGXGridWnd.h"
#include "mfc/CDialog.h"
#include "ui/GridInput.h"
#include "ui/PersonInput.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "win32/Cursors.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace screengrid_file {

constexpr UINT kGridDialog = 7300;
constexpr int kGrid = 7301;

std::string cell(ROWCOL row, ROWCOL col) { return std::to_string(row) + "," + std::to_string(col); }

std::string text(const CGXRange& range) {
    switch (range.GetType()) {
    case CGXRange::rows: return "rows " + std::to_string(range.top) + "-" + std::to_string(range.bottom);
    case CGXRange::cols: return "cols " + std::to_string(range.left) + "-" + std::to_string(range.right);
    case CGXRange::table: return "table";
    case CGXRange::cells: return "cells " + cell(range.top, range.left) + "-" + cell(range.bottom, range.right);
    }
    return "?";
}

// Writes down what the grid's handlers receive.
class WatchedGrid : public CGXGridWnd {
public:
    std::vector<std::string> events;

    BOOL OnLButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                          WORD nHitState) override {
        if (nHitState == GX_HITSTART) events.push_back("press " + cell(nHitRow, nHitCol));
        if (nHitState == GX_HITEND) events.push_back("release " + cell(nDragRow, nDragCol));
        return CGXGridWnd::OnLButtonHitCell(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
    }
    BOOL OnLButtonDblClkCell(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point) override {
        events.push_back("double " + cell(nRow, nCol));
        return CGXGridWnd::OnLButtonDblClkCell(nRow, nCol, nFlags, point);
    }
    BOOL OnRButtonClickedCell(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) override {
        events.push_back("right " + cell(nRow, nCol));
        return TRUE;
    }
    void OnChangedSelection(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL) override {
        if (!bIsDragging) events.push_back(pChangedRect ? "selected " + text(*pChangedRect) : "selection gone");
    }
};

// What the grid came to after a case.
struct Outcome {
    std::vector<std::string> events;
    std::string selection;
    std::string current;
    bool editing = false;
    int width2 = 0;   // column 2, as the grid keeps it
    int height3 = 0;  // row 3
    ROWCOL top = 0;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "{";
    for (const std::string& e : o.events) out << e << "; ";
    return out << "selection [" << o.selection << "] current " << o.current << (o.editing ? " editing" : "")
               << " width2 " << o.width2 << " height3 " << o.height3 << " top " << o.top << "}";
}

// One thing the person does, headless through the grid's messages and on the screen through xdotool.
struct Step {
    enum Kind { click, doubleClick, rightClick, drag, columnEdge, rowEdge, key };
    Kind kind;
    DWORD row = 0;
    DWORD col = 0;
    UINT keys = 0;     // MK_SHIFT, MK_CONTROL held with a click
    DWORD toRow = 0;   // drags
    DWORD toCol = 0;
    int by = 0;        // edges
    UINT virtualKey = 0;
    UINT held = 0;     // VK_SHIFT or VK_CONTROL held with a key
    const char* xKey = "";
};

Step clickAt(DWORD row, DWORD col, UINT keys = 0) { return {Step::click, row, col, keys}; }
Step keyPress(UINT virtualKey, const char* xKey, UINT held = 0) {
    Step s{Step::key};
    s.virtualKey = virtualKey;
    s.xKey = xKey;
    s.held = held;
    return s;
}

class ScreenGrid : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(kGridDialog));
        ASSERT_TRUE(grid.SubclassDlgItem(kGrid, &dialog));
        grid.Initialize();
        grid.SetRowCount(40);
        grid.SetColCount(5);
        // A client area of 400 x 280 pixels: the header row and 13 rows of 20 fill it.
        CRect outer;
        CRect inner;
        grid.GetWindowRect(&outer);
        grid.GetClientRect(&inner);
        dialog.ScreenToClient(&outer);
        grid.MoveWindow(outer.left, outer.top, 400 + outer.Width() - inner.Width(), 280 + outer.Height() - inner.Height());
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
        window = screen_test::windowIdOf(dialog.m_hWnd);
        reset();
    }
    void TearDown() override {
        grid.UnsubclassWindow();
        dialog.DestroyWindow();
    }

    // The grid as each case finds it: header column 40 pixels wide, columns 70, rows 20, nothing current.
    void reset() {
        grid.CancelEdit();
        grid.ResetCurrentCell();
        grid.DeselectAll();
        grid.SetRowHeight(0, 40, 20);
        grid.SetColWidth(0, 0, 40);
        grid.SetColWidth(1, 5, 70);
        grid.SetTopRow(1);
        grid.SetLeftCol(1);
        dialog.SetFocus();
        grid.events.clear();
    }
    Outcome outcome() {
        Outcome o;
        o.events = grid.events;
        CGXRangeList ranges;
        grid.GetSelectedRanges(ranges);
        for (const CGXRange& r : ranges) o.selection += (o.selection.empty() ? "" : "; ") + text(r);
        ROWCOL row = 0;
        ROWCOL col = 0;
        o.current = grid.GetCurrentCell(row, col) ? cell(row, col) : "none";
        o.editing = grid.IsActiveCurrentCell() != FALSE;
        o.width2 = grid.GetParam()->GetData().GetColWidth(2);
        o.height3 = grid.GetParam()->GetData().GetRowHeight(3);
        o.top = grid.GetTopRow();
        return o;
    }

    // A point of the grid's client area in the dialog's native window (xdotool's --window coordinates).
    POINT onScreen(POINT client) {
        ::ClientToScreen(grid.m_hWnd, &client);
        RECT frame{};
        ::GetWindowRect(dialog.m_hWnd, &frame);
        return POINT{client.x - frame.left, client.y - frame.top + ui::detail::ScreenSession::menuBarHeight(dialog.m_hWnd)};
    }
    POINT cellCentre(DWORD row, DWORD col) {
        RECT rect{};
        EXPECT_TRUE(ui::findCell(grid.m_hWnd, row, col, rect)) << cell(row, col);
        return onScreen(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }
    POINT edgeOf(const Step& step) {
        RECT rect{};
        const bool rows = step.kind == Step::rowEdge;
        EXPECT_TRUE(ui::findCell(grid.m_hWnd, rows ? step.row : 0, rows ? 0 : step.col, rect));
        return onScreen(rows ? POINT{(rect.left + rect.right) / 2, rect.bottom} : POINT{rect.right, (rect.top + rect.bottom) / 2});
    }

    static void pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    void headless(const Step& s) {
        switch (s.kind) {
        case Step::click: ASSERT_TRUE(ui::clickCell(grid.m_hWnd, s.row, s.col, s.keys)); break;
        case Step::doubleClick: ASSERT_TRUE(ui::doubleClickCell(grid.m_hWnd, s.row, s.col)); break;
        case Step::rightClick: ASSERT_TRUE(ui::rightClickCell(grid.m_hWnd, s.row, s.col)); break;
        case Step::drag: ASSERT_TRUE(ui::dragCells(grid.m_hWnd, s.row, s.col, s.toRow, s.toCol)); break;
        case Step::columnEdge: ASSERT_TRUE(ui::dragColumnEdge(grid.m_hWnd, s.col, s.by)); break;
        case Step::rowEdge: ASSERT_TRUE(ui::dragRowEdge(grid.m_hWnd, s.row, s.by)); break;
        case Step::key:
            if (s.held) ui::holdKey(s.held);
            ASSERT_TRUE(ui::pressKey(grid.m_hWnd, s.virtualKey));
            if (s.held) ui::releaseKey(s.held);
            break;
        }
        pump();
    }
    void onTheScreen(const Step& s) {
        const std::string id = std::to_string(window);
        const auto at = [&](POINT p) {
            return std::vector<std::string>{"mousemove", "--window", id, std::to_string(p.x), std::to_string(p.y)};
        };
        std::vector<std::string> argv = {"xdotool"};
        const auto add = [&](std::vector<std::string> more) { argv.insert(argv.end(), more.begin(), more.end()); };
        const char* modifier = s.keys & MK_SHIFT ? "shift" : s.keys & MK_CONTROL ? "ctrl" : nullptr;
        switch (s.kind) {
        case Step::click:
            add(at(cellCentre(s.row, s.col)));
            if (modifier) add({"keydown", modifier});
            add({"click", "1"});
            if (modifier) add({"keyup", modifier});
            break;
        case Step::doubleClick:
            add(at(cellCentre(s.row, s.col)));
            add({"click", "--repeat", "2", "--delay", "80", "1"});
            break;
        case Step::rightClick:
            add(at(cellCentre(s.row, s.col)));
            add({"click", "3"});
            break;
        case Step::drag: {
            add(at(cellCentre(s.row, s.col)));
            add({"mousedown", "1"});
            add(at(cellCentre(s.row, s.toCol)));
            add(at(cellCentre(s.toRow, s.toCol)));
            add({"mouseup", "1"});
            break;
        }
        case Step::columnEdge:
        case Step::rowEdge: {
            const POINT from = edgeOf(s);
            const POINT to = s.kind == Step::rowEdge ? POINT{from.x, from.y + s.by} : POINT{from.x + s.by, from.y};
            add(at(from));
            add({"mousedown", "1"});
            add(at(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2}));
            add(at(to));
            add({"mouseup", "1"});
            break;
        }
        case Step::key:
            add({"windowfocus", "--sync", id, "key", "--clearmodifiers", s.xKey});
            break;
        }
        const testing_support::ToolResult done = testing_support::runTool(argv);
        ASSERT_EQ(done.status, 0) << done.output;
    }

    // Waits for the step's outcome; on failure names the step and keeps what the screen showed.
    bool waitFor(const std::string& step, const std::function<bool()>& done) {
        if (testing_support::pumpUntil(done, std::chrono::seconds(20))) return true;
        const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
        testing_support::screenshot(window).save(
            QString::fromStdString(std::string(folder ? folder : ".") + "/grid-" + step + ".png"));
        ADD_FAILURE() << "waited in vain for " << step;
        return false;
    }

    CDialog dialog;
    WatchedGrid grid;
    unsigned long window = 0;
};

TEST_F(ScreenGrid, WhatAPersonDoesReachesTheGridAsHeadless) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Outcome expected;
    };
    const Outcome none{{}, "", "none", false, 70, 20, 1};
    const auto with = [&](std::vector<std::string> events, std::string selection, std::string current) {
        Outcome o = none;
        o.events = std::move(events);
        o.selection = std::move(selection);
        o.current = std::move(current);
        return o;
    };
    Outcome doubled = with({"press 3,2", "release 3,2", "double 3,2"}, "", "3,2");
    doubled.editing = true;
    Outcome widened = none;
    widened.width2 = 100;
    widened.current = "1,1";
    Outcome higher = none;
    higher.height3 = 32;
    higher.current = "1,1";
    // Page Down moves by the 12 rows between the top row and the last on show, and the current cell is
    // scrolled into view: at the bottom of the 13 rows the grid shows.
    Outcome paged = with({"press 2,2", "release 2,2"}, "", "14,1");
    paged.top = 2;
    Outcome last = with({"press 5,2", "release 5,2"}, "", "40,5");
    last.top = 28;
    Step drag{Step::drag, 2, 1};
    drag.toRow = 4;
    drag.toCol = 3;
    Step column{Step::columnEdge, 0, 2};
    column.by = 30;
    Step row{Step::rowEdge, 3, 0};
    row.by = 12;
    const Case cases[] = {
        {"click", {clickAt(3, 2)}, with({"press 3,2", "release 3,2"}, "", "3,2")},
        {"row-header", {clickAt(4, 0)}, with({"press 4,0", "release 4,0", "selected rows 4-4"}, "rows 4-4", "4,0")},
        {"column-header", {clickAt(0, 3)}, with({"press 0,3", "release 0,3", "selected cols 3-3"}, "cols 3-3", "1,3")},
        {"shift-click", {clickAt(2, 1), clickAt(4, 3, MK_SHIFT)},
         with({"press 2,1", "release 2,1", "press 4,3", "release 4,3", "selected cells 2,1-4,3"}, "cells 2,1-4,3", "4,3")},
        {"ctrl-click", {clickAt(2, 0), clickAt(5, 0, MK_CONTROL), clickAt(4, 3, MK_CONTROL)},
         with({"press 2,0", "release 2,0", "selected rows 2-2", "press 5,0", "release 5,0", "selected rows 5-5", "press 4,3",
               "release 4,3", "selected cells 4,3-4,3"},
              "rows 2-2; rows 5-5; cells 4,3-4,3", "4,3")},
        {"drag", {drag}, with({"press 2,1", "release 4,3", "selected cells 2,1-4,3"}, "cells 2,1-4,3", "2,1")},
        {"double-click", {Step{Step::doubleClick, 3, 2}}, doubled},
        // A press that makes no cell current still gives the grid the focus, and with it a current cell.
        {"right-click", {Step{Step::rightClick, 5, 1}}, with({"right 5,1"}, "", "1,1")},
        {"column-edge", {column}, widened},
        {"row-edge", {row}, higher},
        {"arrows", {clickAt(2, 2), keyPress(VK_DOWN, "Down"), keyPress(VK_DOWN, "Down"), keyPress(VK_RIGHT, "Right")},
         with({"press 2,2", "release 2,2"}, "", "4,3")},
        {"shift-arrows", {clickAt(3, 1), keyPress(VK_DOWN, "shift+Down", VK_SHIFT), keyPress(VK_RIGHT, "shift+Right", VK_SHIFT)},
         with({"press 3,1", "release 3,1", "selected cells 3,1-4,1", "selected cells 3,1-4,2"}, "cells 3,1-4,2", "4,2")},
        {"end-page-home", {clickAt(2, 2), keyPress(VK_END, "End"), keyPress(VK_NEXT, "Next"), keyPress(VK_HOME, "Home")}, paged},
        {"ctrl-end", {clickAt(5, 2), keyPress(VK_END, "ctrl+End", VK_CONTROL)}, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        for (const Step& s : c.steps) headless(s);
        const Outcome byMessages = outcome();
        EXPECT_EQ(byMessages, c.expected) << "headless";
        grid.CancelEdit();

        reset();
        // The steps' input reaches the program in the order it was sent.
        for (const Step& s : c.steps) onTheScreen(s);
        if (!waitFor(c.name, [&] { return outcome() == byMessages; })) {
            EXPECT_EQ(outcome(), byMessages) << "on the screen";
        }
        EXPECT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(dialog.m_hWnd), std::string("grid-") + c.name), 0)
            << "the screen does not show the grid's picture";
    }
}

// Tab into a grid that has no current cell (Shift+Tab from OK here): the grid shows its first cell current at
// once, framed, as the first key pressed in it would make it; the screen shows the grid's own picture.
TEST_F(ScreenGrid, AGridReachedByTabShowsItsCurrentCellAtOnce) {
    ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDOK));
    RECT first{};
    ASSERT_TRUE(ui::findCell(grid.m_hWnd, 1, 1, first));
    const POINT corner = onScreen(POINT{first.left, first.top});
    const QRect area(corner.x, corner.y, first.right - first.left, first.bottom - first.top);
    ASSERT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, "grid-before-tab"), 0);
    const QImage before = testing_support::screenshot(window).copy(area);
    const auto pressed = testing_support::pressKeys({"shift+Tab"});
    ASSERT_EQ(pressed.status, 0) << pressed.output;
    ASSERT_TRUE(waitFor("tab-into-grid", [&] { return ::GetFocus() == grid.m_hWnd; }));
    EXPECT_EQ(outcome().current, "1,1");
    EXPECT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, "grid-after-tab"), 0);
    EXPECT_NE(testing_support::screenshot(window).copy(area), before) << "the screen shows no current cell in the first cell";
}

// The focus given by the program (a dialog's first focus, the focus given back after a modal loop) to a grid
// with no current cell: the grid shows a current cell at once, without changing what is selected, and the
// first Down moves it one row.
TEST_F(ScreenGrid, AGridGivenTheFocusShowsItsCurrentCellAndTheFirstDownMovesIt) {
    struct Case {
        const char* name;
        const char* selected;  // rows selected before the focus comes
        const char* shown;     // the current cell once the grid has the focus
        const char* moved;     // after Down
    };
    const Case cases[] = {
        {"nothing-selected", "", "1,1", "2,1"},
        {"rows-selected", "rows 3-4", "3,1", "4,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDOK));
        if (*c.selected != 0) grid.SelectRange(CGXRange().SetRows(3, 4));
        ASSERT_EQ(outcome().selection, c.selected);
        ASSERT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, std::string("grid-unfocused-") + c.name), 0);
        RECT rect{};
        ASSERT_TRUE(ui::findCell(grid.m_hWnd, c.shown[0] - '0', 1, rect));
        const POINT corner = onScreen(POINT{rect.left, rect.top});
        const QRect area(corner.x, corner.y, rect.right - rect.left, rect.bottom - rect.top);
        const QImage before = testing_support::screenshot(window).copy(area);

        ::SetFocus(grid.m_hWnd);
        EXPECT_EQ(outcome().current, c.shown);
        EXPECT_EQ(outcome().selection, c.selected) << "the focus changed the selection";
        EXPECT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, std::string("grid-focused-") + c.name), 0);
        EXPECT_NE(testing_support::screenshot(window).copy(area), before) << "the screen shows no current cell";

        const auto pressed = testing_support::pressKeys({"Down"});
        ASSERT_EQ(pressed.status, 0) << pressed.output;
        waitFor(std::string("down-") + c.name, [&] { return outcome().current == c.moved; });
    }
}

TEST_F(ScreenGrid, TheCursorShowsTheSizingArrowsOverAHeaderEdge) {
    ui::detail::ScreenWindow* native = ui::detail::ScreenSession::current()->windowOf(dialog.m_hWnd);
    ASSERT_NE(native, nullptr);
    Step column{Step::columnEdge, 0, 2};
    Step row{Step::rowEdge, 3, 0};
    struct Case {
        const char* name;
        POINT at;
        UINT cursor;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {"a column's edge", edgeOf(column), 32644, Qt::SizeHorCursor},  // IDC_SIZEWE
        {"a row's edge", edgeOf(row), 32645, Qt::SizeVerCursor},        // IDC_SIZENS
        {"a cell", cellCentre(3, 2), 32512, Qt::ArrowCursor},           // IDC_ARROW
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto moved = testing_support::runTool(
            {"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(c.at.x), std::to_string(c.at.y)});
        ASSERT_EQ(moved.status, 0) << moved.output;
        waitFor(std::string("cursor-") + c.name, [&] {
            return win32::cursorId(::GetCursor()) == c.cursor && native->cursor().shape() == c.shape;
        });
    }
}

}  // namespace screengrid_file
