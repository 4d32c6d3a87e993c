/*
 * Keeps a row of buttons and the image list they draw from, and turns both into the faces the bar
 * paints. Images come from LoadBitmap and AddBitmap, buttons from SetButtons and AddButtons; a
 * button refers to its image by index alone. OnUpdateCmdUI walks the buttons and lets the update
 * handlers enable or check them through CToolCmdUI, which ends in EnableButton and CheckButton.
 * Buttons are looked up by command, and the first match that is not a separator is used.
 */
#include "grid/CToolBar.h"

#include "gdi/CBitmap.h"
#include "gdi/ImageList.h"
#include "grid/ToolBarImages.h"
#include "mfc/CCmdUI.h"
#include "mfc/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CToolBar, SECControlBar)

namespace {

// Puts what an update handler says on one button.
class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(CToolBar& bar) : m_bar(bar) {}
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        // m_nID is the command OnUpdateCmdUI set just before DoUpdate, so the answer lands on the
        // first button of that command.
        m_bar.EnableButton(static_cast<int>(m_nID), bOn);
    }
    void SetCheck(int nCheck) override {
        CCmdUI::SetCheck(nCheck);
        m_bar.CheckButton(static_cast<int>(m_nID), nCheck != 0);
    }

private:
    CToolBar& m_bar;
};

}  // namespace

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() {
    // The toolbar owns the image list; the faces from GetButtonFaces carry the same handle and
    // must not be used after this.
    if (m_images != nullptr) ImageList_Destroy(m_images);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
    m_dwCtrlStyle = dwCtrlStyle;
    return Create(pParentWnd, "", dwStyle, 0, nID);
}

// Stores the sizes without touching images already loaded, so call it before LoadBitmap and
// AddBitmap, which cut by the image size.
void CToolBar::SetSizes(CSize sizeButton, CSize sizeImage) {
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    CBitmap strip;
    // Leaving here keeps the former images and their count.
    if (!strip.LoadBitmap(nIDResource)) return FALSE;
    BITMAP info{};
    strip.GetBitmap(&info);
    // A strip 160 wide with images 16 wide gives 10; a partial image at the end is not counted,
    // and a width of 0 gives none instead of a division by zero.
    m_nImages = m_sizeImage.cx > 0 ? info.bmWidth / m_sizeImage.cx : 0;
    if (m_images != nullptr) ImageList_Destroy(m_images);
    // Cleared so that the handle of the destroyed list is not passed on.
    m_images = nullptr;
    grid::detail::addToolBarImages(m_images, strip, m_sizeImage);
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    m_buttons.clear();
    // Counts images apart from places, as separators take none: command, separator, command gives
    // the two commands images 0 and 1.
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON button;
        button.idCommand = lpIDArray != nullptr ? static_cast<int>(lpIDArray[i]) : 0;
        if (button.idCommand == static_cast<int>(ID_SEPARATOR)) {
            button.fsStyle = TBSTYLE_SEP;
        } else {
            button.iBitmap = image++;
            button.fsState = TBSTATE_ENABLED;
        }
        m_buttons.push_back(button);
    }
    if (m_hWnd) Invalidate();
    return TRUE;
}

int CToolBar::AddBitmap(int nNumButtons, CBitmap* pBitmap) {
    if (pBitmap == nullptr || pBitmap->m_hObject == nullptr || nNumButtons <= 0) return -1;
    // The new images are numbered after those counted so far: with 10 present, adding 2 returns 10
    // and raises the count to 12.
    const int first = m_nImages;
    m_nImages += nNumButtons;
    // Images past the strip's end stand at the index the count gives them.
    if (m_images != nullptr && ImageList_GetImageCount(m_images) != first) ImageList_SetImageCount(m_images, static_cast<UINT>(first));
    grid::detail::addToolBarImages(m_images, *pBitmap, m_sizeImage);
    return first;
}

BOOL CToolBar::AddButtons(int nNumButtons, const TBBUTTON* lpButtons) {
    if (lpButtons == nullptr || nNumButtons <= 0) return FALSE;
    // The buttons are copied with their iBitmap as given, so for added images the caller has to
    // build it on the index AddBitmap returned.
    m_buttons.insert(m_buttons.end(), lpButtons, lpButtons + nNumButtons);
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::GetButton(int nIndex, TBBUTTON* lpButton) const {
    if (nIndex < 0 || nIndex >= GetButtonCount() || lpButton == nullptr) return FALSE;
    *lpButton = m_buttons[static_cast<std::size_t>(nIndex)];
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetButtonCount() ? static_cast<UINT>(m_buttons[static_cast<std::size_t>(nIndex)].idCommand) : 0;
}

int CToolBar::CommandToIndex(UINT nID) const {
    for (int i = 0; i < GetButtonCount(); ++i) {
        const TBBUTTON& button = m_buttons[static_cast<std::size_t>(i)];
        // A separator is passed over even when its idCommand equals the one sought.
        if ((button.fsStyle & TBSTYLE_SEP) == 0 && static_cast<UINT>(button.idCommand) == nID) return i;
    }
    return -1;
}

// The pointer leads into m_buttons and is good only until SetButtons or AddButtons changes the
// vector.
TBBUTTON* CToolBar::FindButton(int nID) {
    const int index = CommandToIndex(static_cast<UINT>(nID));
    return index >= 0 ? &m_buttons[static_cast<std::size_t>(index)] : nullptr;
}

const TBBUTTON* CToolBar::FindButton(int nID) const {
    const int index = CommandToIndex(static_cast<UINT>(nID));
    return index >= 0 ? &m_buttons[static_cast<std::size_t>(index)] : nullptr;
}

BOOL CToolBar::CheckButton(int nID, BOOL bCheck) {
    TBBUTTON* button = FindButton(nID);
    if (button == nullptr) return FALSE;
    const BYTE state = static_cast<BYTE>(bCheck ? button->fsState | TBSTATE_CHECKED : button->fsState & ~TBSTATE_CHECKED);
    // Redraws only on a real change, so repeated updates with the same answer do not repaint; the
    // result is TRUE either way, as it tells whether the button exists.
    if (state != button->fsState) {
        button->fsState = state;
        RedrawButton(CommandToIndex(static_cast<UINT>(nID)));
    }
    return TRUE;
}

BOOL CToolBar::IsButtonChecked(int nID) const {
    const TBBUTTON* button = FindButton(nID);
    return button != nullptr && (button->fsState & TBSTATE_CHECKED) != 0;
}

BOOL CToolBar::EnableButton(int nID, BOOL bEnable) {
    TBBUTTON* button = FindButton(nID);
    if (button == nullptr) return FALSE;
    // Only the enabled bit changes; a checked button stays checked while disabled.
    const BYTE state = static_cast<BYTE>(bEnable ? button->fsState | TBSTATE_ENABLED : button->fsState & ~TBSTATE_ENABLED);
    if (state != button->fsState) {
        button->fsState = state;
        RedrawButton(CommandToIndex(static_cast<UINT>(nID)));
    }
    return TRUE;
}

BOOL CToolBar::IsButtonEnabled(int nID) const {
    const TBBUTTON* button = FindButton(nID);
    return button != nullptr && (button->fsState & TBSTATE_ENABLED) != 0;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state(*this);
    state.m_nIndexMax = static_cast<UINT>(GetButtonCount());
    for (int i = 0; i < GetButtonCount(); ++i) {
        // A copy, since a handler run by DoUpdate could change m_buttons and leave a reference
        // dangling.
        const TBBUTTON button = m_buttons[static_cast<std::size_t>(i)];
        if ((button.fsStyle & TBSTYLE_SEP) != 0) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(button.idCommand);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

std::vector<grid::detail::ToolButtonFace> CToolBar::GetButtonFaces() const {
    std::vector<grid::detail::ToolButtonFace> faces;
    for (const TBBUTTON& button : m_buttons) {
        grid::detail::ToolButtonFace face;
        face.id = static_cast<UINT>(button.idCommand);
        face.separator = (button.fsStyle & TBSTYLE_SEP) != 0;
        face.enabled = (button.fsState & TBSTATE_ENABLED) != 0;
        face.checked = (button.fsState & TBSTATE_CHECKED) != 0;
        face.images = m_images;
        face.image = face.separator ? -1 : button.iBitmap;
        // Without a list, or with an index past its end, the button shows the command's short
        // text: with 10 images, index 9 is drawn and index 10 becomes text.
        if (!face.separator && (m_images == nullptr || button.iBitmap >= ImageList_GetImageCount(m_images))) {
            face.image = -1;
            face.text = grid::detail::commandShortText(face.id, OwnerFrameWindow());
        }
        faces.push_back(face);
    }
    return faces;
}
