// Row heights and column widths dragged at the header edges: over the right edge of a column in the
// header rows (the lower edge of a row in the header columns) the cursor shows the sizing arrows, and a
// drag from there gives the column (row) the size the edge is dragged to, as the grid keeps sizes (at
// zoom 100). The parameter object says whether the operator may size rows and columns.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "grid/CGXGridWnd.h"
#include "grid/GridShown.h"
#include "win32/Cursors.h"

namespace {

// How far from an edge (pixels, either side) the mouse still takes it.
constexpr int kEdgeReach = 3;
// The smallest size a drag leaves a row or column (shown pixels).
constexpr int kSmallestTrackedSize = 4;

using grid::detail::Shown;

// The shown item whose far edge lies within reach of `at`; the nearest when two are.
const Shown* edgeNear(const std::vector<Shown>& shown, int at) {
    const Shown* found = nullptr;
    for (const Shown& item : shown) {
        if (std::abs(item.to - at) > kEdgeReach) continue;
        if (!found || std::abs(item.to - at) < std::abs(found->to - at)) found = &item;
    }
    return found;
}

// The extent the header rows (columns) take: the end of the last header item on show.
int headerExtent(const std::vector<Shown>& shown, ROWCOL headers) {
    int extent = 0;
    for (const Shown& item : shown)
        if (item.index <= headers) extent = item.to;
    return extent;
}

}  // namespace

BOOL CGXGridWnd::HitEdge(CPoint point, EdgeHit& hit) const {
    if (!m_pParam || !m_hWnd) return FALSE;
    CRect client;
    GetClientRect(&client);
    const std::vector<Shown> rows = grid::detail::shownRows(*this, client.Height());
    const std::vector<Shown> cols = grid::detail::shownCols(*this, client.Width());
    if (m_pParam->IsTrackColWidth() && point.y >= 0 && point.y < headerExtent(rows, m_nHeaderRows)) {
        if (const Shown* col = edgeNear(cols, point.x)) {
            hit = EdgeHit{false, col->index, col->to};
            return TRUE;
        }
    }
    if (m_pParam->IsTrackRowHeight() && point.x >= 0 && point.x < headerExtent(cols, m_nHeaderCols)) {
        if (const Shown* row = edgeNear(rows, point.y)) {
            hit = EdgeHit{true, row->index, row->to};
            return TRUE;
        }
    }
    return FALSE;
}

void CGXGridWnd::SetTrackingCursor(bool rows) const { ::SetCursor(LoadCursor(nullptr, rows ? IDC_SIZENS : IDC_SIZEWE)); }

BOOL CGXGridWnd::OnGridSetCursor(UINT nHitTest) {
    if (nHitTest != HTCLIENT || m_tracking != Tracking::none) return FALSE;
    POINT screen{};
    if (!GetCursorPos(&screen)) return FALSE;
    CPoint point(screen);
    ScreenToClient(&point);
    EdgeHit hit;
    if (!HitEdge(point, hit)) return FALSE;
    SetTrackingCursor(hit.rows);
    return TRUE;
}

BOOL CGXGridWnd::BeginEdgeTracking(CPoint point) {
    EdgeHit hit;
    if (!HitEdge(point, hit)) return FALSE;
    m_sizing = hit;
    m_nSizingStart = hit.rows ? m_pParam->GetData().GetRowHeight(hit.index) : m_pParam->GetData().GetColWidth(hit.index);
    m_tracking = Tracking::sizing;
    SetTrackingCursor(hit.rows);
    SetCapture();
    return TRUE;
}

void CGXGridWnd::TrackEdgeTo(CPoint point) {
    SetTrackingCursor(m_sizing.rows);
    const int moved = (m_sizing.rows ? point.y : point.x) - m_sizing.edge;
    // The drag is in shown pixels; the grid keeps sizes at zoom 100.
    const int shown = std::max(ZoomedSize(m_nSizingStart) + moved, kSmallestTrackedSize);
    const int size = std::max(shown * 100 / std::max(m_nZoom, 1), 1);
    if (m_sizing.rows) {
        if (size != m_pParam->GetData().GetRowHeight(m_sizing.index)) SetRowHeight(m_sizing.index, m_sizing.index, size);
    } else if (size != m_pParam->GetData().GetColWidth(m_sizing.index)) {
        SetColWidth(m_sizing.index, m_sizing.index, size);
    }
}
