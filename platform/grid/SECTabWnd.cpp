/*
 * Keeps a row of child windows as tabs and shows the active one in the sheet area above the strip.
 * Adding, removing and clicking tabs lead to ActivateTab by index, which shows one window, hides
 * the others, lays them out and then tells the view's frame and OnTabActivated. m_nActive is -1
 * while no tab is active. GetSheetRect is the one source for the split between sheet and strip,
 * used by layout and hit testing alike.
 */
#include "grid/SECTabWnd.h"

#include <algorithm>

#include "mfc/CCreateContext.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"

IMPLEMENT_DYNAMIC(SECTabWnd, CWnd)

namespace {

constexpr UINT kFirstSheetId = 1;

}  // namespace

BOOL SECTabWnd::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    CRect rect;
    if (pParentWnd && pParentWnd->m_hWnd) pParentWnd->GetClientRect(&rect);
    return CWnd::Create(nullptr, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

int SECTabWnd::AddTab(CWnd* pWnd, LPCTSTR lpszLabel) {
    if (!pWnd) return -1;
    // A window made elsewhere is moved under the tab window, since the layout uses this window's
    // client coordinates.
    if (pWnd->m_hWnd && m_hWnd && pWnd->GetParent() != this) pWnd->SetParent(this);
    m_tabs.push_back({pWnd, CString(lpszLabel ? lpszLabel : ""), 0});
    const int index = GetTabCount() - 1;
    RedrawStrip();
    // The first tab becomes active at once; a later one is hidden and only laid out, so the active
    // tab stays.
    if (m_nActive < 0) {
        ActivateTab(index);
    } else {
        if (pWnd->m_hWnd) pWnd->ShowWindow(SW_HIDE);
        RecalcLayout();
    }
    return index;
}

CWnd* SECTabWnd::AddTab(CRuntimeClass* pWndClass, LPCTSTR lpszLabel, CCreateContext* pContext, UINT nID) {
    CObject* object = pWndClass ? pWndClass->CreateObject() : nullptr;
    CWnd* wnd = DYNAMIC_DOWNCAST(CWnd, object);
    if (!wnd) {
        // The class may make an object that isn't a window; it is deleted here because nobody else
        // holds it.
        delete object;
        return nullptr;
    }
    // An nID of 0 asks for the next free child id.
    if (!wnd->Create(nullptr, nullptr, WS_CHILD, GetSheetRect(), this, nID ? nID : GetNextSheetId(), pContext)) {
        // A window that was never made is not deleted by its window.
        if (!wnd->m_hWnd) delete wnd;
        return nullptr;
    }
    AddTab(wnd, lpszLabel);
    return wnd;
}

// Only the tab's entry goes; the window itself is neither destroyed nor hidden here.
BOOL SECTabWnd::RemoveTab(int nIndex) {
    if (nIndex < 0 || nIndex >= GetTabCount()) return FALSE;
    m_tabs.erase(m_tabs.begin() + nIndex);
    RedrawStrip();
    if (m_nActive >= GetTabCount() || m_nActive == nIndex) {
        // Cleared first so that ActivateTab sees a change even when the next tab takes the same
        // index: with tab 0 of three active and removed, index 0 is activated again and its view
        // and OnTabActivated are told.
        m_nActive = -1;
        if (!m_tabs.empty()) ActivateTab(std::min(nIndex, GetTabCount() - 1));
    } else if (m_nActive > nIndex) {
        --m_nActive;
    }
    return TRUE;
}

CWnd* SECTabWnd::GetTabWnd(int nIndex) const {
    return nIndex >= 0 && nIndex < GetTabCount() ? m_tabs[static_cast<std::size_t>(nIndex)].pWnd : nullptr;
}

CString SECTabWnd::GetTabLabel(int nIndex) const {
    return nIndex >= 0 && nIndex < GetTabCount() ? m_tabs[static_cast<std::size_t>(nIndex)].label : CString();
}

BOOL SECTabWnd::SetTabLabel(int nIndex, LPCTSTR lpszLabel) {
    if (nIndex < 0 || nIndex >= GetTabCount()) return FALSE;
    m_tabs[static_cast<std::size_t>(nIndex)].label = lpszLabel ? lpszLabel : "";
    RedrawStrip();
    return TRUE;
}

BOOL SECTabWnd::SetTabIcon(int nIndex, UINT nIconId, int, int) {
    if (nIndex < 0 || nIndex >= GetTabCount()) return FALSE;
    m_tabs[static_cast<std::size_t>(nIndex)].iconId = nIconId;
    return TRUE;
}

UINT SECTabWnd::GetTabIcon(int nIndex) const {
    return nIndex >= 0 && nIndex < GetTabCount() ? m_tabs[static_cast<std::size_t>(nIndex)].iconId : 0;
}

// Showing, hiding and layout run even when the tab is already active; the strip's repaint, the
// view's activation and OnTabActivated follow only a real change.
BOOL SECTabWnd::ActivateTab(int nIndex) {
    if (nIndex < 0 || nIndex >= GetTabCount()) return FALSE;
    const bool changed = nIndex != m_nActive;
    // Set before the calls below, so that OnTabActivated already finds the new tab through
    // GetActiveTab.
    m_nActive = nIndex;
    for (int i = 0; i < GetTabCount(); ++i) {
        CWnd* wnd = m_tabs[static_cast<std::size_t>(i)].pWnd;
        if (wnd && wnd->m_hWnd) wnd->ShowWindow(i == nIndex ? SW_SHOW : SW_HIDE);
    }
    RecalcLayout();
    if (changed) {
        RedrawStrip();
        ActivateTabView(GetTabWnd(nIndex));
        OnTabActivated(nIndex);
    }
    return TRUE;
}

void SECTabWnd::ActivateTabView(CWnd* pWnd) {
    // A tab whose window isn't a view leaves the frame's active view alone.
    auto* view = DYNAMIC_DOWNCAST(CView, pWnd);
    CFrameWnd* frame = view != nullptr ? view->GetParentFrame() : nullptr;
    // While the frame is still being made it has no active view; it chooses its first one itself.
    if (frame != nullptr && frame->GetActiveView() != nullptr) frame->SetActiveView(view);
}

BOOL SECTabWnd::ActivateTab(CWnd* pWnd) {
    for (int i = 0; i < GetTabCount(); ++i) {
        if (m_tabs[static_cast<std::size_t>(i)].pWnd == pWnd) return ActivateTab(i);
    }
    return FALSE;
}

// Without an active tab nIndex keeps the caller's value.
BOOL SECTabWnd::GetActiveTab(int& nIndex) const {
    if (m_nActive < 0) return FALSE;
    nIndex = m_nActive;
    return TRUE;
}

CWnd* SECTabWnd::GetActiveWnd() const { return GetTabWnd(m_nActive); }

// Each clash raises the id and starts the scan again, because an earlier tab may have the new
// number. With tabs of ids 2 and 1, id 1 clashes with the second, 2 then clashes with the first,
// and 3 is returned.
UINT SECTabWnd::GetNextSheetId() const {
    UINT id = kFirstSheetId;
    bool taken = true;
    while (taken) {
        taken = false;
        for (const Tab& tab : m_tabs) {
            if (tab.pWnd && tab.pWnd->m_hWnd && static_cast<UINT>(tab.pWnd->GetDlgCtrlID()) == id) {
                taken = true;
                ++id;
                break;
            }
        }
        // Children that aren't tabs, such as the window of a removed tab, also block an id.
        if (!taken && m_hWnd && GetDlgItem(static_cast<int>(id))) {
            taken = true;
            ++id;
        }
    }
    return id;
}

void SECTabWnd::ShowTabs(BOOL bShow) {
    if (m_hWnd) Invalidate();
    m_bTabsShown = bShow ? TRUE : FALSE;
    RecalcLayout();
}

CRect SECTabWnd::GetSheetRect() const {
    CRect rect;
    if (m_hWnd) GetClientRect(&rect);
    // A client height of 300 leaves a sheet of 278; below the strip's height the sheet is empty
    // rather than negative.
    if (m_bTabsShown) rect.bottom = std::max(rect.top, rect.bottom - kStripHeight);
    return rect;
}

void SECTabWnd::RecalcLayout() {
    const CRect sheet = GetSheetRect();
    // Hidden windows are sized too, so each already fits when its tab is activated.
    for (const Tab& tab : m_tabs) {
        if (tab.pWnd && tab.pWnd->m_hWnd) tab.pWnd->MoveWindow(&sheet, FALSE);
    }
}

void SECTabWnd::OnTabActivated(int) {}

LRESULT SECTabWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN && m_bTabsShown) {
        // The strip lies along the bottom edge.
        const CPoint point(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                           static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam))));
        const CRect sheet = GetSheetRect();
        // A negative x must be kept out, since -5 / 80 is 0 and would select the first tab.
        if (point.y >= sheet.bottom && point.x >= 0) {
            // With tabs 80 wide, x = 170 gives index 2. A click right of the last tab is swallowed
            // without effect.
            const int index = point.x / kTabWidth;
            if (index < GetTabCount()) ActivateTab(index);
            return 0;
        }
    }
    if (message == WM_PAINT) {
        LRESULT handled = 0;
        // A paint handler in the message map replaces the strip's own painting.
        if (!OnWndMsg(message, wParam, lParam, &handled)) OnStripPaint();
        return 0;
    }
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // Layout follows the base handling of the new size.
    if (message == WM_SIZE) {
        RecalcLayout();
        RedrawStrip();
    }
    return result;
}
