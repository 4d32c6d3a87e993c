#pragma once
// A tab window: each tab holds a window (a view, a tree, a grid sheet) that fills the tab window below the
// tab strip; only the active tab's window is shown. The strip can be hidden, as a tab window of grid sheets
// has it. A click on a tab in the strip activates it. A tab holding a view makes it its frame's active view
// when the tab is activated. The strip lies along the bottom edge: the active tab on the window colour in
// the active font, the others on the face colour.

#include <vector>

#include "mfc/CString.h"
#include "mfc/CWnd.h"

class CFont;
struct CCreateContext;

class SECTabWnd : public CWnd {
    DECLARE_DYNAMIC(SECTabWnd)
public:
    // The strip's height and each tab's width in it, in pixels.
    static constexpr int kStripHeight = 22;
    static constexpr int kTabWidth = 80;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = 0xE900);

    // A tab for a window that is (or becomes) a child of the tab window; returns its index.
    int AddTab(CWnd* pWnd, LPCTSTR lpszLabel);
    // A tab with a new window of the class (a view of the context's document); null when it cannot be made.
    CWnd* AddTab(CRuntimeClass* pWndClass, LPCTSTR lpszLabel, CCreateContext* pContext = nullptr, UINT nID = 0);
    BOOL RemoveTab(int nIndex);
    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    CWnd* GetTabWnd(int nIndex) const;
    CString GetTabLabel(int nIndex) const;
    BOOL SetTabLabel(int nIndex, LPCTSTR lpszLabel);
    // The icon's resource id and size, kept for the tab.
    BOOL SetTabIcon(int nIndex, UINT nIconId, int cx = 16, int cy = 16);
    UINT GetTabIcon(int nIndex) const;

    BOOL ActivateTab(int nIndex);
    BOOL ActivateTab(CWnd* pWnd);
    // FALSE without tabs.
    BOOL GetActiveTab(int& nIndex) const;
    CWnd* GetActiveWnd() const;

    // A child id not used by any tab yet, for the next sheet's window.
    UINT GetNextSheetId() const;
    void ShowTabs(BOOL bShow);
    BOOL AreTabsShown() const { return m_bTabsShown; }
    void SetFontActiveTab(CFont* pFont) { m_pActiveFont = pFont; }
    void SetFontInactiveTab(CFont* pFont) { m_pInactiveFont = pFont; }
    CFont* GetFontActiveTab() const { return m_pActiveFont; }
    CFont* GetFontInactiveTab() const { return m_pInactiveFont; }

    // Places the tabs' windows in the area below the strip.
    void RecalcLayout();
    // The tab's area, client coordinates.
    CRect GetSheetRect() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The active tab changed; the default does nothing.
    virtual void OnTabActivated(int nIndex);

private:
    static void ActivateTabView(CWnd* pWnd);
    // The strip's area, client coordinates; empty while the tabs are hidden.
    CRect GetStripRect() const;
    void RedrawStrip();
    // Paints the strip (SECTabWndPaint.cpp).
    void OnStripPaint();

    struct Tab {
        CWnd* pWnd = nullptr;
        CString label;
        UINT iconId = 0;
    };
    std::vector<Tab> m_tabs;
    int m_nActive = -1;
    BOOL m_bTabsShown = TRUE;
    CFont* m_pActiveFont = nullptr;
    CFont* m_pInactiveFont = nullptr;
};

// The grid kit's tab window of grid sheets is the same window.
using CGXTabWnd = SECTabWnd;
