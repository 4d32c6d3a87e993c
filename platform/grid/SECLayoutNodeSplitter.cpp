#include "grid/SECLayoutNodeSplitter.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(SECLayoutNodeSplitter, CWnd)

void SECLayoutNodeWnd::RecalcLayout(const CRect& rect) {
    SECLayoutNode::RecalcLayout(rect);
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
    if (second == nullptr) one = rect;
    // The window lies over the bar alone: the panes' windows beside it take their own mouse.
    if (m_hWnd != nullptr) {
        CRect bar = rect;
        if (second == nullptr) {
            bar = CRect(rect.left, rect.top, rect.left, rect.top);
        } else if (stacked) {
            bar.top = one.bottom;
            bar.bottom = two.top;
        } else {
            bar.left = one.right;
            bar.right = two.left;
        }
        MoveWindow(&bar);
    }
    if (first != nullptr) first->RecalcLayout(one);
    if (second != nullptr) second->RecalcLayout(two);
}

LRESULT SECLayoutNodeSplitter::RecalcLayout(int first, int second) {
    if (first != 0) m_positions[0] = first;
    if (second != 0) m_positions[1] = second;
    RecalcLayout(GetCurrentRect());
    return 0;
}
