#pragma once
// The toolkit's MDI main frame: an MDI frame with a toolbar manager, a menu bar object and docking of
// control bars along its sides. Bars are docked on a dock bar (top, bottom, left, right) in a row and
// column with a share of the row and a height, or float at a point; the layout of all bars can be saved to
// and restored from the application's profile under a name.

#include <vector>

#include "grid/SECControlBar.h"
#include "grid/SECShortcutTable.h"
#include "mfc/CMDIFrameWnd.h"

class SECToolBarManager;

// The toolkit's menu bar; the frame owns the object the application gives it. It shows one menu for each
// state of its frame (the first while no document window is active, the second while one is) as a row of
// items, each opening its pop-up; the command picked there goes to the frame.
class SECMenuBar {
public:
    SECMenuBar() = default;
    virtual ~SECMenuBar();
    SECMenuBar(const SECMenuBar&) = delete;
    SECMenuBar& operator=(const SECMenuBar&) = delete;

    // The menus of the current resource module, one per state in order; an id without a menu leaves its
    // state without items.
    void LoadMenus(const std::vector<UINT>& menuIds);
    // A menu made elsewhere for the state; the bar owns it from then on.
    void SetMenu(int state, HMENU menu);
    void SetFrame(CFrameWnd* pFrame) {
        m_pFrame = pFrame;
        ShowOnFrame();
    }
    // Which of the menus the frame shows now.
    virtual int GetState() const { return 0; }
    // On a screen, the shown menu becomes the frame's menu bar, where the person opens it; headless the
    // frame keeps none.
    void ShowOnFrame();
    // The texts of the shown menu's items.
    std::vector<CString> GetItemTexts() const;
    // Opens the pop-up of the shown menu's item; the command the person picks is sent to the frame and
    // returned; 0 when nothing was picked or the item has no pop-up.
    UINT TrackItem(int index);
    // The menu of the frame's current state; null when that state has none.
    HMENU ShownMenu() const;

protected:
    CFrameWnd* m_pFrame = nullptr;

private:
    std::vector<HMENU> m_menus;
};
// On an MDI frame: the second menu while the frame has an active document window.
class SECMDIMenuBar : public SECMenuBar {
public:
    int GetState() const override;
};

class SECMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(SECMDIFrameWnd)
public:
    SECMDIFrameWnd();
    ~SECMDIFrameWnd() override;

    // Made by the application's frame in its constructor and deleted by it.
    SECToolBarManager* m_pControlBarManager = nullptr;
    SECMenuBar* m_pMenuBar = nullptr;
    virtual SECMenuBar* GetMenuBar() { return m_pMenuBar; }

    // The sides bars may dock on (CBRS_ALIGN_...).
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockingSides() const { return m_dwDockStyle; }
    // Docks the bar on the dock bar in the row and column, with the share of the row's width and the
    // height; FALSE when neither the frame nor the bar allows that side.
    BOOL DockControlBarEx(SECControlBar* pBar, UINT nDockBarID, int nCol = 0, int nRow = 0, float fPctWidth = 1.0F,
                          int nHeight = 150);
    void FloatControlBar(SECControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    void ShowControlBar(SECControlBar* pBar, BOOL bShow, BOOL bDelay = FALSE);
    // Places the docked bars along the sides and sizes the client area between them.
    void RecalcLayout(BOOL bNotify = TRUE);
    // The frame's bars, in the order they were made.
    const std::vector<SECControlBar*>& GetControlBars() const { return m_bars; }
    SECControlBar* GetControlBar(UINT nID) const;

    // Every bar's place, sizes and visibility, under "<name>-Bar<id>" sections of the profile.
    void SaveBarState(LPCTSTR lpszProfileName) const;
    void LoadBarState(LPCTSTR lpszProfileName);

    // The client area left between the docked bars, in frame client coordinates.
    CRect GetDockClientRect() const { return m_clientRect; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The menu bar shows the menu of the frame's new state.
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    // After a print preview the menu bar shows the menu of the frame's state then.
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

    // The frame's accelerators: a key pressed in the frame or one of its child windows that the table
    // names is sent to the frame as its command (notification 1) instead of reaching the window.
    void SetAccelTable(const SECShortcutTable& table) { m_accelTable = table; }
    const SECShortcutTable& GetAccelTable() const { return m_accelTable; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    friend class SECControlBar;
    void Register(SECControlBar* pBar);
    void Forget(SECControlBar* pBar);

    DWORD m_dwDockStyle = 0;
    std::vector<SECControlBar*> m_bars;
    CRect m_clientRect;
    SECShortcutTable m_accelTable;
};
