/*
 * Keeps the windows docked or floating around an MDI child's pane in place, and lets the person
 * drag them to dock, float or size them. Public calls and mouse drags alike store a side, a size
 * or a floating rectangle in the node and then run RecalcLayout, which moves the node windows,
 * their captions and the pane. Each node holds a given size with the client extent it was given
 * for; its current size is worked out from that pair. A caption sends its drag to the frame, where
 * PlaceForDrop decides both the previewed outline and the final drop, so the two agree.
 */
#include "grid/SECMDIChildWnd.h"

#include <algorithm>
#include <cstdlib>

#include "gdi/CDC.h"
#include "gdi/CGdiObject.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "win32/MulDiv.h"
#include "gdi/Painting.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxRes.h"
#include "mfc/MessageMap.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/Paint.h"
#include "win32/Window.h"

IMPLEMENT_DYNCREATE(SECMDIChildWnd, CMDIChildWnd)

namespace {

// A docked node keeps at least this much of its window when sized, and the pane as much.
constexpr int kLeastNodeExtent = 8;
// The outline of a node being dragged, as thick as Windows draws a dragged bar's.
constexpr int kOutlineThickness = 3;

bool isVerticalSide(SECDockingNode::Side side) { return side == SECDockingNode::dockLeft || side == SECDockingNode::dockRight; }

// Inverts the rectangle's edges: drawn twice, the outline is gone again.
void invertOutline(HDC dc, const CRect& rect) {
    // Capped at half the rectangle so that opposite strips never overlap: a pixel inverted twice
    // would look untouched. A rectangle 4 pixels high gets strips of 2, one 1 pixel high gets 0
    // and is not drawn. The side strips leave out the corners for the same reason.
    const int thick = std::min({kOutlineThickness, rect.Width() / 2, rect.Height() / 2});
    if (thick <= 0) return;
    ::PatBlt(dc, rect.left, rect.top, rect.Width(), thick, DSTINVERT);
    ::PatBlt(dc, rect.left, rect.bottom - thick, rect.Width(), thick, DSTINVERT);
    ::PatBlt(dc, rect.left, rect.top + thick, thick, rect.Height() - 2 * thick, DSTINVERT);
    ::PatBlt(dc, rect.right - thick, rect.top + thick, thick, rect.Height() - 2 * thick, DSTINVERT);
}

}  // namespace

SECMDIChildWnd::SECMDIChildWnd() = default;

SECMDIChildWnd::~SECMDIChildWnd() = default;

// Returns null without a window to place. The pointer handed back stays owned by m_nodes and must
// not be deleted by the caller.
SECDockingNode* SECMDIChildWnd::CreateLayoutNode(CWnd* pWnd, LPCTSTR lpszCaption) {
    if (!pWnd) return nullptr;
    m_nodes.push_back(std::make_unique<SECDockingNode>(pWnd, lpszCaption));
    SECDockingNode* node = m_nodes.back().get();
    node->m_nSize = kDefaultNodeSize;
    node->m_nGivenSize = kDefaultNodeSize;
    // An extent of 0 means not known yet: RecalcLayout then takes the first real extent it meets
    // as the one the size was given for.
    node->m_nGivenExtent = m_bMaking ? 0 : ClientExtent(node->m_side);
    MakeCaption(node);
    RecalcLayout();
    return node;
}

void SECMDIChildWnd::MakeCaption(SECDockingNode* pNode) {
    // Without a frame window there is no parent for the caption, and a node that has one keeps it.
    if (!m_hWnd || pNode->m_captionWnd) return;
    // The caption holds plain pointers to the frame and the node. The node owns the caption and
    // the frame owns the node, so both pointers stay good for as long as the caption is there.
    // Should Create fail, the node simply has no caption window, which is why the users of
    // m_captionWnd test it.
    auto caption = std::make_unique<SECDockingNodeCaption>(this, pNode);
    if (caption->Create(nullptr, pNode->m_caption, WS_CHILD | (pNode->m_bVisible ? WS_VISIBLE : 0), CRect(0, 0, 0, 0), this, 0))
        pNode->m_captionWnd = std::move(caption);
}

// Refuses a null node and the floating side, which needs a rectangle and so goes through
// FloatLayoutNode. The size becomes the new reference for later scaling; SizeTo comes through here
// too, so a dragged size counts as a given one.
BOOL SECMDIChildWnd::DockLayoutNode(SECDockingNode* pNode, SECDockingNode::Side side, int nSize) {
    if (!pNode || side == SECDockingNode::floating) return FALSE;
    pNode->m_side = side;
    pNode->m_nSize = std::max(nSize, 0);
    pNode->m_nGivenSize = pNode->m_nSize;
    pNode->m_nGivenExtent = m_bMaking ? 0 : ClientExtent(side);
    RecalcLayout();
    return TRUE;
}

int SECMDIChildWnd::ClientExtent(SECDockingNode::Side side) const {
    // The 0 for a minimised frame makes RecalcLayout leave the sizes alone, instead of scaling
    // them down to the least extent.
    if (!m_hWnd || IsIconic()) return 0;
    CRect client;
    GetClientRect(&client);
    return isVerticalSide(side) ? client.Width() : client.Height();
}

BOOL SECMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    // While the flag is set, sizes are recorded with extent 0 and RecalcLayout does not scale, so
    // sizes the frame passes through on the way do not count. The layout after it takes the
    // finished extent: a node given 130 in a frame that ends up 600 high stays at 130, with 600 as
    // its reference.
    m_bMaking = true;
    const BOOL made = CMDIChildWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    m_bMaking = false;
    if (made) RecalcLayout();
    return made;
}

BOOL SECMDIChildWnd::FloatLayoutNode(SECDockingNode* pNode, const RECT& rcScreen) {
    if (!pNode) return FALSE;
    pNode->m_side = SECDockingNode::floating;
    pNode->m_floatRect = CRect(rcScreen);
    // A rectangle with its corners swapped is put in order here, so later code can rely on left <=
    // right and top <= bottom. The docked size is left as it was.
    pNode->m_floatRect.NormalizeRect();
    RecalcLayout();
    return TRUE;
}

void SECMDIChildWnd::ShowLayoutNode(SECDockingNode* pNode, BOOL bShow) {
    if (!pNode) return;
    // Only the visibility changes: a hidden node keeps its side and size, and the layout gives its
    // room to the pane until it is shown again.
    pNode->m_bVisible = bShow ? TRUE : FALSE;
    if (CWnd* wnd = pNode->GetWnd(); wnd && wnd->m_hWnd) wnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (pNode->m_captionWnd && pNode->m_captionWnd->m_hWnd) pNode->m_captionWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

CRect SECMDIChildWnd::DockedRect(SECDockingNode::Side side, int size) const {
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    // At the top and bottom the caption adds to the node's height; at the left and right it lies
    // within the full height, so only the width depends on the size. A size of 130 at the top of a
    // client area starting at 0 spans 2 to 2 + 16 + 130 = 148.
    const int extent = kCaptionHeight + size;
    switch (side) {
    case SECDockingNode::dockTop: return CRect(client.left, client.top + kTopGap, client.right, client.top + kTopGap + extent);
    case SECDockingNode::dockBottom: return CRect(client.left, client.bottom - extent, client.right, client.bottom);
    case SECDockingNode::dockLeft: return CRect(client.left, client.top, client.left + size, client.bottom);
    case SECDockingNode::dockRight: return CRect(client.right - size, client.top, client.right, client.bottom);
    case SECDockingNode::floating: break;
    }
    return CRect();
}

CRect SECMDIChildWnd::GetLayoutNodeRect(const SECDockingNode* pNode) const {
    if (!pNode) return CRect();
    if (pNode->m_side != SECDockingNode::floating) return DockedRect(pNode->m_side, pNode->m_nSize);
    CRect rect = pNode->m_floatRect;
    // The floating rectangle is kept in screen coordinates, while child windows are placed in
    // client ones.
    if (m_hWnd) ScreenToClient(&rect);
    return rect;
}

CRect SECMDIChildWnd::GetLayoutNodeWindowRect(const SECDockingNode* pNode) const {
    CRect rect = GetLayoutNodeRect(pNode);
    // The minimum keeps the top from passing the bottom when the node is lower than its caption.
    if (pNode && pNode->m_side != SECDockingNode::floating) rect.top = std::min(rect.top + kCaptionHeight, rect.bottom);
    return rect;
}

CRect SECMDIChildWnd::GetSizingBarRect(const SECDockingNode* pNode) const {
    // The empty rectangle for hidden and floating nodes does the filtering for the callers: such a
    // node is not hit by SizingBarAt, not painted and takes no bar's room in the layout.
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

// Works in two passes: first the docked sizes are brought in line with the client area, then the
// windows are moved, while `rest` shrinks to what is left for the pane. Does nothing before the
// frame has a window.
void SECMDIChildWnd::RecalcLayout() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    CRect rest = client;
    if (!m_bMaking) {
        const bool maximised = IsZoomed() != FALSE;
        for (const auto& node : m_nodes) {
            if (node->m_side == SECDockingNode::floating) continue;
            const int extent = ClientExtent(node->m_side);
            if (extent <= 0) continue;
            // Maximised, the size given counts for the client area as it is now.
            if (node->m_nGivenExtent <= 0 || maximised) node->m_nGivenExtent = extent;
            // Scales from the given size, not from the current one, so that rounding does not add
            // up over many resizes and the old size returns with the old extent. A node given 130
            // at an extent of 600 becomes 130 * 900 / 600 = 195 at 900, and 130 again at 600. The
            // lower bound applies only to scaled sizes.
            node->m_nSize = extent == node->m_nGivenExtent
                                ? node->m_nGivenSize
                                : std::max(kLeastNodeExtent, ::MulDiv(node->m_nGivenSize, extent, node->m_nGivenExtent));
        }
    }
    for (const auto& node : m_nodes) {
        const CRect place = GetLayoutNodeWindowRect(node.get());
        if (CWnd* wnd = node->GetWnd(); wnd && wnd->m_hWnd) wnd->MoveWindow(&place, FALSE);
        // Docked, this puts the caption at the top of the node's rectangle; floating, just above
        // the floating rectangle, which covers the window alone.
        if (CWnd* caption = node->m_captionWnd.get(); caption && caption->m_hWnd)
            caption->MoveWindow(place.left, place.top - kCaptionHeight, place.Width(), kCaptionHeight, FALSE);
        // Hidden nodes are moved as well, so they are in place when shown, but they take no room
        // from the pane.
        if (!node->m_bVisible) continue;
        CRect taken = GetLayoutNodeRect(node.get());
        if (const CRect bar = GetSizingBarRect(node.get()); !bar.IsRectEmpty()) taken.UnionRect(taken, bar);
        // Each node's rectangle is measured from the client area's own edge, so the node reaching
        // furthest in decides; the extents are not added up. With the default 130 at the top, the
        // bar ends at 148 + 4 = 152 and the pane starts there.
        switch (node->m_side) {
        case SECDockingNode::dockTop: rest.top = std::max(rest.top, taken.bottom); break;
        case SECDockingNode::dockBottom: rest.bottom = std::min(rest.bottom, taken.top); break;
        case SECDockingNode::dockLeft: rest.left = std::max(rest.left, taken.right); break;
        case SECDockingNode::dockRight: rest.right = std::min(rest.right, taken.left); break;
        case SECDockingNode::floating: break;
        }
    }
    if (CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))) pane->MoveWindow(&rest, FALSE);
    // No erase is asked for, as WM_PAINT fills the sizing bars completely.
    Invalidate(FALSE);
}

void SECMDIChildWnd::DropLayoutNode(SECDockingNode* pNode, CPoint ptScreen, CPoint grab) {
    if (!pNode || !m_hWnd) return;
    const Drop drop = PlaceForDrop(pNode, ptScreen, grab);
    if (drop.side == SECDockingNode::floating) FloatLayoutNode(pNode, drop.floatRect);
    else DockLayoutNode(pNode, drop.side, drop.size);
}

// Works out the place without changing the node, so it can be called on each mouse move.
CRect SECMDIChildWnd::GetDropRect(SECDockingNode* pNode, CPoint ptScreen, CPoint grab) const {
    if (!pNode || !m_hWnd) return CRect();
    const Drop drop = PlaceForDrop(pNode, ptScreen, grab);
    if (drop.side == SECDockingNode::floating) {
        CRect rect = drop.floatRect;
        ScreenToClient(&rect);
        return rect;
    }
    // The window's place once docked there: below the caption.
    CRect rect = DockedRect(drop.side, drop.size);
    rect.top = std::min(rect.top + kCaptionHeight, rect.bottom);
    return rect;
}

CRect SECMDIChildWnd::ShownClientRect() const {
    CRect shown;
    GetClientRect(&shown);
    ClientToScreen(&shown);
    // A document window may reach past its parent's client area (the main window's workspace).
    if (CWnd* parent = GetParent(); parent && (GetStyle() & WS_CHILD)) {
        CRect area;
        parent->GetClientRect(&area);
        parent->ClientToScreen(&area);
        CRect both;
        // When the two areas do not meet at all, the whole client area is kept, so the caller
        // still has an area to fit a node into.
        if (both.IntersectRect(shown, area)) shown = both;
    }
    return shown;
}

SECMDIChildWnd::Drop SECMDIChildWnd::PlaceForDrop(const SECDockingNode* pNode, CPoint ptScreen, CPoint grab) const {
    // Starts out as floating; only a side found near enough below changes that.
    Drop drop;
    CRect client;
    GetClientRect(&client);
    CPoint point = ptScreen;
    ScreenToClient(&point);
    // The zone is a tenth of the client area but at least kDockZone: 80 pixels in a frame 800
    // wide, 32 in one 200 wide.
    const int zoneX = std::max(kDockZone, client.Width() / 10);
    const int zoneY = std::max(kDockZone, client.Height() / 10);
    const CRect window = GetLayoutNodeWindowRect(pNode);
    if (client.PtInRect(point)) {
        struct Edge {
            SECDockingNode::Side side;
            int distance;
            int zone;
        };
        // PtInRect leaves out the right and bottom edges, so the 1 taken off makes the last pixel
        // column or row count as distance 0, like the first.
        const Edge edges[] = {{SECDockingNode::dockLeft, point.x - client.left, zoneX},
                              {SECDockingNode::dockRight, client.right - 1 - point.x, zoneX},
                              {SECDockingNode::dockTop, point.y - client.top, zoneY},
                              {SECDockingNode::dockBottom, client.bottom - 1 - point.y, zoneY}};
        const Edge* nearest = nullptr;
        for (const Edge& edge : edges) {
            // The strict comparison lets the earlier entry win a tie: a point 5 pixels from both
            // the left and the top docks at the left.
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
            drop.side = nearest->side;
            // At most half the client area, so that a drop leaves room for the pane. The inner
            // maximum keeps the upper bound from falling below the lower one in a tiny frame,
            // which std::clamp does not allow. A node docked at the left and dropped at the top of
            // a frame 600 high gets 600 / 3 = 200, below the limit of 300.
            drop.size = std::clamp(size, kLeastNodeExtent, std::max(kLeastNodeExtent, most));
            return drop;
        }
    }
    // Elsewhere the node floats with its caption where it was let go, at the size it floated at before (its
    // window's size for a docked one), but no larger than the room left from there in what the frame shows,
    // and no smaller than a third of that: its caption and its window stay in sight.
    CRect area = ShownClientRect();
    // The area is for the window alone, so the caption's height is taken off the top first.
    area.top = std::min(area.top + kCaptionHeight, area.bottom);
    CSize size = pNode->m_side == SECDockingNode::floating && !pNode->m_floatRect.IsRectEmpty() ? pNode->m_floatRect.Size()
                                                                                                  : window.Size();
    // The pointer less the grab offset is the caption's top left corner; the window starts one
    // caption height below it.
    const CPoint corner(ptScreen.x - grab.x, ptScreen.y - grab.y + kCaptionHeight);
    // Takes the wanted extent cut to the room, but not below a third of the whole (or the wanted
    // extent, if smaller). Wanting 300 with 100 left of 600 gives 200. The bounds of at least 1
    // keep the range valid for an empty area, and a negative room ends at the lower bound.
    const auto fit = [](int want, int room, int whole) {
        const int least = std::min(want, whole / 3);
        return std::clamp(std::min(want, room), std::max(least, 1), std::max(whole, 1));
    };
    size.cx = fit(size.cx, area.right - corner.x, area.Width());
    size.cy = fit(size.cy, area.bottom - corner.y, area.Height());
    CRect floating(corner, size);
    // Pushes the rectangle back in by as much as it sticks out. It is no larger than the area, so
    // it sticks out at one end at most and only one term of each difference counts. In the example
    // above, 200 wide with 100 left, it moves 100 to the left.
    floating.OffsetRect(std::max<LONG>(0, area.left - floating.left) - std::max<LONG>(0, floating.right - area.right),
                        std::max<LONG>(0, area.top - floating.top) - std::max<LONG>(0, floating.bottom - area.bottom));
    drop.floatRect = floating;
    return drop;
}

void SECMDIChildWnd::ShowDragOutline(const CRect& rect) {
    // Drawing the same rectangle again would invert it away, so an unchanged one is left alone.
    // m_dragOutline must match what is on the screen, as the old outline is removed by inverting
    // exactly that rectangle.
    if (!m_hWnd || rect == m_dragOutline) return;
    // The outline goes over the children, as the person drags over them.
    const HDC dc = ::GetDC(m_hWnd);
    if (!m_dragOutline.IsRectEmpty()) invertOutline(dc, m_dragOutline);
    if (!rect.IsRectEmpty()) invertOutline(dc, rect);
    ::ReleaseDC(m_hWnd, dc);
    m_dragOutline = rect;
}

SECDockingNode* SECMDIChildWnd::SizingBarAt(CPoint point) const {
    for (const auto& node : m_nodes) {
        // Where bars overlap, the node created first is taken.
        if (GetSizingBarRect(node.get()).PtInRect(point)) return node.get();
    }
    return nullptr;
}

void SECMDIChildWnd::SizeTo(CPoint point) {
    SECDockingNode* node = m_pSizing;
    if (!node || node->m_side == SECDockingNode::floating) return;
    CRect client;
    GetClientRect(&client);
    // Where the bar's top left corner should go, given the point it was grabbed at. The cases
    // below solve DockedRect and GetSizingBarRect for the size: at the top, a bar at 150 gives 150
    // - (2 + 16) = 132.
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
    // Leaves the pane kLeastNodeExtent as well. In a client area 400 high, a node at the top has
    // 400 - 2 - 16 - 4 = 378 at most, less 8 for the pane, so 370.
    size = std::clamp(size, kLeastNodeExtent, std::max(kLeastNodeExtent, most - kLeastNodeExtent));
    // Docking again replaces the given size and extent, so it is done only for a real change: a
    // click on the bar that moves nothing keeps the old reference.
    if (size != node->m_nSize) DockLayoutNode(node, node->m_side, size);
}

// The docked panels, their captions and the pane erase and paint themselves: the frame fills only the gaps
// between them. Filled under them when a dialog closed over the frame, its white background stood over a
// panel for a second until a slow reload of its list had painted it again. (Its drag outline still goes over
// them: the frame does not clip its children out of what it draws.)
LRESULT SECMDIChildWnd::EraseAroundChildren(HDC dc, LPARAM lParam) {
    // The device context belongs to the sender of the message, so the clipping added here must be
    // undone before returning.
    const int saved = ::SaveDC(dc);
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // A hidden child does not paint itself, so its place is filled by the frame.
        if (!::IsWindowVisible(child)) continue;
        CRect box;
        ::GetWindowRect(child, &box);
        ScreenToClient(&box);
        ::ExcludeClipRect(dc, box.left, box.top, box.right, box.bottom);
    }
    // Calls the base class directly: going through this class's WindowProc would come back here
    // without end.
    const LRESULT result = CMDIChildWnd::WindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), lParam);
    ::RestoreDC(dc, saved);
    return result;
}

LRESULT SECMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The casts keep the sign: with the mouse captured, the pointer can lie left of or above the
    // client area, and 0xFFFB must read as -5, not 65531. Only the mouse button and move cases use
    // the point.
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    switch (message) {
    case WM_ERASEBKGND:
        if (wParam != 0) return EraseAroundChildren(reinterpret_cast<HDC>(wParam), lParam);
        break;
    case WM_SETCURSOR:
        // Over a child window or the frame's border the usual handling goes on. The message
        // carries a hit code, not a position, so the pointer is asked for below.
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
            // Remembering the offset within the bar keeps it from jumping to the pointer on the
            // first move.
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
            // Cleared before the capture is released, since the release sends WM_CAPTURECHANGED at
            // once.
            m_pSizing = nullptr;
            ::ReleaseCapture();
        }
        break;
    case WM_CAPTURECHANGED:
        // Another window taking the mouse ends the sizing; the size reached so far stays.
        if (reinterpret_cast<HWND>(lParam) != m_hWnd) m_pSizing = nullptr;
        break;
    case WM_PAINT: {
        // The frame's own area is the sizing bars between the nodes and the pane.
        CPaintDC dc(this);
        for (const auto& node : m_nodes) {
            const CRect bar = GetSizingBarRect(node.get());
            if (!bar.IsRectEmpty()) dc.FillSolidRect(&bar, ::GetSysColor(COLOR_BTNFACE));
        }
        // The base class is not called, as CPaintDC has already begun and will end the painting
        // for this message.
        return 0;
    }
    default: break;
    }
    const LRESULT result = CMDIChildWnd::WindowProc(message, wParam, lParam);
    // Laid out after the base class has handled the new size, so that this layout has the last
    // word on where the pane goes.
    if (message == WM_SIZE) RecalcLayout();
    return result;
}

// ---- The caption of a node ----

BEGIN_MESSAGE_MAP(SECDockingNodeCaption, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void SECDockingNodeCaption::OnLButtonDown(UINT, CPoint point) {
    m_dragging = true;
    m_grab = point;
    // With the capture, moves and the release reach the caption even when the pointer has left it,
    // as it does in nearly every drag.
    SetCapture();
}

bool SECDockingNodeCaption::Moved(CPoint point) const {
    // Measures from the grab point to the given point, not the way travelled: dragging out and
    // back to the start counts as a click and drops nothing. The limits are the system's drag
    // distances.
    return std::abs(point.x - m_grab.x) >= ::GetSystemMetrics(SM_CXDRAG) || std::abs(point.y - m_grab.y) >= ::GetSystemMetrics(SM_CYDRAG);
}

void SECDockingNodeCaption::OnMouseMove(UINT, CPoint point) {
    if (!m_dragging || !Moved(point)) return;
    CPoint screen = point;
    ClientToScreen(&screen);
    m_pFrame->ShowDragOutline(m_pFrame->GetDropRect(m_pNode, screen, m_grab));
}

void SECDockingNodeCaption::EndDrag() {
    m_dragging = false;
    // Copied first, since ShowDragOutline with an empty rectangle clears the frame's own record of
    // it.
    const CRect outline = m_pFrame->GetDragOutline();
    m_pFrame->ShowDragOutline(CRect());
    // What lay under the outline is painted anew, should anything have painted there meanwhile.
    if (!outline.IsRectEmpty()) m_pFrame->RedrawWindow(&outline, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void SECDockingNodeCaption::OnLButtonUp(UINT, CPoint point) {
    if (!m_dragging) return;
    // The drag ends before the capture is released: the release calls OnCaptureChanged at once,
    // which would otherwise end it a second time. The outline must also be gone before the drop
    // moves the windows under it.
    EndDrag();
    ::ReleaseCapture();
    // A press without a move is no drag.
    if (!Moved(point)) return;
    CPoint screen = point;
    ClientToScreen(&screen);
    m_pFrame->DropLayoutNode(m_pNode, screen, m_grab);
}

void SECDockingNodeCaption::OnCaptureChanged(CWnd* pWnd) {
    // Losing the mouse to another window gives up the drag: the outline goes and the node stays
    // where it was.
    if (m_dragging && pWnd != this) EndDrag();
}

BOOL SECDockingNodeCaption::OnSetCursor(CWnd*, UINT, UINT) {
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
    return TRUE;
}

// Reports the background as done, because OnPaint covers the whole client area; erasing first
// would only flicker.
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
    dc.DrawText(caption, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    // The old font goes back before the device context is released. The stock font belongs to the
    // system and is not deleted.
    dc.SelectObject(old);
}
