/*
 * Lays out control bars along the four sides of an MDI main frame or floating at a point, and
 * gives the MDI client window what is left. Docking, floating or showing a bar registers it in
 * m_bars and stores its placement in the bar itself; RecalcLayout then reads all placements afresh
 * and moves the windows. The bars are not owned: the list and each bar's m_pDockFrame point at one
 * another, so both ends have to be cleared when either goes. Bar states are saved and loaded per
 * bar, under a section named after its control ID.
 */
#include "grid/SECMDIFrameWnd.h"

#include <algorithm>
#include <map>

IMPLEMENT_DYNCREATE(SECMDIFrameWnd, CMDIFrameWnd)

namespace {

// The 0 for an unknown ID makes DockControlBarEx refuse the call.
DWORD alignmentOf(UINT nDockBarID) {
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP: return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM: return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT: return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT: return CBRS_ALIGN_RIGHT;
    default: return 0;
    }
}

// The side a bar that was never docked lies along, from its alignment style (as MFC lays out such bars);
// 0 for none.
UINT sideOf(DWORD barStyle) {
    // With several alignment bits set, the first one tested here wins: top, bottom, left, right.
    if (barStyle & CBRS_ALIGN_TOP) return AFX_IDW_DOCKBAR_TOP;
    if (barStyle & CBRS_ALIGN_BOTTOM) return AFX_IDW_DOCKBAR_BOTTOM;
    if (barStyle & CBRS_ALIGN_LEFT) return AFX_IDW_DOCKBAR_LEFT;
    if (barStyle & CBRS_ALIGN_RIGHT) return AFX_IDW_DOCKBAR_RIGHT;
    return 0;
}

// Its rows lie inside the docked ones.
constexpr int kAlignedRow = 1 << 20;
// Space around a bar's buttons across the bar.
constexpr int kBarMargin = 4;

// Saving and loading must build the same name to find each other's data: "Main" with ID 100 gives
// "Main-Bar100", and a null name gives "-Bar100".
CString sectionOf(LPCTSTR name, UINT id) {
    CString section;
    section.Format("%s-Bar%u", name ? name : "", id);
    return section;
}

}  // namespace

SECMDIFrameWnd::SECMDIFrameWnd() = default;

SECMDIFrameWnd::~SECMDIFrameWnd() {
    // A bar may outlive the frame and must not keep a pointer to it.
    for (SECControlBar* bar : m_bars) bar->m_pDockFrame = nullptr;
}

void SECMDIFrameWnd::Register(SECControlBar* pBar) {
    // A bar is listed once, however often it is docked or shown; a second entry would be laid out
    // twice. Callers check for null first.
    if (std::find(m_bars.begin(), m_bars.end(), pBar) == m_bars.end()) m_bars.push_back(pBar);
    pBar->m_pDockFrame = this;
}

void SECMDIFrameWnd::Forget(SECControlBar* pBar) {
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), pBar), m_bars.end());
}

SECControlBar* SECMDIFrameWnd::GetControlBar(UINT nID) const {
    for (SECControlBar* bar : m_bars) {
        // The ID comes from the window, so a bar without one cannot be found.
        if (bar->m_hWnd && static_cast<UINT>(bar->GetDlgCtrlID()) == nID) return bar;
    }
    return nullptr;
}

BOOL SECMDIFrameWnd::DockControlBarEx(SECControlBar* pBar, UINT nDockBarID, int nCol, int nRow, float fPctWidth, int nHeight) {
    const DWORD side = alignmentOf(nDockBarID);
    // Both the frame and the bar must allow the side. On refusal nothing is registered or changed.
    if (!pBar || side == 0 || !(m_dwDockStyle & side) || !(pBar->GetDockStyle() & side)) return FALSE;
    Register(pBar);
    pBar->m_bPlaced = TRUE;
    pBar->m_bFloating = FALSE;
    pBar->m_nDockBarId = nDockBarID;
    pBar->m_nDockCol = std::max(nCol, 0);
    pBar->m_nDockRow = std::max(nRow, 0);
    // The width is a share of the row's length, from 0 to 1, so it follows the frame's size.
    pBar->m_fDockWidth = std::clamp(fPctWidth, 0.0F, 1.0F);
    pBar->m_nDockHeight = std::max(nHeight, 0);
    RecalcLayout();
    return TRUE;
}

void SECMDIFrameWnd::FloatControlBar(SECControlBar* pBar, CPoint point, DWORD dwStyle) {
    if (!pBar) return;
    Register(pBar);
    pBar->m_bPlaced = TRUE;
    pBar->m_bFloating = TRUE;
    pBar->m_ptFloat = point;
    // Only the alignment bits of the style are kept. The docked row, column and size stay as they
    // were.
    pBar->m_dwFloatAlign = dwStyle & CBRS_ALIGN_ANY;
    RecalcLayout();
}

void SECMDIFrameWnd::ShowControlBar(SECControlBar* pBar, BOOL bShow, BOOL) {
    if (!pBar || !pBar->m_hWnd) return;
    // Registering here brings in a bar that was neither docked nor floated, so the layout can
    // place it by its alignment style.
    Register(pBar);
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

// Sorts the docked bars into rows per side, then cuts the rows off `inner` one after another.
// Floating bars are moved afterwards and take no room.
void SECMDIFrameWnd::RecalcLayout(BOOL) {
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    CRect inner = client;
    // Each dock bar takes the thickest row of its visible bars; bars of a row share its length.
    struct Row {
        int thickness = 0;
        std::vector<SECControlBar*> bars;
    };
    std::map<UINT, std::map<int, Row>> rows;
    // Placed bars in their dock rows; a visible bar never docked nor floated lies along the side its
    // alignment names, in a row of its own, as thick as its buttons.
    for (SECControlBar* bar : m_bars) {
        // Looks at the bar's own style bit rather than IsWindowVisible, which would also be false
        // while the frame is still hidden.
        if (!bar->m_hWnd || bar->m_bFloating || !(bar->GetStyle() & WS_VISIBLE)) continue;
        const UINT side = bar->m_bPlaced ? bar->m_nDockBarId : sideOf(bar->m_dwBarStyle);
        if (side == 0) continue;
        const bool vertical = side == AFX_IDW_DOCKBAR_LEFT || side == AFX_IDW_DOCKBAR_RIGHT;
        const CSize buttons = bar->GetButtonSize();
        // Buttons 22 high give a bar 26 thick at the top or bottom. A placed bar there uses its
        // own height instead if that is above 0; at the left or right it uses m_szVert.
        const int natural = (vertical ? buttons.cx : buttons.cy) + kBarMargin;
        int thickness = natural;
        if (bar->m_bPlaced) thickness = vertical ? bar->m_szVert.cx : (bar->m_nDockHeight > 0 ? bar->m_nDockHeight : natural);
        // The map keeps rows in ascending order from the edge inwards, so the large base puts
        // aligned bars after docked rows. Adding the number of rows so far gives each its own:
        // after two docked rows, the next is kAlignedRow + 2.
        Row& row = rows[side][bar->m_bPlaced ? bar->m_nDockRow : kAlignedRow + static_cast<int>(rows[side].size())];
        row.thickness = std::max(row.thickness, thickness);
        row.bars.push_back(bar);
    }
    // The order matters: top and bottom rows span the full width, and left and right ones fit in
    // the height that remains between them.
    for (UINT dockBar : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT}) {
        for (auto& [index, row] : rows[dockBar]) {
            std::sort(row.bars.begin(), row.bars.end(), [](SECControlBar* a, SECControlBar* b) { return a->m_nDockCol < b->m_nDockCol; });
            const bool vertical = dockBar == AFX_IDW_DOCKBAR_LEFT || dockBar == AFX_IDW_DOCKBAR_RIGHT;
            const int length = vertical ? inner.Height() : inner.Width();
            int along = vertical ? inner.top : inner.left;
            for (SECControlBar* bar : row.bars) {
                const float share = bar->m_bPlaced ? bar->m_fDockWidth : 1.0F;
                // A share of 0.25 in a row 1000 long gives 250. A placed bar at the left or right
                // is also never shorter than its docked height.
                const int size = vertical && bar->m_bPlaced
                                     ? std::max(bar->m_nDockHeight, static_cast<int>(share * static_cast<float>(length)))
                                     : static_cast<int>(share * static_cast<float>(length));
                CRect place;
                switch (dockBar) {
                case AFX_IDW_DOCKBAR_TOP: place = CRect(along, inner.top, along + size, inner.top + row.thickness); break;
                case AFX_IDW_DOCKBAR_BOTTOM: place = CRect(along, inner.bottom - row.thickness, along + size, inner.bottom); break;
                case AFX_IDW_DOCKBAR_LEFT: place = CRect(inner.left, along, inner.left + row.thickness, along + size); break;
                default: place = CRect(inner.right - row.thickness, along, inner.right, along + size); break;
                }
                bar->MoveWindow(&place, FALSE);
                along += size;
            }
            // The next row, and later the next side, starts where this row ended.
            switch (dockBar) {
            case AFX_IDW_DOCKBAR_TOP: inner.top += row.thickness; break;
            case AFX_IDW_DOCKBAR_BOTTOM: inner.bottom -= row.thickness; break;
            case AFX_IDW_DOCKBAR_LEFT: inner.left += row.thickness; break;
            default: inner.right -= row.thickness; break;
            }
        }
    }
    for (SECControlBar* bar : m_bars) {
        if (!bar->m_hWnd || !bar->m_bPlaced || !bar->m_bFloating) continue;
        CPoint origin = bar->m_ptFloat;
        // The floating point is in screen coordinates, but the bar is moved within the frame's
        // client area.
        if (m_hWnd) ScreenToClient(&origin);
        bar->MoveWindow(origin.x, origin.y, bar->m_szFloat.cx, bar->m_szFloat.cy, FALSE);
    }
    m_clientRect = inner;
    if (m_hWndMDIClient) ::MoveWindow(m_hWndMDIClient, inner.left, inner.top, inner.Width(), inner.Height(), FALSE);
}

void SECMDIFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const {
    for (SECControlBar* bar : m_bars) {
        if (bar->m_hWnd) bar->SaveState(sectionOf(lpszProfileName, static_cast<UINT>(bar->GetDlgCtrlID())));
    }
}

void SECMDIFrameWnd::LoadBarState(LPCTSTR lpszProfileName) {
    for (SECControlBar* bar : m_bars) {
        // Only registered bars are loaded, so they must have been docked, floated or shown before.
        // The layout waits until all states are in, so it runs once.
        if (bar->m_hWnd) bar->LoadState(sectionOf(lpszProfileName, static_cast<UINT>(bar->GetDlgCtrlID())));
    }
    RecalcLayout();
}

LRESULT SECMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CMDIFrameWnd::WindowProc(message, wParam, lParam);
    // Runs after the base class, so that the MDI client ends up in the room the bars leave.
    if (message == WM_SIZE) RecalcLayout();
    return result;
}
