#pragma once
// The toolbar manager of a toolkit frame: the frame's toolbars with their buttons, the button map that
// says each command's button class, style and data words, the button sets the customisation offers, the
// toolbar bitmaps and menus it was told about, and the state of its toolbars in the profile.

#include <memory>
#include <vector>

#include "grid/SECCustomToolBar.h"
#include "grid/SECShortcutTable.h"
#include "grid/SECStdBtn.h"
#include "mfc/CFrameWnd.h"

class SECToolBarManager : public CObject {
    DECLARE_DYNAMIC(SECToolBarManager)
public:
    // The height a docked toolbar takes.
    static constexpr int kToolBarHeight = 26;
    // A saved toolbar holds at most this many buttons; more in a profile is refused.
    static constexpr int kMaxButtons = 256;

    // The resource module current now is the one its toolbars take their texts and menus from.
    explicit SECToolBarManager(CFrameWnd* pFrame);
    ~SECToolBarManager() override;

    CFrameWnd* GetFrame() const { return m_pFrame; }
    HINSTANCE GetResourceHandle() const { return m_hResources; }

    BOOL LoadToolBarResource(UINT nNormalBitmapId, UINT nLargeBitmapId = 0);
    UINT GetBitmapId(BOOL bLarge = FALSE) const { return bLarge ? m_nLargeBitmap : m_nNormalBitmap; }

    // A set of buttons the customisation offers under its title; no toolbar is made for it.
    void DefineButtonSet(UINT nID, UINT nTitleId, UINT nBtnCount, const UINT* lpBtnIds);
    BOOL GetButtonSet(UINT nID, UINT& nTitleId, std::vector<UINT>& buttons) const;
    // Makes a toolbar of the frame with the buttons, docked on the dock bar (or floating when not docked),
    // shown or hidden. nDockNextToID names a toolbar to dock beside; 0 for none. A frame that does not dock
    // on that side yet (its EnableDocking comes later) docks the toolbar when LoadState finds no saved
    // place for it.
    SECCustomToolBar* DefineDefaultToolBar(UINT nID, UINT nTitleId, UINT nBtnCount, const UINT* lpBtnIds,
                                          DWORD dwAlignment = CBRS_ALIGN_ANY, UINT nDockBarID = AFX_IDW_DOCKBAR_TOP,
                                          UINT nDockNextToID = 0, BOOL bDocked = TRUE, BOOL bVisible = TRUE);

    void SetButtonMap(const SECBtnMapEntry* pMap);
    // The map's entries in order, without the closing all-zero entry.
    const std::vector<SECBtnMapEntry>& GetButtonMap() const { return m_map; }
    // The map's entry of the command; null when the map has none.
    const SECBtnMapEntry* FindButtonMapEntry(UINT nID) const;

    void SetMenuInfo(int nCount, const UINT* pMenuIds);
    const std::vector<UINT>& GetMenus() const { return m_menus; }

    SECCustomToolBar* GetToolBar(UINT nID) const;
    std::vector<SECCustomToolBar*> GetToolBars() const;
    // The title string of the toolbar; 0 when the manager has no such toolbar.
    UINT GetToolBarTitleId(const SECCustomToolBar* pBar) const {
        for (const ToolBar& toolBar : m_toolBars)
            if (toolBar.bar.get() == pBar) return toolBar.titleId;
        return 0;
    }

    // Sends the message to the window of every instance of the button on any toolbar (the combo box of a
    // combo button) and returns the last answer; 0 when there is none.
    LRESULT SendMessageToButtons(UINT nBtnID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    std::vector<CWnd*> GetButtonWindows(UINT nBtnID) const;

    // The frame's new accelerators. TRUE when the manager knows menus: their items show the keys as they
    // were when the menus were made, so the new keys appear there only once the menus are made again.
    BOOL SetAccelTable(const SECShortcutTable& table);
    const SECShortcutTable& GetAccelTable() const { return m_accelTable; }

    // Each toolbar's buttons, place and visibility under "<name>-ToolBar<id>" in the application's profile.
    void SaveState(LPCTSTR lpszProfileName) const;
    void LoadState(LPCTSTR lpszProfileName);

private:
    struct ButtonSet {
        UINT id = 0;
        UINT titleId = 0;
        std::vector<UINT> buttons;
    };
    struct ToolBar {
        UINT titleId = 0;
        std::unique_ptr<SECCustomToolBar> bar;
        // Where the toolbar goes while no saved state says otherwise.
        UINT dockBarId = 0;
        UINT dockNextToId = 0;
        BOOL docked = TRUE;
    };
    // Docks or floats the toolbar where it goes by default.
    void PlaceByDefault(ToolBar& toolBar);

    CFrameWnd* m_pFrame;
    HINSTANCE m_hResources;
    UINT m_nNormalBitmap = 0;
    UINT m_nLargeBitmap = 0;
    std::vector<ButtonSet> m_sets;
    std::vector<SECBtnMapEntry> m_map;
    std::vector<UINT> m_menus;
    std::vector<ToolBar> m_toolBars;
    SECShortcutTable m_accelTable;
};
