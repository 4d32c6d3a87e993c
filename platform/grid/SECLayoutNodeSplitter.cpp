/*
 * Divides a rectangle between two nodes, one above the other or side by side, with a draggable bar
 * between them. RecalcLayout works out the bar and both parts from the stored position and passes
 * the parts on, so nested splitters lay themselves out in turn. The mouse handlers turn a drag
 * into a new position through DragTo, which runs the same layout again. The splitter's window
 * covers just the bar, so mouse points are relative to the bar and not to the node.
 */
#include "grid/SECLayoutNodeSplitter.h"

#include <algorithm>

#include "gdi/CDC.h"
#include "gdi/SystemMetrics.h"
#include "mfc/MessageMap.h"
#include "win32/Cursors.h"

IMPLEMENT_DYNAMIC(SECLayoutNodeSplitter, CWnd)

BEGIN_MESSAGE_MAP(SECLayoutNodeSplitter, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void SECLayoutNodeWnd::RecalcLayout(const CRect& rect) {
    SECLayoutNode::RecalcLayout(rect);
    // The rectangle is remembered even when there is no window yet to move.
    if (m_pWnd != nullptr && m_pWnd->m_hWnd != nullptr) m_pWnd->MoveWindow(&rect);
}

BOOL SECLayoutNodeSplitter::Create(CWnd* pParentWnd, const RECT& rect, DWORD dwStyle, UINT nID) {
    return CWnd::Create(nullptr, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void SECLayoutNodeSplitter::AddPane(int row, int col, SECLayoutNode* pNode) {
    if (row < 0 || row > 1 || col < 0 || col > 1) return;
    m_panes[row][col] = pNode;
}

void SECLayoutNodeSplitter::RemovePane(int row, int col) {
    if (row < 0 || row > 1 || col < 0 || col > 1) return;
    m_panes[row][col] = nullptr;
}

SECLayoutNode* SECLayoutNodeSplitter::GetPane(int row, int col) const {
    if (row < 0 || row > 1 || col < 0 || col > 1) return nullptr;
    return m_panes[row][col];
}

void SECLayoutNodeSplitter::RecalcLayout(const CRect& rect) {
    SECLayoutNode::RecalcLayout(rect);
    SECLayoutNode* first = m_panes[0][0];
    const bool stacked = IsStacked();
    SECLayoutNode* second = stacked ? m_panes[1][0] : m_panes[0][1];
    const int extent = stacked ? rect.Height() : rect.Width();
    int at = m_positions[stacked ? 1 : 0];
    // A position of 0 means none was set, and the first part gets a third: 100 of 300. The stored
    // position is left at 0, so the share follows the node's size until one is set.
    if (at <= 0) at = extent / 3;
    // The bar always stays inside the node.
    at = std::clamp(at, 0, std::max(0, extent - kBarWidth));
    CRect one = rect;
    CRect two = rect;
    if (stacked) {
        one.bottom = rect.top + at;
        two.top = one.bottom + kBarWidth;
    } else {
        one.right = rect.left + at;
        two.left = one.right + kBarWidth;
    }
    // Without a second node the first takes the whole rectangle, and the empty bar rectangle
    // shrinks the window to nothing.
    if (second == nullptr) one = rect;
    m_barRect = second != nullptr ? (stacked ? CRect(rect.left, one.bottom, rect.right, two.top) : CRect(one.right, rect.top, two.left, rect.bottom))
                                  : CRect();
    // The window is the bar alone, so that the panes' windows take their own clicks.
    if (m_hWnd != nullptr) MoveWindow(&m_barRect);
    if (first != nullptr) first->RecalcLayout(one);
    if (second != nullptr) second->RecalcLayout(two);
}

void SECLayoutNodeSplitter::OnLButtonDown(UINT, CPoint point) {
    if (m_barRect.IsRectEmpty()) return;
    m_dragging = true;
    // The point within the bar where it was gripped; DragTo subtracts it so that the bar doesn't
    // jump to the mouse.
    m_grab = point;
    SetCapture();
}

void SECLayoutNodeSplitter::OnMouseMove(UINT, CPoint point) {
    if (m_dragging) DragTo(point);
}

void SECLayoutNodeSplitter::OnLButtonUp(UINT, CPoint point) {
    if (!m_dragging) return;
    DragTo(point);
    m_dragging = false;
    ::ReleaseCapture();
}

void SECLayoutNodeSplitter::DragTo(CPoint point) {
    const CRect node = GetCurrentRect();
    const bool stacked = IsStacked();
    // The bar's new near edge from the node's near edge; the layout keeps it inside the node.
    const int at = stacked ? m_barRect.top + point.y - m_grab.y - node.top : m_barRect.left + point.x - m_grab.x - node.left;
    const int extent = stacked ? node.Height() : node.Width();
    // The lower limit is 1 because 0 stands for no position, both in the stored values and in the
    // call below.
    const int position = std::clamp(at, 1, std::max(1, extent - kBarWidth));
    if (position == (stacked ? m_positions[1] : m_positions[0]) && !m_barRect.IsRectEmpty()) return;
    RecalcLayout(stacked ? 0 : position, stacked ? position : 0);
}

BOOL SECLayoutNodeSplitter::OnSetCursor(CWnd*, UINT, UINT) {
    ::SetCursor(::LoadCursor(nullptr, IsStacked() ? IDC_SIZENS : IDC_SIZEWE));
    return TRUE;
}

// Reports the background as erased, as OnPaint fills the whole bar; erasing first would flicker.
BOOL SECLayoutNodeSplitter::OnEraseBkgnd(CDC*) { return TRUE; }

void SECLayoutNodeSplitter::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
}

LRESULT SECLayoutNodeSplitter::RecalcLayout(int first, int second) {
    // A 0 keeps the stored position, so a drag changes just the direction in use. The layout then
    // runs again in the node's present rectangle.
    if (first != 0) m_positions[0] = first;
    if (second != 0) m_positions[1] = second;
    RecalcLayout(GetCurrentRect());
    return 0;
}
