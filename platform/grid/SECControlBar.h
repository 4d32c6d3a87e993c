#pragma once
// A docking control bar of a toolkit frame: a window along a side of the frame (on a dock bar, in a row
// and column, with a share of the row's width and a height) or floating at a point. The frame places it
// (SECMDIFrameWnd); the bar keeps where it is and the sizes it has in each kind of place.

#include <vector>

#include "mfc/AfxRes.h"
#include "mfc/CString.h"
#include "mfc/CWnd.h"

class CFrameWnd;
class SECMDIFrameWnd;

namespace grid::detail {

// One place on a bar's row of buttons as it is laid out, drawn and hit.
struct ToolButtonFace {
    UINT id = 0;
    bool separator = false;
    // The picture: an image of the list; without one the button shows its text.
    HIMAGELIST images = nullptr;
    int image = -1;
    CString text;
    bool enabled = true;
    bool checked = false;
    // A window standing in the row (a combo box) and its width; the bar places it and leaves its
    // drawing to it.
    HWND window = nullptr;
    int windowWidth = 0;
};

}  // namespace grid::detail

class SECControlBar : public CWnd {
    DECLARE_DYNAMIC(SECControlBar)
public:
    SECControlBar();
    ~SECControlBar() override;
    SECControlBar(const SECControlBar&) = delete;
    SECControlBar& operator=(const SECControlBar&) = delete;

    // dwStyle holds window styles and CBRS_ styles; dwExStyle the toolkit's extended bar style, kept as
    // given. nID 0 takes a new bar id.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExStyle, UINT nID);
    // Bar ids not taken yet, from the frame's control-bar range.
    static UINT NextBarId();

    // The sides it may dock on (CBRS_ALIGN_...).
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    DWORD GetExBarStyle() const { return m_dwExStyle; }

    BOOL IsFloating() const { return m_bFloating; }
    // Where the bar is docked: a dock bar id (AFX_IDW_DOCKBAR_...), its row and column on it, its share
    // of the row's width and its height.
    UINT GetDockBarId() const { return m_nDockBarId; }
    int GetDockRow() const { return m_nDockRow; }
    int GetDockCol() const { return m_nDockCol; }
    float GetDockWidthFraction() const { return m_fDockWidth; }
    int GetDockHeight() const { return m_nDockHeight; }
    // Where it floats, screen coordinates, and the alignment it floats with.
    CPoint GetFloatPoint() const { return m_ptFloat; }
    DWORD GetFloatAlignment() const { return m_dwFloatAlign; }

    // Its sizes: docked horizontally (size and position point), docked vertically, floating.
    CSize m_szHorz;
    CPoint m_ptHorz;
    CSize m_szVert;
    CSize m_szFloat;

    // Saves and restores place, sizes and visibility as profile values of the application in the section.
    void SaveState(LPCTSTR lpszSection);
    BOOL LoadState(LPCTSTR lpszSection);

    // The buttons' states from the update handlers the target routes to, called while the program is
    // idle; a command nobody handles is disabled when bDisableIfNoHndler. Bars without buttons do nothing.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    // ---- A bar's row of buttons (SECControlBarButtons.cpp) ----
    // The places of the buttons in the client area, in the order of GetButtonFaces.
    std::vector<CRect> GetButtonRects() const;
    // The button under the point (client coordinates); -1 for none or a separator.
    int ButtonFromPoint(CPoint point) const;
    // The tool tip window a bar with CBRS_TOOLTIPS shows while the mouse rests on a button; null while none
    // is shown.
    HWND GetToolTipWindow() const { return m_hTip; }
    // How long the mouse rests on a button before its tip shows, in milliseconds.
    static constexpr UINT kToolTipDelay = 500;

protected:
    friend class SECMDIFrameWnd;

    // The bar paints the face colour behind its buttons and children; a bar with buttons lays them out,
    // paints them (pressed while the mouse holds them) and sends a clicked button's command to its owner.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The buttons the bar shows; none by default.
    virtual std::vector<grid::detail::ToolButtonFace> GetButtonFaces() const;
    // The size of a button showing an image.
    virtual CSize GetButtonSize() const { return CSize(23, 22); }
    // The window of the frame the bar works for (its owner, else its parent); null for none.
    HWND OwnerFrameWindow() const;
    // Repaints one button, after its state changed.
    void RedrawButton(int nIndex);
    // Moves the windows standing among the buttons to their places.
    void PlaceButtonWindows();

    // The frame whose layout holds the bar: the parent it was made in, when that is a toolkit frame.
    SECMDIFrameWnd* m_pDockFrame = nullptr;
    // Docked or floated once (or restored): only such bars take part in the frame's layout.
    BOOL m_bPlaced = FALSE;

    DWORD m_dwDockStyle = 0;
    DWORD m_dwBarStyle = 0;
    DWORD m_dwExStyle = 0;
    BOOL m_bFloating = FALSE;
    UINT m_nDockBarId = AFX_IDW_DOCKBAR_TOP;
    int m_nDockRow = 0;
    int m_nDockCol = 0;
    float m_fDockWidth = 1.0F;
    int m_nDockHeight = 0;
    CPoint m_ptFloat;
    DWORD m_dwFloatAlign = CBRS_ALIGN_TOP;

private:
    void OnButtonsPaint(const std::vector<grid::detail::ToolButtonFace>& faces);
    // The mouse is over the button (-1: over none): the tip of another button goes, a new rest begins.
    void TrackToolTip(int nButton);
    // The rest ended: shows the button's tip under the mouse, or takes it away once the mouse has left.
    void OnToolTipTimer();
    void HideToolTip();
    int m_nTipButton = -1;
    HWND m_hTip = nullptr;
    // The button the left button went down on, and whether the mouse is still over it.
    int m_nPressedButton = -1;
    bool m_bPressedShown = false;
};
