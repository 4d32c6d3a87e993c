#include "grid/SECMDIChildWnd.h"

#include <algorithm>

#include "mfc/AfxRes.h"

IMPLEMENT_DYNCREATE(SECMDIChildWnd, CMDIChildWnd)

SECMDIChildWnd::SECMDIChildWnd() = default;

SECMDIChildWnd::~SECMDIChildWnd() = default;

SECDockingNode* SECMDIChildWnd::CreateLayoutNode(CWnd* pWnd, LPCTSTR lpszCaption) {
    if (!pWnd) return nullptr;
    m_nodes.push_back(std::make_unique<SECDockingNode>(pWnd, lpszCaption));
    SECDockingNode* node = m_nodes.back().get();
    node->m_nSize = kDefaultNodeSize;
    RecalcLayout();
    return node;
}

BOOL SECMDIChildWnd::DockLayoutNode(SECDockingNode* pNode, SECDockingNode::Side side, int nSize) {
    if (!pNode || side == SECDockingNode::floating) return FALSE;
    pNode->m_side = side;
    pNode->m_nSize = std::max(nSize, 0);
    RecalcLayout();
    return TRUE;
}

BOOL SECMDIChildWnd::FloatLayoutNode(SECDockingNode* pNode, const RECT& rcScreen) {
    if (!pNode) return FALSE;
    pNode->m_side = SECDockingNode::floating;
    pNode->m_floatRect = CRect(rcScreen);
    pNode->m_floatRect.NormalizeRect();
    RecalcLayout();
    return TRUE;
}

void SECMDIChildWnd::ShowLayoutNode(SECDockingNode* pNode, BOOL bShow) {
    if (!pNode) return;
    pNode->m_bVisible = bShow ? TRUE : FALSE;
    if (pNode->m_pWnd && pNode->m_pWnd->m_hWnd) pNode->m_pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

CRect SECMDIChildWnd::GetLayoutNodeRect(const SECDockingNode* pNode) const {
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    if (!pNode) return CRect();
    switch (pNode->m_side) {
    case SECDockingNode::dockTop:
        return CRect(client.left, client.top + kTopGap, client.right, client.top + kTopGap + pNode->m_nSize);
    case SECDockingNode::dockBottom: return CRect(client.left, client.bottom - pNode->m_nSize, client.right, client.bottom);
    case SECDockingNode::dockLeft: return CRect(client.left, client.top, client.left + pNode->m_nSize, client.bottom);
    case SECDockingNode::dockRight: return CRect(client.right - pNode->m_nSize, client.top, client.right, client.bottom);
    case SECDockingNode::floating: {
        CRect rect = pNode->m_floatRect;
        if (m_hWnd) ScreenToClient(&rect);
        return rect;
    }
    }
    return CRect();
}

void SECMDIChildWnd::RecalcLayout() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    CRect rest = client;
    for (const auto& node : m_nodes) {
        const CRect place = GetLayoutNodeRect(node.get());
        if (node->m_pWnd && node->m_pWnd->m_hWnd) node->m_pWnd->MoveWindow(&place, FALSE);
        if (!node->m_bVisible) continue;
        switch (node->m_side) {
        case SECDockingNode::dockTop: rest.top = std::max(rest.top, place.bottom); break;
        case SECDockingNode::dockBottom: rest.bottom = std::min(rest.bottom, place.top); break;
        case SECDockingNode::dockLeft: rest.left = std::max(rest.left, place.right); break;
        case SECDockingNode::dockRight: rest.right = std::min(rest.right, place.left); break;
        case SECDockingNode::floating: break;
        }
    }
    if (CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))) pane->MoveWindow(&rest, FALSE);
}

LRESULT SECMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CMDIChildWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE) RecalcLayout();
    return result;
}
