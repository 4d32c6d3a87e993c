// The sideways grid: logical operations reach the other dimension when transposed, hooks arrive in logical
// coordinates, formulas exchange their references, and text export writes logical rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/CMemFile.h"
#include "CSidewayGridWnd.h"
#include "ui/GridInput.h"

namespace {

// The tests address a CSidewayGridWnd by logical row and column and check where the data ends up
// in the CGXGridWnd beneath it, and that reading, hooks, selection and export come back in logical
// terms. SidewayGridHost supplies a real parent window and a grid built transposed or not, so one
// test body can run for both. WatchedSidewayGrid notes the coordinates its right-click hook
// receives, and describe turns a range into text that depends on its type. The range and formula
// conversions are static and are tested without any window.
class WatchedSidewayGrid : public CSidewayGridWnd {
public:
    using CSidewayGridWnd::CSidewayGridWnd;
    std::vector<std::string> events;

    BOOL OnRightClick(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) override {
        events.push_back("right " + std::to_string(nRow) + "," + std::to_string(nCol));
        return TRUE;
    }
};

class SidewayGridHost {
public:
    // The parent window has to exist before the grid can be created as its child. EXPECT is used
    // because the ASSERT macros return from the function, which a constructor does not allow.
    explicit SidewayGridHost(bool transposed) : grid(transposed) {
        EXPECT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        EXPECT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1000));
    }
    // The child goes first: destroying the parent would destroy the grid's window along with it.
    ~SidewayGridHost() {
        grid.DestroyWindow();
        host.DestroyWindow();
    }
    CWnd host;
    WatchedSidewayGrid grid;
};

std::string describe(const CGXRange& r) {
    // Validity is asked before the type, so a range that was given coordinates and then
    // invalidated reads "invalid" instead of showing its old numbers.
    if (!r.IsValid()) return "invalid";
    switch (r.GetType()) {
    case CGXRange::cells:
        return "cells " + std::to_string(r.top) + "," + std::to_string(r.left) + "-" + std::to_string(r.bottom) + "," +
               std::to_string(r.right);
    case CGXRange::rows: return "rows " + std::to_string(r.top) + "-" + std::to_string(r.bottom);
    case CGXRange::cols: return "cols " + std::to_string(r.left) + "-" + std::to_string(r.right);
    case CGXRange::table: return "table";
    }
    return "?";
}

// A cell range swaps top with left and bottom with right, so 1,2-3,5 becomes 2,1-5,3. Whole rows
// become whole columns with the same numbers and the reverse, while a table or an invalid range
// stays what it is.
TEST(SidewayGridTest, RangesTransposeByType) {
    CGXRange invalid(1, 2, 3, 5);
    invalid.SetInvalid();
    const struct {
        CGXRange range;
        std::string expected;
    } cases[] = {
        {CGXRange(1, 2, 3, 5), "cells 2,1-5,3"},
        {CGXRange().SetRows(4, 6), "cols 4-6"},
        {CGXRange().SetCols(2, 9), "rows 2-9"},
        {CGXRange().SetTable(), "table"},
        {invalid, "invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.range));
        EXPECT_EQ(describe(CSidewayGridWnd::TransposeRange(c.range)), c.expected);
    }
}

TEST(SidewayGridTest, FormulasExchangeRowsAndColumns) {
    // B3 is column 2, row 3, so it becomes column 3, row 2: C2. Dollar signs keep their place in
    // the text rather than following their dimension (b$3 gives C$2), and letters come out in
    // upper case. Column XY is 24 * 26 + 25 = 649; having no row number, it turns into a bare 649,
    // just as A0 turns into 1. Quoted text, even with its quote left open, function names such as
    // AVG2 and text without a leading equals sign are left alone.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"=A1+@SUM(B1..B3)*2", "=A1+@SUM(A2..C2)*2"},
        {"=B3", "=C2"},
        {"=$B$3+b$3", "=$C$2+C$2"},
        {"=AA1", "=A27"},
        {"=A0", "=1"},
        {"=XY+1", "=649+1"},
        {"=1+XY", "=1+649"},
        {"=\"B3 stays\"&A2", "=\"B3 stays\"&B1"},
        {"=\"open B3", "=\"open B3"},
        {"=@AVG2(A1..A2)", "=@AVG2(A1..B1)"},
        {"A1", "A1"},
        {"=", "="},
        {"", ""},
        // A row beyond the grid has no column letters: the reference stays as written.
        {"=A99999999999", "=A99999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_STREQ(CSidewayGridWnd::TransposeFormula(CString(c.in)).GetString(), c.out);
    }
}

TEST(SidewayGridTest, CountsReachTheOtherDimensionWhenTransposed) {
    for (const bool transposed : {false, true}) {
        SCOPED_TRACE(transposed);
        SidewayGridHost h(transposed);
        h.grid.SetRowCount(100);
        h.grid.SetColCount(4);
        EXPECT_EQ(h.grid.GetRowCount(), 100u);
        EXPECT_EQ(h.grid.GetColCount(), 4u);
        // The qualified calls go past the sideways layer to the base grid, which shows the
        // dimensions as they are really held.
        EXPECT_EQ(h.grid.CGXGridWnd::GetColCount(), transposed ? 100u : 4u);
        EXPECT_EQ(h.grid.CGXGridWnd::GetRowCount(), transposed ? 4u : 100u);

        // Logical cell 3,2 is held at 2,3 in a transposed grid. The merge direction has to turn
        // with it, or the cell would merge across the wrong neighbours.
        h.grid.SetStyleRange(CGXRange(3, 2), CGXStyle().SetValue("x").SetMergeCell(GX_MERGE_VERTICAL));
        CGXStyle shown;
        // ComposeStyleRowCol is given shown coordinates here, hence the swapped pair when
        // transposed.
        ASSERT_TRUE(h.grid.ComposeStyleRowCol(transposed ? 2 : 3, transposed ? 3 : 2, &shown));
        EXPECT_STREQ(shown.GetValue().GetString(), "x");
        EXPECT_EQ(shown.GetMergeCell(), transposed ? GX_MERGE_HORIZONTAL : GX_MERGE_VERTICAL);

        // The formula is entered before A3 has its number, so the 42 below also proves that a
        // later change of A3 reaches it. When transposed, the reference must point to C1 for the
        // sum to find the 41.
        h.grid.SetFormulaValue(5, 1, "=A3+1");
        ASSERT_TRUE(h.grid.GetParam());
        CString value;
        h.grid.SetStyleRange(CGXRange(3, 1), CGXStyle().SetValue(41.0));
        h.grid.GetValue(5, 1, value);
        EXPECT_STREQ(value.GetString(), "42");
    }
}

TEST(SidewayGridTest, RightClickArrivesInLogicalCoordinates) {
    SidewayGridHost h(true);
    h.grid.SetRowCount(20);
    h.grid.SetColCount(10);
    // The click is given in shown coordinates, row 2 and column 7. Twenty logical rows and ten
    // columns are shown as ten rows and twenty columns, so that cell exists, and the hook must
    // report it as 7,2.
    ASSERT_TRUE(ui::rightClickCell(h.grid, 2, 7));
    EXPECT_EQ(h.grid.events, (std::vector<std::string>{"right 7,2"}));
}

TEST(SidewayGridTest, SelectedRowsOfATransposedGridAreShownColumns) {
    SidewayGridHost h(true);
    h.grid.SetRowCount(10);
    h.grid.SetColCount(3);
    // Logical rows 4 to 6 are selected, which the transposed grid holds as columns. Both queries
    // below must turn them back into rows.
    h.grid.SelectRange(CGXRange().SetRows(4, 6));
    CRowColArray rows;
    ASSERT_EQ(h.grid.GetSelectedRows(rows, TRUE), 3u);
    EXPECT_EQ(rows[0], 4u);
    EXPECT_EQ(rows[2], 6u);
    CGXRangeList ranges;
    ASSERT_TRUE(h.grid.GetSelectedRanges(ranges));
    EXPECT_EQ(describe(ranges.GetAt(0)), "rows 4-6");
}

TEST(SidewayGridTest, TransposedExportWritesLogicalRows) {
    SidewayGridHost h(true);
    h.grid.SetRowCount(2);
    h.grid.SetColCount(2);
    // The first entry of each line goes into column 0, the row header; rows count from 1, hence
    // row - 1 in the index.
    const char* cells[2][3] = {{"r1", "a", "b"}, {"r2", "c", "d"}};
    for (ROWCOL row = 1; row <= 2; ++row)
        for (ROWCOL col = 0; col <= 2; ++col)
            h.grid.SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(cells[row - 1][col]));
    h.grid.SetCopySeparator(";");
    CMemFile file;
    // Starting at column 0 brings the row headers into the export.
    ASSERT_TRUE(h.grid.CopyRangeText(file, CGXRange(1, 0, 2, 2)));
    std::string written(static_cast<std::size_t>(file.GetLength()), '\0');
    // Writing left the file position at the end, so without going back the read would find
    // nothing.
    file.SeekToBegin();
    file.Read(written.data(), static_cast<UINT>(written.size()));
    EXPECT_EQ(written, "r1;a;b\r\nr2;c;d\r\n");

    CGXRange invalid;
    CMemFile none;
    // A range that was never set is refused, and nothing may have been written by then.
    EXPECT_FALSE(h.grid.CopyRangeText(none, invalid));
    EXPECT_EQ(none.GetLength(), 0u);
}

TEST(SidewayGridTest, RowSelectModeOnlyWhileNotTransposed) {
    for (const bool transposed : {false, true}) {
        SCOPED_TRACE(transposed);
        SidewayGridHost h(transposed);
        h.grid.SetParamListBoxMode(GX_SELECT_ROWS);
        // A transposed grid does not take up row selection: the mode reads back as cell selection.
        EXPECT_EQ(h.grid.GetParamListBoxMode(), transposed ? GX_SELECT_CELLS : GX_SELECT_ROWS);
    }
}

}  // namespace
