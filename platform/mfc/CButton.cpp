/*
 * Creates buttons and static controls and drives them by window messages. The objects add no state
 * of their own here: each getter asks the window and each setter sends it a message, so the window
 * must exist before they are called.
 */
#include "mfc/CButton.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {
// The comma expression registers the class during static initialization; true is only the
// constant's value.
const bool kTemporaryButton = (AfxRegisterTempWindowClass(WC_BUTTON, []() -> CWnd* { return new CButton; }), true);
const bool kTemporaryStatic = (AfxRegisterTempWindowClass(WC_STATIC, []() -> CWnd* { return new CStatic; }), true);
}  // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_BUTTON, lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight)); }
// Keeps the low 16 bits, where button styles live, dropping general bits such as WS_CHILD.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
void CButton::Click() { SendMessage(BM_CLICK); }

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_STATIC, lpszText, dwStyle, rect, pParentWnd, nID);
}
