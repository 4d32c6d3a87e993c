/*
 * Keeps a toolbar's row of button objects and turns it into the faces that the base bar measures,
 * paints and hit-tests. MakeButton builds each object from the manager's button map, for
 * SetButtons as for ReplaceButton, and both then place the buttons' windows and repaint.
 * GetButtonFaces derives picture or text from the same map, loading the image list on first use.
 * OnUpdateCmdUI asks the frame for each command's state and stores it in the button, where the
 * next face picks it up.
 */
#include "grid/SECCustomToolBar.h"

#include <algorithm>

#include "gdi/CBitmap.h"
#include "gdi/ImageList.h"
#include "grid/SECToolBarManager.h"
#include "grid/ToolBarImages.h"
#include "mfc/CCmdUI.h"

IMPLEMENT_DYNAMIC(SECCustomToolBar, SECControlBar)

SECCustomToolBar::~SECCustomToolBar() {
    if (m_images != nullptr) ImageList_Destroy(m_images);
}

// Creates the button by the runtime class in its map entry, or as a plain SECStdBtn when there is
// no manager, entry or class. A given pStyle overrides the entry's style. Null means the class
// made no SECStdBtn.
std::unique_ptr<SECStdBtn> SECCustomToolBar::MakeButton(UINT nID, const UINT* pStyle) {
    const SECBtnMapEntry* entry = m_pManager ? m_pManager->FindButtonMapEntry(nID) : nullptr;
    CRuntimeClass* buttonClass = entry && entry->m_pBtnClass ? entry->m_pBtnClass : RUNTIME_CLASS(SECStdBtn);
    std::unique_ptr<CObject> object(buttonClass->CreateObject());
    SECStdBtn* button = DYNAMIC_DOWNCAST(SECStdBtn, object.get());
    if (!button) return nullptr;
    // Ownership passes from the CObject pointer to the typed one; until the cast has succeeded,
    // the first pointer still frees the object.
    object.release();
    std::unique_ptr<SECStdBtn> owned(button);
    const UINT style = pStyle ? *pStyle : (entry ? entry->m_nStyle : 0);
    owned->Init(this, nID, style, entry ? entry->m_nData : nullptr);
    return owned;
}

BOOL SECCustomToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    // A count of 0 is valid even with a null array and empties the bar.
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
    m_buttons.clear();
    for (int i = 0; i < nIDCount; ++i) {
        std::unique_ptr<SECStdBtn> button = MakeButton(lpIDArray[i], nullptr);
        if (!button) return FALSE;
        m_buttons.push_back(std::move(button));
    }
    PlaceButtonWindows();
    if (m_hWnd) Invalidate();
    return TRUE;
}

SECStdBtn* SECCustomToolBar::GetButton(int nIndex) const {
    return nIndex >= 0 && nIndex < GetBtnCount() ? m_buttons[static_cast<std::size_t>(nIndex)].get() : nullptr;
}

UINT SECCustomToolBar::GetItemID(int nIndex) const {
    const SECStdBtn* button = GetButton(nIndex);
    return button ? button->m_nID : 0;
}

UINT SECCustomToolBar::GetButtonStyle(int nIndex) const {
    const SECStdBtn* button = GetButton(nIndex);
    return button ? button->m_nStyle : 0;
}

void SECCustomToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    if (SECStdBtn* button = GetButton(nIndex)) button->m_nStyle = nStyle;
}

int SECCustomToolBar::CommandToIndex(UINT nID) const {
    for (int i = 0; i < GetBtnCount(); ++i) {
        if (m_buttons[static_cast<std::size_t>(i)]->m_nID == nID) return i;
    }
    return -1;
}

BOOL SECCustomToolBar::ReplaceButton(int nIndex, UINT nNewID) {
    SECStdBtn* old = GetButton(nIndex);
    if (!old) return FALSE;
    // Copied out, since the old button is destroyed by the assignment below. The new one is made
    // first, so a failure leaves the row unchanged.
    const UINT style = old->m_nStyle;
    std::unique_ptr<SECStdBtn> button = MakeButton(nNewID, &style);
    if (!button) return FALSE;
    m_buttons[static_cast<std::size_t>(nIndex)] = std::move(button);
    PlaceButtonWindows();
    if (m_hWnd) Invalidate();
    return TRUE;
}

HIMAGELIST SECCustomToolBar::Images() const {
    if (!m_bImagesLoaded && m_pManager != nullptr) {
        // Set before loading, so a bitmap that fails to load is not tried again at each paint.
        // Without a manager the flag stays unset.
        m_bImagesLoaded = true;
        m_images = grid::detail::loadToolBarImages(m_pManager->GetBitmapId(), CSize(16, 15));
    }
    return m_images;
}

std::vector<grid::detail::ToolButtonFace> SECCustomToolBar::GetButtonFaces() const {
    std::vector<grid::detail::ToolButtonFace> faces;
    const HIMAGELIST images = Images();
    for (const auto& button : m_buttons) {
        grid::detail::ToolButtonFace face;
        face.id = button->m_nID;
        face.separator = button->m_nID == 0;
        face.enabled = (button->m_nState & TBSTATE_ENABLED) != 0;
        face.checked = (button->m_nState & TBSTATE_CHECKED) != 0;
        if (CWnd* window = button->GetWnd()) {
            face.window = window->m_hWnd;
            const auto* combo = dynamic_cast<const SECComboBtn*>(button.get());
            // The wider of the combo box's two widths counts: a default of 100 and a minimum of
            // 120 give 120.
            face.windowWidth = combo != nullptr ? std::max(combo->GetDefaultWidth(), combo->GetMinimumWidth()) : 0;
        } else if (!face.separator) {
            // The image of the command's place among the map's buttons that are no windows.
            int image = 0;
            // Counts the entries ahead of the command that are not combo boxes. In a map of A, a
            // combo box and B, A gets image 0 and B image 1.
            bool found = false;
            if (m_pManager != nullptr) {
                for (const SECBtnMapEntry& entry : m_pManager->GetButtonMap()) {
                    if (entry.m_nID == button->m_nID) {
                        found = true;
                        break;
                    }
                    if (entry.m_pBtnClass != RUNTIME_CLASS(SECComboBtn)) ++image;
                }
            }
            face.images = images;
            // -1 makes the button fall back to text: the command is not in the map, there are no
            // images, or the list is too short.
            face.image = found && images != nullptr && image < ImageList_GetImageCount(images) ? image : -1;
            if (face.image < 0) {
                // The text is looked up once and kept in the button, as faces are built anew for
                // each paint and mouse move.
                if (button->m_strText.IsEmpty())
                    button->m_strText = m_pManager != nullptr ? grid::detail::commandButtonText(button->m_nID, m_pManager->GetResourceHandle(),
                                                                                                 m_pManager->GetMenus())
                                                              : grid::detail::commandShortText(button->m_nID, OwnerFrameWindow());
                face.text = button->m_strText;
            }
        }
        faces.push_back(face);
    }
    return faces;
}

void SECCustomToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    for (int i = 0; i < GetBtnCount(); ++i) {
        SECStdBtn& button = *m_buttons[static_cast<std::size_t>(i)];
        // Separators have no command to ask about, and buttons with a window are left out.
        if (button.m_nID == 0 || button.GetWnd() != nullptr) continue;
        CCmdUI state;
        state.m_nID = button.m_nID;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = static_cast<UINT>(GetBtnCount());
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        // An update handler may have replaced the button (the frame swaps Connect and Disconnect).
        if (i >= GetBtnCount() || m_buttons[static_cast<std::size_t>(i)].get() != &button) continue;
        // Only the enabled and checked bits are rebuilt; the other state bits carry over. Any
        // nonzero check value counts as checked.
        BYTE now = static_cast<BYTE>(button.m_nState & ~(TBSTATE_ENABLED | TBSTATE_CHECKED));
        if (state.m_bEnabled) now |= TBSTATE_ENABLED;
        if (state.m_nCheck != 0) now |= TBSTATE_CHECKED;
        if (now == button.m_nState) continue;
        button.m_nState = now;
        RedrawButton(i);
    }
}
