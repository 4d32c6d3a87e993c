#pragma once
// MFC's toolbar on the toolkit's bar model: a docking bar holding a strip of button images and a row of
// buttons. Each button is a command with an image index, a state (enabled, checked) and a style (push,
// check, separator). The toolbar control's calls (AddBitmap, AddButtons, CheckButton, ...) are the
// toolbar's own here, so GetToolBarCtrl hands back the toolbar itself. The bar paints its buttons
// with their images from the strip.

#include <vector>

#include "grid/SECControlBar.h"
#include "grid/ToolBarTypes.h"

class CBitmap;
class CFrameWnd;

class CToolBar : public SECControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;
    CToolBar(const CToolBar&) = delete;
    CToolBar& operator=(const CToolBar&) = delete;

    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    DWORD GetCtrlStyle() const { return m_dwCtrlStyle; }

    // The image strip from a bitmap resource: as many images as the strip is wide in image widths.
    BOOL LoadBitmap(UINT nIDResource);
    // One push button per command, separators for ID_SEPARATOR, images in order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    // Image size of the strip, 16 x 15 unless set.
    void SetSizes(CSize sizeButton, CSize sizeImage);
    CSize GetImageSize() const { return m_sizeImage; }

    CToolBar& GetToolBarCtrl() { return *this; }

    // nNumButtons images from the bitmap, which stays the caller's; the index of the first, or -1 when the
    // bitmap has no handle.
    int AddBitmap(int nNumButtons, CBitmap* pBitmap);
    int GetImageCount() const { return m_nImages; }
    BOOL AddButtons(int nNumButtons, const TBBUTTON* lpButtons);
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    BOOL GetButton(int nIndex, TBBUTTON* lpButton) const;
    UINT GetItemID(int nIndex) const;
    // The index of the first button of the command; -1 for none.
    int CommandToIndex(UINT nID) const;
    BOOL CheckButton(int nID, BOOL bCheck = TRUE);
    BOOL IsButtonChecked(int nID) const;
    BOOL EnableButton(int nID, BOOL bEnable = TRUE);
    BOOL IsButtonEnabled(int nID) const;

    // The buttons' states from the update handlers the target routes to; a command nobody handles is
    // disabled when bDisableIfNoHndler.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    std::vector<grid::detail::ToolButtonFace> GetButtonFaces() const override;
    CSize GetButtonSize() const override { return m_sizeButton; }

private:
    TBBUTTON* FindButton(int nID);
    const TBBUTTON* FindButton(int nID) const;

    DWORD m_dwCtrlStyle = 0;
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
    int m_nImages = 0;
    // The images of the strip and the added bitmaps, in order.
    HIMAGELIST m_images = nullptr;
    std::vector<TBBUTTON> m_buttons;
};
