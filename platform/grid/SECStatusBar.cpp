/*
 * Keeps the status bar's panes in a vector and gives access to them by zero-based index.
 * SetIndicators builds the list anew, and the other setters change one pane in place and ask for a
 * redraw. Each index is checked against the current count, so a wrong one changes nothing and the
 * getters answer with 0, an empty text, FALSE or untouched outputs. Create fills in the docking
 * place before the window exists and then has the frame lay out its bars.
 */
#include "grid/SECStatusBar.h"

#include "grid/SECMDIFrameWnd.h"
#include "mfc/ResourceHandle.h"

IMPLEMENT_DYNAMIC(SECStatusBar, SECControlBar)

namespace {

// A pane made by SetIndicators has this width until SetPaneInfo sets another.
constexpr int kDefaultPaneWidth = 60;
constexpr int kBarHeight = 20;

}  // namespace

BOOL SECStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_szHorz = CSize(0, kBarHeight);
    // The status bar lies along the bottom edge, outside every docked bar.
    m_nDockBarId = AFX_IDW_DOCKBAR_BOTTOM;
    // Row -1 comes before row 0, the first row DockControlBarEx uses by default.
    m_nDockRow = -1;
    m_nDockHeight = kBarHeight;
    m_bPlaced = TRUE;
    if (!SECControlBar::Create(pParentWnd, "", dwStyle, 0, nID)) return FALSE;
    // The layout runs only after the window has been created, and only when the bar has a docking
    // frame.
    if (m_pDockFrame) m_pDockFrame->RecalcLayout();
    return TRUE;
}

BOOL SECStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    // Bad arguments are refused before the clear, so the existing panes survive; a count of 0 is
    // valid and removes them.
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane;
        pane.id = lpIDArray[i];
        pane.width = kDefaultPaneWidth;
        // An indicator shows its string until the program writes the pane.
        if (pane.id != 0) {
            char text[256] = {};
            // An id without a string in the resources leaves the pane's text empty.
            if (LoadString(AfxGetResourceHandle(), pane.id, text, sizeof text) > 0) pane.text = text;
        }
        m_panes.push_back(pane);
    }
    return TRUE;
}

// When several panes share an id, the first one is found; -1 means none has it.
int SECStatusBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[static_cast<std::size_t>(i)].id == nIDFind) return i;
    }
    return -1;
}

UINT SECStatusBar::GetItemID(int nIndex) const {
    // The result 0 is ambiguous: it stands for a bad index and for a pane whose id is 0.
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].id : 0;
}

void SECStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    pane.id = nID;
    pane.style = nStyle;
    pane.width = cxWidth;
    RedrawPane(-1);
}

void SECStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    // On a bad index the three outputs keep the caller's values, so they need to be initialised
    // before the call.
    if (nIndex < 0 || nIndex >= GetCount()) return;
    const Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    nID = pane.id;
    nStyle = pane.style;
    cxWidth = pane.width;
}

UINT SECStatusBar::GetPaneStyle(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].style : 0;
}

void SECStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    m_panes[static_cast<std::size_t>(nIndex)].style = nStyle;
    RedrawPane(-1);
}

BOOL SECStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    CString& text = m_panes[static_cast<std::size_t>(nIndex)].text;
    const CString newText(lpszNewText ? lpszNewText : "");
    // Setting the same text again succeeds without a redraw, which keeps repeated updates cheap.
    if (text == newText) return TRUE;
    text = newText;
    if (bUpdate) RedrawPane(nIndex);
    return TRUE;
}

CString SECStatusBar::GetPaneText(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].text : CString();
}

BOOL SECStatusBar::SetPaneInfoEx(int nIndex, const SECPaneInfoEx& info) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    SECPaneInfoEx& ex = m_panes[static_cast<std::size_t>(nIndex)].ex;
    // Only the fields named in the mask are taken over, and the pane's mask gathers their bits.
    // Setting SBP_BKCOLOR and later SBP_TEXTCOLOR leaves both in force; this method never clears a
    // bit.
    if (info.mask & SBP_BKCOLOR) ex.bkColor = info.bkColor;
    if (info.mask & SBP_TEXTCOLOR) ex.textColor = info.textColor;
    if (info.mask & SBP_BITMAP) ex.pBitmap = info.pBitmap;
    ex.mask |= info.mask;
    RedrawPane(nIndex);
    return TRUE;
}

BOOL SECStatusBar::GetPaneInfoEx(int nIndex, SECPaneInfoEx& info) const {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    // The whole record is copied, its mask included, which tells the caller which fields have been
    // set.
    info = m_panes[static_cast<std::size_t>(nIndex)].ex;
    return TRUE;
}
