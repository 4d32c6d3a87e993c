// Rows of the grid: insertion moves styles along, frozen rows stay on top while the others scroll,
// hidden rows take no room.

#include <gtest/gtest.h>

#include <vector>

#include "GridHost.h"
#include "win32/ControlMessages.h"

namespace {

class TopRowGrid : public CGXGridWnd {
public:
    std::vector<ROWCOL> tops;
    void OnTopRowMoved(ROWCOL nNewTopRow) override { tops.push_back(nNewTopRow); }
};

}  // namespace

TEST_F(GridHost, InsertedRowsMoveTheRowsBehindWithTheirStyles) {
    m_grid.SetRowCount(4);
    m_grid.SetColCount(3);
    const COLORREF red = RGB(150, 40, 40);
    const COLORREF green = RGB(50, 100, 50);
    m_grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetValue("first").SetTextColor(red));
    m_grid.SetStyleRange(CGXRange().SetRows(2), CGXStyle().SetInterior(green));
    m_grid.SetValueRange(CGXRange(2, 2), 7.0);
    m_grid.SetRowHeight(3, 3, 40);
    m_grid.SetValueRange(CGXRange(3, 1), "covering");
    m_grid.SetCoveredCellsRowCol(3, 1, 4, 2);
    m_grid.SetCurrentCell(3, 3);
    m_grid.SelectRange(CGXRange().SetRows(2, 3));

    ASSERT_TRUE(m_grid.InsertRows(2, 2));

    EXPECT_EQ(m_grid.GetRowCount(), 6u);
    CGXStyle style;
    m_grid.ComposeStyleRowCol(1, 1, &style);
    EXPECT_EQ(style.GetTextColor(), red);  // before the insertion: unchanged
    // The new rows hold nothing of what was there.
    m_grid.ComposeStyleRowCol(2, 2, &style);
    EXPECT_FALSE(style.GetIncludeValue());
    EXPECT_FALSE(style.GetIncludeInterior());
    // Old row 2 is row 4 with its row style and value, old row 3 row 5 with its height and covered range.
    m_grid.ComposeStyleRowCol(4, 2, &style);
    EXPECT_EQ(style.GetInterior(), green);
    EXPECT_EQ(m_grid.GetValueRowCol(4, 2), "7");
    EXPECT_EQ(m_grid.GetRowHeight(5), 40);
    EXPECT_EQ(m_grid.GetRowHeight(3), m_grid.GetDefaultRowHeight());
    CGXRange covered;
    ASSERT_TRUE(m_grid.GetCoveredCellsRowCol(6, 2, covered));
    EXPECT_EQ(covered, CGXRange(5, 1, 6, 2));
    // The current cell and the selection stay on their rows.
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(m_grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, 5u);
    CRowColArray rows;
    m_grid.GetSelectedRows(rows);
    ASSERT_EQ(rows.GetSize(), 2);
    EXPECT_EQ(rows[0], 4u);
    EXPECT_EQ(rows[1], 5u);
}

TEST_F(GridHost, InsertionAtTheEndAndRemoval) {
    m_grid.SetRowCount(2);
    m_grid.SetColCount(1);
    m_grid.SetValueRange(CGXRange(2, 1), "last");
    EXPECT_TRUE(m_grid.InsertRows(3, 50));  // after the last row
    EXPECT_EQ(m_grid.GetRowCount(), 52u);
    EXPECT_FALSE(m_grid.InsertRows(54, 1));  // beyond one past the last
    EXPECT_FALSE(m_grid.InsertRows(0, 1));   // the header row stays first
    EXPECT_TRUE(m_grid.RemoveRows(1, 1));
    EXPECT_EQ(m_grid.GetValueRowCol(1, 1), "last");
    EXPECT_EQ(m_grid.GetRowCount(), 51u);
}

class FrozenRowsTest : public GridHostOf<TopRowGrid, 400, 200> {
protected:
    void SetUp() override {
        GridHostOf::SetUp();
        m_grid.SetRowCount(100);
        m_grid.SetColCount(3);
        m_grid.SetDefaultRowHeight(20);  // ten rows fill the 200 pixels
        m_grid.SetFrozenRows(2);
        m_grid.tops.clear();
    }
    int topOf(ROWCOL row) {
        RECT rect{};
        return m_grid.GetCellRect(row, 1, rect) ? rect.top : -1;
    }
};

TEST_F(FrozenRowsTest, FrozenRowsStayWhileTheOthersScroll) {
    EXPECT_EQ(m_grid.GetTopRow(), 3u);
    EXPECT_EQ(topOf(1), 20);
    EXPECT_EQ(topOf(3), 60);
    m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 47), 0);
    EXPECT_EQ(m_grid.GetTopRow(), 50u);
    EXPECT_EQ(topOf(0), 0);
    EXPECT_EQ(topOf(1), 20);
    EXPECT_EQ(topOf(2), 40);
    EXPECT_EQ(topOf(50), 60);
    EXPECT_EQ(topOf(3), -1);  // scrolled off
    EXPECT_EQ(m_grid.GetLastVisibleRow(), 56u);
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(m_grid.HitTest(CPoint(10, 45), row, col));
    EXPECT_EQ(row, 2u);
    ASSERT_TRUE(m_grid.HitTest(CPoint(10, 65), row, col));
    EXPECT_EQ(row, 50u);
    // Scrolling up stops at the first row after the frozen ones.
    m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    EXPECT_EQ(m_grid.GetTopRow(), 3u);
    EXPECT_TRUE(m_grid.SetTopRow(1));
    EXPECT_EQ(m_grid.GetTopRow(), 3u);
    EXPECT_EQ(m_grid.tops, (std::vector<ROWCOL>{50, 3}));
}

TEST_F(FrozenRowsTest, ProgramChangesMoveTheTopRowSilently) {
    m_grid.GetParam()->SetProgramChange(TRUE);
    m_grid.ScrollCellInView(80, 1);
    m_grid.GetParam()->SetProgramChange(FALSE);
    EXPECT_TRUE(m_grid.tops.empty());
    EXPECT_TRUE(m_grid.IsCellVisible(80, 1));
    EXPECT_EQ(m_grid.GetLastVisibleRow(), 80u);
    m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(m_grid.tops, (std::vector<ROWCOL>{m_grid.GetTopRow()}));
}

TEST_F(FrozenRowsTest, HiddenRowsTakeNoRoomAndZoomScales) {
    m_grid.HideRows(1, 1);
    EXPECT_EQ(topOf(2), 20);
    EXPECT_EQ(topOf(1), -1);
    EXPECT_EQ(m_grid.GetRowHeight(1), 0);
    m_grid.SetZoom(150);
    EXPECT_EQ(m_grid.GetRowHeight(2), 30);
    EXPECT_EQ(topOf(3), 60);
}
