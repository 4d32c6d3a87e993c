// The grid on the screen: WM_PAINT draws the cells that lie in the update area (the frozen rows and
// columns first, then the scrolling ones from the top row and left column on) through the same cell
// drawing as printing, at the grid's zoom, with the selection highlighted and the current cell framed
// while the grid has the focus.
// The area beyond the last row and column shows the face colour.

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "gdi/Drawing.h"
#include "gdi/Painting.h"
#include "gdi/SystemMetrics.h"
#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "grid/GridCellDrawing.h"
#include "grid/GridShown.h"

using grid::detail::Shown;

void CGXGridWnd::OnGridPaint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc == nullptr) return;
    CRect client;
    GetClientRect(&client);
    const CRect update(paint.rcPaint);
    ::FillRect(dc, &update, GetSysColorBrush(COLOR_BTNFACE));
    if (m_pParam != nullptr) {
        const std::vector<Shown> rows = grid::detail::shownRows(*this, client.Height());
        const std::vector<Shown> cols = grid::detail::shownCols(*this, client.Width());
        // The current cell is framed while the grid has the keyboard focus.
        const bool focused = HasFocus();
        const int dpi = grid::detail::kScreenDpi * m_nZoom / 100;
        grid::detail::CellPainter painter(dc, dpi, dpi);
        std::set<std::pair<ROWCOL, ROWCOL>> coveredDrawn;
        for (const Shown& row : rows) {
            // A cell's grid lines reach one pixel past it, onto its right and lower neighbours.
            if (row.to < update.top || row.from >= update.bottom) continue;
            for (const Shown& col : cols) {
                if (col.to < update.left || col.from >= update.right) continue;
                CGXRange covered(row.index, col.index);
                GetCoveredCellsRowCol(row.index, col.index, covered);
                CRect rect(col.from, row.from, col.to, row.to);
                if (covered.top != covered.bottom || covered.left != covered.right) {
                    // A covered range is drawn whole, by the first of its cells that the update reaches.
                    if (!coveredDrawn.insert({covered.top, covered.left}).second) continue;
                    if (!GetCellRect(covered.top, covered.left, rect)) continue;
                }
                const bool current = IsCurrentCell(covered.top, covered.left);
                CString text;
                if (current && m_pCurrentControl != nullptr && m_pCurrentControl->IsActive()) {
                    m_pCurrentControl->GetCurrentText(text);
                } else {
                    text = GetShownText(covered.top, covered.left);
                }
                painter.drawCell(*this, covered.top, covered.left, rect, text,
                                 {IsCellSelected(covered.top, covered.left) != FALSE, current, current && focused});
            }
        }
    }
    ::EndPaint(m_hWnd, &paint);
}

void CGXGridWnd::RedrawRowCol(ROWCOL nRow, ROWCOL nCol) {
    RECT rect;
    if (m_bLockUpdate || !m_hWnd || !GetCellRect(nRow, nCol, rect)) return;
    // With the grid lines that reach onto the right and lower neighbours.
    ++rect.right;
    ++rect.bottom;
    InvalidateRect(&rect, FALSE);
}
