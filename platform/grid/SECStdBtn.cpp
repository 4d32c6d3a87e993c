/*
 * Sets up toolbar buttons from their map data; a combo button also creates its window on the
 * toolbar and announces it to the toolbar's parent.
 */
#include "grid/SECStdBtn.h"

#include <algorithm>

#include "grid/SECCustomToolBar.h"

IMPLEMENT_DYNCREATE(SECStdBtn, CObject)
IMPLEMENT_DYNCREATE(SECTBTextButton, SECStdBtn)
IMPLEMENT_DYNCREATE(SECComboBtn, SECStdBtn)

UINT SECToolBarWndNotifyMessage() {
    // Registered once, at the first call.
    static const UINT message = RegisterWindowMessage(SEC_TOOLBARWNDNOTIFY_NAME);
    return message;
}

void SECStdBtn::Init(SECCustomToolBar* pToolBar, UINT nID, UINT nStyle, const UINT* pData) {
    m_pToolBar = pToolBar;
    m_nID = nID;
    m_nStyle = nStyle;
    if (pData) std::copy(pData, pData + 5, m_nData);
}

void SECComboBtn::Init(SECCustomToolBar* pToolBar, UINT nID, UINT nStyle, const UINT* pData) {
    // The base must run first: the id, style, widths and height below are read from m_nData.
    SECStdBtn::Init(pToolBar, nID, nStyle, pData);
    if (!pToolBar || !pToolBar->m_hWnd) return;
    const UINT controlId = m_nData[0];
    // A widths word of 0x00500078 gives default 120 and minimum 80, so 120 is used.
    const int width = std::max(GetDefaultWidth(), GetMinimumWidth());
    const int height = static_cast<int>(m_nData[3]);
    if (!m_combo.Create(m_nData[1] | WS_CHILD, CRect(0, 0, width, height), pToolBar, controlId)) return;
    // The frame hears of the new window so that it can fill it.
    CWnd* owner = pToolBar->GetParent();
    if (owner && owner->m_hWnd) {
        // SendMessage returns only after the parent has handled the notification.
        owner->SendMessage(SECToolBarWndNotifyMessage(), MAKEWPARAM(static_cast<WORD>(controlId), SEC_WNDBTN_CREATED),
                           reinterpret_cast<LPARAM>(m_combo.m_hWnd));
    }
}
