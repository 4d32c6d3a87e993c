#include "grid/SECMDIChildWnd.h"

#include <algorithm>
#include <cstdlib>

#include "gdi/CDC.h"
#include "gdi/CGdiObject.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxRes.h"
#include "mfc/MessageMap.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"

IMPLEMENT_DYNCREATE(SECMDIChildWnd, CMDIChildWnd)

namespace {

// A docked node keeps at least this much of its window when sized, and the pane as much.
constexpr int kLeastNodeExtent = 8;

bool isVerticalSide(SECDockingNode::Side side) { return side == SECDockingNode::dockLeft || side == SECDockingNode::dockRight; }

}  // namespace

SECMDIChildWnd::SECMDIChildWnd() = default;

SECMDIChildWnd::~SECMDIChildWnd() = default;

SECDockingNode* SECMDIChildWnd::CreateLayoutNode(CWnd* pWnd, LPCTSTR lpszCaption) {
    if (!pWnd) return nullptr;
    m_nodes.push_back(std::make_unique<SECDockingNode>(pWnd, lpszCaption));
    SECDockingNode* node = m_nodes.back().get();
    node->m_nSize = kDefaultNodeSize;
    MakeCaption(node);
    RecalcLayout();
    return node;
}

void SECMDIChildWnd::MakeCaption(SECDockingNode* pNode) {
    if (!m_hWnd || pNode->m_captionWnd) return;
    auto caption = std::make_unique<SECDockingNodeCaption>(this, pNode);
    if (caption->Create(nullptr, pNode->m_caption, WS_CHILD | (pNode->m_bVisible ? WS_VISIBLE : 0), CRect(0, 0, 0, 0), this, 0))
        pNode->m_captionWnd = std::move(caption);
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
    if (CWnd* wnd = pNode->GetWnd(); wnd && wnd->m_hWnd) wnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (pNode->m_captionWnd && pNode->m_captionWnd->m_hWnd) pNode->m_captionWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

CRect SECMDIChildWnd::GetLayoutNodeRect(const SECDockingNode* pNode) const {
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    if (!pNode) return CRect();
    const int extent = kCaptionHeight + pNode->m_nSize;
    switch (pNode->m_side) {
    case SECDockingNode::dockTop: return CRect(client.left, client.top + kTopGap, client.right, client.top + kTopGap + extent);
    case SECDockingNode::dockBottom: return CRect(client.left, client.bottom - extent, client.right, client.bottom);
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

CRect SECMDIChildWnd::GetLayoutNodeWindowRect(const SECDockingNode* pNode) const {
    CRect rect = GetLayoutNodeRect(pNode);
    if (pNode && pNode->m_side != SECDockingNode::floating) rect.top = std::min(rect.top + kCaptionHeight, rect.bottom);
    return rect;
}

CRect SECMDIChildWnd::GetSizingBarRect(const SECDockingNode* pNode) const {
    if (!pNode || !pNode->m_bVisible) return CRect();
    const CRect node = GetLayoutNodeRect(pNode);
    switch (pNode->m_side) {
    case SECDockingNode::dockTop: return CRect(node.left, node.bottom, node.right, node.bottom + kSizingBar);
    case SECDockingNode::dockBottom: return CRect(node.left, node.top - kSizingBar, node.right, node.top);
    case SECDockingNode::dockLeft: return CRect(node.right, node.top, node.right + kSizingBar, node.bottom);
    case SECDockingNode::dockRight: return CRect(node.left - kSizingBar, node.top, node.left, node.bottom);
    case SECDockingNode::floating: break;
    }
    return CRect();
}

void SECMDIChildWnd::RecalcLayout() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    CRect rest = client;
    for (const auto& node : m_nodes) {
        const CRect place = GetLayoutNodeWindowRect(node.get());
        if (CWnd* wnd = node->GetWnd(); wnd && wnd->m_hWnd) wnd->MoveWindow(&place, FALSE);
        if (CWnd* caption = node->m_captionWnd.get(); caption && caption->m_hWnd)
            caption->MoveWindow(place.left, place.top - kCaptionHeight, place.Width(), kCaptionHeight, FALSE);
        if (!node->m_bVisible) continue;
        CRect taken = GetLayoutNodeRect(node.get());
        if (const CRect bar = GetSizingBarRect(node.get()); !bar.IsRectEmpty()) taken.UnionRect(taken, bar);
        switch (node->m_side) {
        case SECDockingNode::dockTop: rest.top = std::max(rest.top, taken.bottom); break;
        case SECDockingNode::dockBottom: rest.bottom = std::min(rest.bottom, taken.top); break;
        case SECDockingNode::dockLeft: rest.left = std::max(rest.left, taken.right); break;
        case SECDockingNode::dockRight: rest.right = std::min(rest.right, taken.left); break;
        case SECDockingNode::floating: break;
        }
    }
    if (CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))) pane->MoveWindow(&rest, FALSE);
    Invalidate(FALSE);
}

void SECMDIChildWnd::DropLayoutNode(SECDockingNode* pNode, CPoint ptScreen, CPoint grab) {
    if (!pNode || !m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    CPoint point = ptScreen;
    ScreenToClient(&point);
    const int zoneX = std::max(kDockZone, client.Width() / 10);
    const int zoneY = std::max(kDockZone, client.Height() / 10);
    const CRect window = GetLayoutNodeWindowRect(pNode);
    if (client.PtInRect(point)) {
        struct Edge {
            SECDockingNode::Side side;
            int distance;
            int zone;
        };
        const Edge edges[] = {{SECDockingNode::dockLeft, point.x - client.left, zoneX},
                              {SECDockingNode::dockRight, client.right - 1 - point.x, zoneX},
                              {SECDockingNode::dockTop, point.y - client.top, zoneY},
                              {SECDockingNode::dockBottom, client.bottom - 1 - point.y, zoneY}};
        const Edge* nearest = nullptr;
        for (const Edge& edge : edges) {
            if (edge.distance < edge.zone && (!nearest || edge.distance < nearest->distance)) nearest = &edge;
        }
        if (nearest) {
            const bool vertical = isVerticalSide(nearest->side);
            // Along the same side the node keeps its size; turned, it takes its floating extent or a third.
            int size = pNode->m_nSize;
            if (pNode->m_side == SECDockingNode::floating) {
                size = vertical ? window.Width() : window.Height();
            } else if (vertical != isVerticalSide(pNode->m_side)) {
                size = (vertical ? client.Width() : client.Height()) / 3;
            }
            const int most = (vertical ? client.Width() : client.Height()) / 2;
            DockLayoutNode(pNode, nearest->side, std::clamp(size, kLeastNodeExtent, std::max(kLeastNodeExtent, most)));
            return;
        }
    }
    // Elsewhere the node floats with its caption where it was let go, as large as its window is now.
    CRect floating(CPoint(ptScreen.x - grab.x, ptScreen.y - grab.y + kCaptionHeight), window.Size());
    FloatLayoutNode(pNode, floating);
}

SECDockingNode* SECMDIChildWnd::SizingBarAt(CPoint point) const {
    for (const auto& node : m_nodes) {
        if (GetSizingBarRect(node.get()).PtInRect(point)) return node.get();
    }
    return nullptr;
}

void SECMDIChildWnd::SizeTo(CPoint point) {
    SECDockingNode* node = m_pSizing;
    if (!node || node->m_side == SECDockingNode::floating) return;
    CRect client;
    GetClientRect(&client);
    const CPoint bar(point.x - m_sizingGrab.x, point.y - m_sizingGrab.y);
    int size = node->m_nSize;
    int most = 0;
    switch (node->m_side) {
    case SECDockingNode::dockTop:
        size = bar.y - (client.top + kTopGap + kCaptionHeight);
        most = client.Height() - kTopGap - kCaptionHeight - kSizingBar;
        break;
    case SECDockingNode::dockBottom:
        size = client.bottom - kCaptionHeight - kSizingBar - bar.y;
        most = client.Height() - kCaptionHeight - kSizingBar;
        break;
    case SECDockingNode::dockLeft:
        size = bar.x - client.left;
        most = client.Width() - kSizingBar;
        break;
    case SECDockingNode::dockRight:
        size = client.right - kSizingBar - bar.x;
        most = client.Width() - kSizingBar;
        break;
    case SECDockingNode::floating: return;
    }
    size = std::clamp(size, kLeastNodeExtent, std::max(kLeastNodeExtent, most - kLeastNodeExtent));
    if (size != node->m_nSize) DockLayoutNode(node, node->m_side, size);
}

LRESULT SECMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    switch (message) {
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == m_hWnd && LOWORD(lParam) == HTCLIENT) {
            POINT at{};
            ::GetCursorPos(&at);
            ScreenToClient(&at);
            if (const SECDockingNode* node = m_pSizing ? m_pSizing : SizingBarAt(at)) {
                ::SetCursor(::LoadCursor(nullptr, isVerticalSide(node->m_side) ? IDC_SIZEWE : IDC_SIZENS));
                return TRUE;
            }
        }
        break;
    case WM_LBUTTONDOWN:
        if (SECDockingNode* node = SizingBarAt(point)) {
            m_pSizing = node;
            const CRect bar = GetSizingBarRect(node);
            m_sizingGrab = CPoint(point.x - bar.left, point.y - bar.top);
            ::SetCapture(m_hWnd);
        }
        break;
    case WM_MOUSEMOVE:
        if (m_pSizing) SizeTo(point);
        break;
    case WM_LBUTTONUP:
        if (m_pSizing) {
            SizeTo(point);
            m_pSizing = nullptr;
            ::ReleaseCapture();
        }
        break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != m_hWnd) m_pSizing = nullptr;
        break;
    case WM_PAINT: {
        // The frame's own area is the sizing bars between the nodes and the pane.
        CPaintDC dc(this);
        for (const auto& node : m_nodes) {
            const CRect bar = GetSizingBarRect(node.get());
            if (!bar.IsRectEmpty()) dc.FillSolidRect(&bar, ::GetSysColor(COLOR_BTNFACE));
        }
        return 0;
    }
    default: break;
    }
    const LRESULT result = CMDIChildWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE) RecalcLayout();
    return result;
}

// ---- The caption of a node ----

BEGIN_MESSAGE_MAP(SECDockingNodeCaption, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void SECDockingNodeCaption::OnLButtonDown(UINT, CPoint point) {
    m_dragging = true;
    m_grab = point;
    SetCapture();
}

void SECDockingNodeCaption::OnMouseMove(UINT, CPoint) {}

void SECDockingNodeCaption::OnLButtonUp(UINT, CPoint point) {
    if (!m_dragging) return;
    m_dragging = false;
    ::ReleaseCapture();
    // A press without a move is no drag.
    if (std::abs(point.x - m_grab.x) < ::GetSystemMetrics(SM_CXDRAG) && std::abs(point.y - m_grab.y) < ::GetSystemMetrics(SM_CYDRAG))
        return;
    CPoint screen = point;
    ClientToScreen(&screen);
    m_pFrame->DropLayoutNode(m_pNode, screen, m_grab);
}

BOOL SECDockingNodeCaption::OnSetCursor(CWnd*, UINT, UINT) {
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
    return TRUE;
}

BOOL SECDockingNodeCaption::OnEraseBkgnd(CDC*) { return TRUE; }

void SECDockingNodeCaption::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // A caption of a tool window that is not active.
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_GRADIENTINACTIVECAPTION));
    // The gripper line under the text, and the text.
    dc.FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
    CFont* font = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    CFont* old = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    CRect text = client;
    text.left += 4;
    CString caption;
    GetWindowText(caption);
    dc.DrawText(caption, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(old);
}
