#pragma once
// A toolbar of a toolbar manager: a docking bar with a row of buttons, each made as its command's class
// in the manager's button map. A button shows its picture from the manager's toolbar bitmap (one image
// per entry of the button map that is no window, in the map's order) or, without one, the short text of
// its command; disabled and checked as the update handlers say.

#include <memory>
#include <vector>

#include "grid/SECControlBar.h"
#include "grid/SECStdBtn.h"

class SECToolBarManager;

class SECCustomToolBar : public SECControlBar {
    DECLARE_DYNAMIC(SECCustomToolBar)
public:
    explicit SECCustomToolBar(SECToolBarManager* pManager = nullptr) : m_pManager(pManager) {}
    ~SECCustomToolBar() override;
    SECCustomToolBar(const SECCustomToolBar&) = delete;
    SECCustomToolBar& operator=(const SECCustomToolBar&) = delete;

    // The buttons in order; command 0 is a separator.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    int GetBtnCount() const { return static_cast<int>(m_buttons.size()); }
    SECStdBtn* GetButton(int nIndex) const;
    UINT GetItemID(int nIndex) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // The first button with the command; -1 when there is none.
    int CommandToIndex(UINT nID) const;
    // Puts a button of another command in the place of the button at the index: the new command's class
    // from the button map, the old button's style.
    BOOL ReplaceButton(int nIndex, UINT nNewID);
    SECToolBarManager* GetManager() const { return m_pManager; }

    // Each button's state from its command's update handler; a changed button is repainted.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    std::vector<grid::detail::ToolButtonFace> GetButtonFaces() const override;
    // The notifications of the buttons' windows (a combo box's selection and focus) go on to the frame
    // that holds the toolbar, as a control bar's owner hears them.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<SECStdBtn> MakeButton(UINT nID, const UINT* pStyle);

    // The manager's toolbar bitmap as images, made when first drawn; null while there is none.
    HIMAGELIST Images() const;

    SECToolBarManager* m_pManager;
    std::vector<std::unique_ptr<SECStdBtn>> m_buttons;
    mutable HIMAGELIST m_images = nullptr;
    mutable bool m_bImagesLoaded = false;
};
