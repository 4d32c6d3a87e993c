#include "grid/SECCustomToolBar.h"

#include "grid/SECToolBarManager.h"

IMPLEMENT_DYNAMIC(SECCustomToolBar, SECControlBar)

SECCustomToolBar::~SECCustomToolBar() = default;

std::unique_ptr<SECStdBtn> SECCustomToolBar::MakeButton(UINT nID, const UINT* pStyle) {
    const SECBtnMapEntry* entry = m_pManager ? m_pManager->FindButtonMapEntry(nID) : nullptr;
    CRuntimeClass* buttonClass = entry && entry->m_pBtnClass ? entry->m_pBtnClass : RUNTIME_CLASS(SECStdBtn);
    std::unique_ptr<CObject> object(buttonClass->CreateObject());
    SECStdBtn* button = DYNAMIC_DOWNCAST(SECStdBtn, object.get());
    if (!button) return nullptr;
    object.release();
    std::unique_ptr<SECStdBtn> owned(button);
    const UINT style = pStyle ? *pStyle : (entry ? entry->m_nStyle : 0);
    owned->Init(this, nID, style, entry ? entry->m_nData : nullptr);
    return owned;
}

BOOL SECCustomToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
    m_buttons.clear();
    for (int i = 0; i < nIDCount; ++i) {
        std::unique_ptr<SECStdBtn> button = MakeButton(lpIDArray[i], nullptr);
        if (!button) return FALSE;
        m_buttons.push_back(std::move(button));
    }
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
    const UINT style = old->m_nStyle;
    std::unique_ptr<SECStdBtn> button = MakeButton(nNewID, &style);
    if (!button) return FALSE;
    m_buttons[static_cast<std::size_t>(nIndex)] = std::move(button);
    return TRUE;
}
