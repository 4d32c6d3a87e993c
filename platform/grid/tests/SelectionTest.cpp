// Selections made with the mouse: rows selected over their headers, drags of a selection, list-box row
// selection, and the hooks that report them in the grid's coordinates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridHost.h"
#include "grid/CGXGridWnd.h"
#include "ui/GridInput.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace {

// Turns a range into a short string so that whole event lists can be compared at once. A null
// range gives "none", which is how a cleared selection shows up below. A block is written
// top,left-bottom,right, so CGXRange(1, 2, 3, 4) becomes "cells 1,2-3,4".
std::string text(const CGXRange* range) {
    if (!range) return "none";
    switch (range->GetType()) {
    case CGXRange::rows: return "rows " + std::to_string(range->top) + "-" + std::to_string(range->bottom);
    case CGXRange::cols: return "cols " + std::to_string(range->left) + "-" + std::to_string(range->right);
    case CGXRange::table: return "table";
    case CGXRange::cells:
        return "cells " + std::to_string(range->top) + "," + std::to_string(range->left) + "-" + std::to_string(range->bottom) +
               "," + std::to_string(range->right);
    }
    return "?";
}

// Each hook appends to the same list, so a test can check the order across hooks as well as the
// calls themselves.
class WatchedGrid : public CGXGridWnd {
public:
    std::vector<std::string> events;
    // Returned by OnBeginDragSelection. FALSE refuses the drag, and the tests here leave it that
    // way.
    BOOL allowDrag = FALSE;

    void OnChangedSelection(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL) override {
        events.push_back((bIsDragging ? "dragging " : "changed ") + text(pChangedRect));
    }
    BOOL OnSelectionBegin(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) override {
        events.push_back("start " + std::to_string(nRow) + "," + std::to_string(nCol));
        return TRUE;
    }
    // Records just the first range of the list, so it describes the selection fully only when that
    // is a single block. The list must not be empty.
    BOOL OnBeginDragSelection(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL) override {
        events.push_back("drag " + std::to_string(nDragKind) + " " + text(&ranges.GetAt(0)) + " from " + std::to_string(nRow));
        return allowDrag;
    }
    BOOL OnRButtonClickedCell(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) override {
        events.push_back("right " + std::to_string(nRow) + "," + std::to_string(nCol));
        return TRUE;
    }
};

class SelectionTest : public GridHostOf<WatchedGrid> {
protected:
    // Sixty rows are more than the window shows, which the scrolling test relies on: row 55 has to
    // start out of view.
    void SetUp() override {
        GridHostOf::SetUp();
        m_grid.SetRowCount(60);
        m_grid.SetColCount(3);
    }
    // Copies the row numbers into a standard vector, which EXPECT_EQ can compare and print. The
    // expected lists are in ascending order.
    std::vector<DWORD> selectedRows() {
        CRowColArray rows;
        m_grid.GetSelectedRows(rows);
        std::vector<DWORD> out;
        for (INT_PTR i = 0; i < rows.GetSize(); ++i) out.push_back(rows[i]);
        return out;
    }
};

}  // namespace

TEST_F(SelectionTest, RowsSelectedOverTheirHeaders) {
    ASSERT_TRUE(ui::selectRows(m_grid, 2, 4));
    EXPECT_EQ(selectedRows(), (std::vector<DWORD>{2, 3, 4}));
    // The press lands on the header cell (2,0) and gives "start". The range then grows row by row,
    // 2-2, 2-3, 2-4, each reported as dragging, and a last report without dragging closes it.
    EXPECT_EQ(m_grid.events, (std::vector<std::string>{"start 2,0", "dragging rows 2-2", "dragging rows 2-3", "dragging rows 2-4",
                                                        "changed rows 2-4"}));
    // A click elsewhere takes the selection away; Ctrl keeps it and adds.
    m_grid.events.clear();
    // Column 0 is the row header, so the click takes the whole row 7 and Ctrl adds it to 2-4.
    ASSERT_TRUE(ui::clickCell(m_grid, 7, 0, MK_CONTROL));
    EXPECT_EQ(selectedRows(), (std::vector<DWORD>{2, 3, 4, 7}));
    // A plain click on a cell drops the selection. The hook gets a null range for that, hence
    // "changed none".
    ASSERT_TRUE(ui::clickCell(m_grid, 9, 2));
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_EQ(m_grid.events.back(), "changed none");
}

TEST_F(SelectionTest, DragOfSelectedRowsAsksFirstAndCanBeSuppressed) {
    ASSERT_TRUE(ui::selectRows(m_grid, 5, 6));
    m_grid.events.clear();
    // The drag starts on row 5, inside the selected rows, so the grid asks OnBeginDragSelection
    // instead of starting a new selection. The refusal leaves that question as the sole event and
    // rows 5-6 selected.
    ASSERT_TRUE(ui::dragRows(m_grid, 5, 20));
    EXPECT_EQ(m_grid.events, (std::vector<std::string>{"drag 1 rows 5-6 from 5"}));
    EXPECT_EQ(selectedRows(), (std::vector<DWORD>{5, 6}));
}

TEST_F(SelectionTest, ListBoxModeSelectsWholeRowsAndKeysMoveThem) {
    m_grid.GetParam()->SetListBoxMode(GX_SELECT_ROWS);
    // Column 2 is an ordinary cell, yet in this mode the click selects the whole row.
    ASSERT_TRUE(ui::clickCell(m_grid, 3, 2));
    EXPECT_EQ(selectedRows(), (std::vector<DWORD>{3}));
    // Shift extends from the row clicked before, 3, to the row clicked now, 5.
    ASSERT_TRUE(ui::clickCell(m_grid, 5, 1, MK_SHIFT));
    EXPECT_EQ(selectedRows(), (std::vector<DWORD>{3, 4, 5}));
    // The key moves on from row 5, the last one clicked, and replaces the three selected rows with
    // row 6 alone.
    m_grid.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(selectedRows(), (std::vector<DWORD>{6}));
}

TEST_F(SelectionTest, FarCellsAreScrolledIntoViewBeforeTheClick) {
    ASSERT_TRUE(ui::rightClickCell(m_grid, 55, 3));
    // The right click reports itself and nothing else: neither the scrolling nor the click changes
    // the selection.
    EXPECT_EQ(m_grid.events, (std::vector<std::string>{"right 55,3"}));
    EXPECT_TRUE(m_grid.IsCellVisible(55, 3));
    EXPECT_GT(m_grid.GetTopRow(), 1u);
}

TEST_F(SelectionTest, ProgramSelectionsAreReportedAndTheTableHoldsTheHeaderRow) {
    m_grid.SelectRange(CGXRange().SetRows(10, 11));
    m_grid.DeselectAll();
    // Selections made by the program come as plain "changed" reports, with no start and no
    // dragging.
    EXPECT_EQ(m_grid.events, (std::vector<std::string>{"changed rows 10-11", "changed none"}));
    m_grid.SelectRange(CGXRange().SetTable());
    EXPECT_EQ(selectedRows().size(), 61u);  // rows 0 to 60
    // FALSE deselects. Taking away rows 1 to 60 also drops row 0, so the header row does not stay
    // selected by itself.
    m_grid.SelectRange(CGXRange().SetRows(1, 60), FALSE);
    EXPECT_TRUE(selectedRows().empty());
}

TEST_F(SelectionTest, EqualNeighboursMergeAlongTheirDirection) {
    const CGXStyle vertical = CGXStyle().SetMergeCell(GX_MERGE_VERTICAL);
    m_grid.SetStyleRange(CGXRange(1, 1, 4, 1), vertical);
    m_grid.SetValueRange(CGXRange(1, 1, 3, 1), "   1 ");
    m_grid.SetValueRange(CGXRange(4, 1), "   2 ");
    CGXRange merged;
    // Asked from the middle of the block, so the search must run both up and down: rows 1 to 3
    // hold equal text and row 4 ends the block.
    ASSERT_TRUE(m_grid.GetMergedCellsRowCol(2, 1, merged));
    EXPECT_EQ(merged, CGXRange(1, 1, 3, 1));
    // Row 4 has the merge style but no equal neighbour, so it is not merged.
    EXPECT_FALSE(m_grid.GetMergedCellsRowCol(4, 1, merged));
    // Exchanged merge bits merge along the row instead.
    m_grid.SetStyleRange(CGXRange(6, 1, 6, 3), CGXStyle().SetMergeCell(GX_MERGE_VERTICAL ^ 3).SetValue("same"));
    ASSERT_TRUE(m_grid.GetMergedCellsRowCol(6, 2, merged));
    EXPECT_EQ(merged, CGXRange(6, 1, 6, 3));
}
