#pragma once
// The toolkit's status bar: panes in a row along the frame's bottom, each with an indicator id, a style,
// a width and a text; the extended settings give a pane a background colour, a text colour and a bitmap.
// The bar paints its panes in the classic look: sunken (or raised, or borderless) boxes on the face colour.

#include <vector>

#include "grid/SECControlBar.h"

class CBitmap;

// Pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

// Which extended settings of a pane are set.
constexpr UINT SBP_BKCOLOR = 0x0001;
constexpr UINT SBP_TEXTCOLOR = 0x0002;
constexpr UINT SBP_BITMAP = 0x0004;

struct SECPaneInfoEx {
    UINT mask = 0;
    COLORREF bkColor = 0;
    COLORREF textColor = 0;
    CBitmap* pBitmap = nullptr;  // not owned
};

class SECStatusBar : public SECControlBar {
    DECLARE_DYNAMIC(SECStatusBar)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    using SECControlBar::Create;

    // One pane per id; id 0 is a pane without an indicator.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    // The pane of the indicator id; -1 when none has it.
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    // Only the settings the mask names change.
    BOOL SetPaneInfoEx(int nIndex, const SECPaneInfoEx& info);
    BOOL GetPaneInfoEx(int nIndex, SECPaneInfoEx& info) const;
    // The pane's rectangle in the bar's client area: panes stand left to right, each its width plus its
    // border; the stretching pane takes what the bar has left over. FALSE for no such pane.
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Paints the panes the update area reaches (SECStatusBarPaint.cpp).
    void OnBarPaint();
    // Repaints one pane, or the whole bar for no pane.
    void RedrawPane(int nIndex);

    struct Pane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int width = 0;
        CString text;
        SECPaneInfoEx ex;
    };
    std::vector<Pane> m_panes;
};
