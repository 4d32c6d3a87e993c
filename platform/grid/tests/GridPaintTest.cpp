// The grid on its window and on paper: cells with their interiors, header faces, grid lines and texts,
// the selection and the current cell, the scrolled rows under the frozen ones, the text being edited,
// paints limited to the update area, and the same cells on a printed page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <QImage>

#include "GridHost.h"
#include "PicturePixels.h"
#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "gdi/Painting.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "grid/CGXCheckBox.h"
#include "grid/CGXGridWnd.h"
#include "win32/Paint.h"

namespace gridpaint_file {

using grid_test::keep;
using grid_test::pixel;

// Pixels of text ink (dark) inside the rectangle.
int inkIn(const QImage& image, const CRect& rect) {
    int ink = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100) ++ink;
        }
    }
    return ink;
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
// The grid's own colours: the lines between cells and the face of header cells.
constexpr COLORREF kGridLine = RGB(128, 128, 128);
constexpr COLORREF kHeaderFace = RGB(212, 208, 200);

// Header column 30 pixels wide, columns 1 and 2 60 wide, every row 20 high: column 1 spans x 30..89,
// column 2 x 90..149; row r spans y 20r..20r+19.
class GridPaint : public GridHost {
protected:
    void SetUp() override {
        GridHost::SetUp();
        m_grid.SetRowCount(3);
        m_grid.SetColCount(2);
        m_grid.SetRowHeight(0, 3, 20);
        m_grid.SetColWidth(0, 0, 30);
        m_grid.SetColWidth(1, 2, 60);
        m_grid.SetValueRange(CGXRange(1, 2), "88 88");
    }
    static CRect inside(int col, int row) {
        const int left = col == 0 ? 0 : 30 + (col - 1) * 60;
        const int right = col == 0 ? 30 : left + 60;
        return CRect(left + 3, row * 20 + 3, right - 3, row * 20 + 17);
    }
};

TEST_F(GridPaint, DrawsCellsHeadersLinesAndTexts) {
    const QImage picture = gdi::renderWindow(m_grid.m_hWnd);
    keep(picture, "grid-cells");
    struct Case { int x; int y; COLORREF colour; const char* what; };
    const Case cases[] = {
        {40, 10, kHeaderFace, "column header"},
        {15, 30, kHeaderFace, "row header"},
        {60, 30, kWhite, "empty cell"},
        {30, 30, kGridLine, "line between columns 0 and 1"},
        {90, 50, kGridLine, "line between columns 1 and 2"},
        {60, 40, kGridLine, "line between rows 1 and 2"},
        {150, 30, kGridLine, "right side of the last column"},
        {300, 30, static_cast<COLORREF>(GetSysColor(COLOR_BTNFACE)), "beyond the last column"},
        {60, 200, static_cast<COLORREF>(GetSysColor(COLOR_BTNFACE)), "below the last row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pixel(picture, c.x, c.y), c.colour);
    }
    EXPECT_GT(inkIn(picture, inside(2, 1)), 10) << "the text of cell 1,2";
    EXPECT_EQ(inkIn(picture, inside(1, 1)), 0);
    // No paint leaves the window to be painted again.
    RECT left;
    EXPECT_FALSE(GetUpdateRect(m_grid.m_hWnd, &left, FALSE));
}

TEST_F(GridPaint, HighlightsTheSelectionAndFramesTheCurrentCellWhileFocused) {
    m_grid.SelectRange(CGXRange(2, 1, 2, 2));
    m_grid.SetCurrentCell(3, 1);
    m_grid.SetFocus();
    const QImage picture = gdi::renderWindow(m_grid.m_hWnd);
    keep(picture, "grid-selection");
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(pixel(picture, 60, 50), highlight);
    EXPECT_EQ(pixel(picture, 120, 50), highlight);
    EXPECT_EQ(pixel(picture, 60, 30), kWhite) << "a cell outside the selection";
    // Current cell 3,1 (x 30..89, y 60..79): a frame two pixels thick around a white interior.
    EXPECT_EQ(pixel(picture, 31, 70), RGB(0, 0, 0));
    EXPECT_EQ(pixel(picture, 60, 61), RGB(0, 0, 0));
    EXPECT_EQ(pixel(picture, 60, 70), kWhite);
    // Without the focus the current cell shows no frame; the selection stays highlighted.
    m_host.SetFocus();
    const QImage unfocused = gdi::renderWindow(m_grid.m_hWnd);
    EXPECT_EQ(pixel(unfocused, 30, 70), kGridLine) << "only the grid line on the cell's left side";
    EXPECT_EQ(pixel(unfocused, 31, 70), kWhite);
    EXPECT_EQ(pixel(unfocused, 60, 61), kWhite);
    EXPECT_EQ(pixel(unfocused, 60, 50), highlight);
}

TEST_F(GridPaint, ShowsTheScrolledRowsUnderTheHeaderRow) {
    m_grid.SetRowCount(40);
    m_grid.SetRowHeight(0, 40, 20);
    m_grid.SetStyleRange(CGXRange(25, 1), CGXStyle().SetInterior(kRed));
    m_grid.SetTopRow(25);
    const QImage picture = gdi::renderWindow(m_grid.m_hWnd);
    EXPECT_EQ(pixel(picture, 40, 10), kHeaderFace);
    EXPECT_EQ(pixel(picture, 60, 30), kRed) << "row 25 right under the header row";
    EXPECT_EQ(pixel(picture, 60, 50), kWhite);
}

TEST_F(GridPaint, ShowsTheTextBeingEditedBeforeItIsStored) {
    m_grid.SetCurrentCell(1, 1);
    gdi::renderWindow(m_grid.m_hWnd);
    for (const char c : std::string("888")) SendMessage(m_grid.m_hWnd, WM_CHAR, static_cast<WPARAM>(c), 1);
    UpdateWindow(m_grid.m_hWnd);
    const HDC dc = GetDC(m_grid.m_hWnd);
    const QImage picture = gdi::imageOfDC(dc);
    ReleaseDC(m_grid.m_hWnd, dc);
    keep(picture, "grid-editing");
    EXPECT_TRUE(m_grid.GetValueRowCol(1, 1).IsEmpty());
    EXPECT_GT(inkIn(picture, inside(1, 1)), 10);
}

TEST_F(GridPaint, PaintsOnlyTheCellAskedFor) {
    gdi::renderWindow(m_grid.m_hWnd);
    m_grid.LockUpdate(TRUE);
    m_grid.SetStyleRange(CGXRange(1, 1, 1, 2), CGXStyle().SetInterior(kRed));
    m_grid.LockUpdate(FALSE);
    m_grid.RedrawRowCol(1, 1);
    UpdateWindow(m_grid.m_hWnd);
    const HDC dc = GetDC(m_grid.m_hWnd);
    const QImage picture = gdi::imageOfDC(dc);
    ReleaseDC(m_grid.m_hWnd, dc);
    EXPECT_EQ(pixel(picture, 60, 30), kRed);
    EXPECT_EQ(pixel(picture, 120, 25), kWhite) << "cell 1,2 was not asked to repaint";
}

TEST_F(GridPaint, ZoomScalesCellsAndTexts) {
    const QImage normal = gdi::renderWindow(m_grid.m_hWnd);
    m_grid.SetZoom(200);
    const QImage zoomed = gdi::renderWindow(m_grid.m_hWnd);
    keep(zoomed, "grid-zoom-200");
    EXPECT_EQ(pixel(zoomed, 60, 50), kGridLine) << "column 1 starts at 60";
    EXPECT_EQ(pixel(zoomed, 120, 60), kWhite) << "cell 1,1 reaches 180 by 80";
    EXPECT_GT(inkIn(zoomed, CRect(183, 43, 297, 77)), 3 * inkIn(normal, inside(2, 1)));
}

TEST_F(GridPaint, PrintsTheCellsAsTheWindowShowsThem) {
    // A page at screen resolution without margins: printed cells land where the window shows them.
    m_grid.GetParam()->GetProperties()->SetMargins(0, 0, 0, 0);
    const QImage shown = gdi::renderWindow(m_grid.m_hWnd);
    const HDC page = gdi::createPageDC(400, 300, 96);
    ASSERT_NE(page, nullptr);
    CDC dc;
    dc.Attach(page);
    CPrintInfo info;
    m_grid.OnGridBeginPrinting(&dc, &info);
    ASSERT_EQ(m_grid.GetPrintPageCount(), 1u);
    info.m_nCurPage = 1;
    m_grid.OnGridPrint(&dc, &info);
    m_grid.OnGridEndPrinting(&dc, &info);
    const QImage printed = gdi::imageOfDC(page);
    keep(printed, "grid-printed");
    // The three columns and four rows with the lines on their right and lower sides.
    int differing = 0;
    for (int y = 0; y <= 80; ++y) {
        for (int x = 0; x <= 150; ++x) differing += pixel(printed, x, y) != pixel(shown, x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inkIn(printed, inside(2, 1)), 10);
}

// A program's own check-box cell (a measurement or tolerance grid registers one under its own id).
class NotifyingCheckBox : public CGXCheckBox {
public:
    using CGXCheckBox::CGXCheckBox;
};
constexpr WORD kOwnCheckBox = 52516;

// Column 1 shows the kit's check boxes, column 2 those of a control derived from it, set in row 1 and
// cleared in row 2: both draw the same boxes, and neither the value "1" or "0" as a text.
TEST_F(GridPaint, ACheckBoxControlOfTheProgramsOwnDrawsTheKitsBox) {
    m_grid.RegisterControl(kOwnCheckBox, new NotifyingCheckBox(&m_grid));
    m_grid.SetStyleRange(CGXRange(1, 1, 2, 1), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX));
    m_grid.SetStyleRange(CGXRange(1, 2, 2, 2), CGXStyle().SetControl(kOwnCheckBox));
    m_grid.SetValueRange(CGXRange(1, 1, 1, 2), "1");
    m_grid.SetValueRange(CGXRange(2, 1, 2, 2), "0");
    m_grid.SetValueRange(CGXRange(3, 1, 3, 2), "1");
    const QImage picture = gdi::renderWindow(m_grid.m_hWnd);
    keep(picture, "grid-check-boxes");
    const auto cell = [&](int col, int row) {
        const CRect r = inside(col, row);
        return picture.copy(r.left, r.top, r.Width(), r.Height());
    };
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(1, row), cell(2, row));
        // A box: its frame darkens more of the cell than the one-character text of row 3.
        EXPECT_GT(inkIn(picture, inside(2, row)), inkIn(picture, inside(2, 3)));
    }
    EXPECT_NE(cell(2, 1), cell(2, 2)) << "a set box looks like a cleared one";
}

// A number without an alignment of its own stands at the right of its cell, a text at the left; an
// alignment the style gives wins.
TEST_F(GridPaint, NumbersStandAtTheRightUnlessTheirStyleSaysOtherwise) {
    struct Case {
        CGXStyle style;
        bool right;
        const char* what;
    };
    const Case cases[] = {
        {CGXStyle().SetValue(88.0), true, "a number"},
        {CGXStyle().SetValue("88"), false, "a text of digits"},
        {CGXStyle().SetValue(88.0).SetHorizontalAlignment(GX_LEFT), false, "a number set to the left"},
        {CGXStyle().SetValue("88").SetHorizontalAlignment(GX_RIGHT), true, "a text set to the right"},
    };
    // Column 1 (x 30..89): its left and right thirds.
    const CRect left(33, 23, 50, 37);
    const CRect right(70, 23, 87, 37);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_grid.SetStyleRange(CGXRange(1, 1), c.style, gxCopy);
        const QImage picture = gdi::renderWindow(m_grid.m_hWnd);
        EXPECT_EQ(inkIn(picture, right) > 0, c.right);
        EXPECT_EQ(inkIn(picture, left) > 0, !c.right);
    }
}

// Fitted columns are as wide as their texts need in the font they are drawn with: a column of wide
// letters gets more room than one of as many narrow ones, and each shows as much of its text as a wide
// column does. With GX_NOSHRINKSIZE a wider column keeps its width; a narrower one still grows.
TEST_F(GridPaint, FittedColumnsShowTheirWholeTexts) {
    m_grid.SetValueRange(CGXRange(1, 1), "WWWWWWWWWW");
    m_grid.SetValueRange(CGXRange(1, 2), "iiiiiiiiii");
    ASSERT_TRUE(m_grid.ResizeColWidthsToFit(CGXRange().SetTable()));
    const int wide = m_grid.GetColWidth(1);
    const int narrow = m_grid.GetColWidth(2);
    EXPECT_GT(wide, narrow + 20);
    const auto inkOfColumn = [&](ROWCOL col) {
        CRect rect;
        EXPECT_TRUE(m_grid.GetCellRect(1, col, rect));
        return inkIn(gdi::renderWindow(m_grid.m_hWnd), rect);
    };
    for (ROWCOL col = 1; col <= 2; ++col) {
        SCOPED_TRACE(col);
        const int fitted = m_grid.GetColWidth(col);
        const int shown = inkOfColumn(col);
        m_grid.SetColWidth(col, col, 200);
        EXPECT_EQ(shown, inkOfColumn(col)) << "the fitted column cuts its text";
        m_grid.SetColWidth(col, col, fitted);
    }

    m_grid.SetColWidth(1, 1, 250);
    m_grid.SetColWidth(2, 2, 5);
    m_grid.ResizeColWidthsToFit(CGXRange().SetTable(), GX_UPDATENOW | GX_NOSHRINKSIZE);
    EXPECT_EQ(m_grid.GetColWidth(1), 250);
    EXPECT_EQ(m_grid.GetColWidth(2), narrow);
    m_grid.ResizeColWidthsToFit(CGXRange().SetTable());
    EXPECT_EQ(m_grid.GetColWidth(1), wide);
}

}  // namespace gridpaint_file
