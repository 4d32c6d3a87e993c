#include "grid/SECBitmapButton.h"

IMPLEMENT_DYNAMIC(SECBitmapButton, CButton)

BOOL SECBitmapButton::AttachButton(int nCtlID, Align alignment, UINT nIDBitmapResource, CWnd* pParentWnd, DWORD dwStyle) {
    if (pParentWnd == nullptr || !SubclassDlgItem(static_cast<UINT>(nCtlID), pParentWnd)) return FALSE;
    if (dwStyle != 0) ModifyStyle(0, dwStyle);
    m_alignment = alignment;
    SetBitmapID(nIDBitmapResource);
    return TRUE;
}

void SECBitmapButton::SetBitmapID(UINT nIDBitmapResource) {
    m_nIDBitmap = nIDBitmapResource;
    if (m_hWnd) Invalidate();
}
