#include "grid/CToolBar.h"

#include "gdi/CBitmap.h"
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

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
    m_dwCtrlStyle = dwCtrlStyle;
    return Create(pParentWnd, "", dwStyle, 0, nID);
}

void CToolBar::SetSizes(CSize sizeButton, CSize sizeImage) {
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    CBitmap strip;
    if (!strip.LoadBitmap(nIDResource)) return FALSE;
    BITMAP info{};
    strip.GetBitmap(&info);
    m_nImages = m_sizeImage.cx > 0 ? info.bmWidth / m_sizeImage.cx : 0;
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    m_buttons.clear();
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
    return TRUE;
}

int CToolBar::AddBitmap(int nNumButtons, CBitmap* pBitmap) {
    if (pBitmap == nullptr || pBitmap->m_hObject == nullptr || nNumButtons <= 0) return -1;
    const int first = m_nImages;
    m_nImages += nNumButtons;
    return first;
}

BOOL CToolBar::AddButtons(int nNumButtons, const TBBUTTON* lpButtons) {
    if (lpButtons == nullptr || nNumButtons <= 0) return FALSE;
    m_buttons.insert(m_buttons.end(), lpButtons, lpButtons + nNumButtons);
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
        if ((button.fsStyle & TBSTYLE_SEP) == 0 && static_cast<UINT>(button.idCommand) == nID) return i;
    }
    return -1;
}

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
    button->fsState = static_cast<BYTE>(bCheck ? button->fsState | TBSTATE_CHECKED : button->fsState & ~TBSTATE_CHECKED);
    return TRUE;
}

BOOL CToolBar::IsButtonChecked(int nID) const {
    const TBBUTTON* button = FindButton(nID);
    return button != nullptr && (button->fsState & TBSTATE_CHECKED) != 0;
}

BOOL CToolBar::EnableButton(int nID, BOOL bEnable) {
    TBBUTTON* button = FindButton(nID);
    if (button == nullptr) return FALSE;
    button->fsState = static_cast<BYTE>(bEnable ? button->fsState | TBSTATE_ENABLED : button->fsState & ~TBSTATE_ENABLED);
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
        const TBBUTTON button = m_buttons[static_cast<std::size_t>(i)];
        if ((button.fsStyle & TBSTYLE_SEP) != 0) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(button.idCommand);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
