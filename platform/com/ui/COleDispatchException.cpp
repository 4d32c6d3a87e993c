/*
 * Builds the two exception types that carry an OLE failure and turns each into message text. The
 * AfxThrow functions allocate the exception with new and throw the pointer, so the handler that
 * ends it must release it with Delete. CCmdTarget's two property refusals take the same path, with
 * code 0 and a fixed text.
 */
#include "com/ui/COleDispatchException.h"

#include <cstdio>

#include "mfc/CCmdTarget.h"

IMPLEMENT_DYNAMIC(COleException, CException)
IMPLEMENT_DYNAMIC(COleDispatchException, CException)

BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    // The help context is set before the buffer is checked, so a caller can fetch it alone by
    // passing a null buffer.
    if (pnHelpContext) *pnHelpContext = 0;
    if (lpszError == nullptr || nMaxError == 0) return FALSE;
    std::snprintf(lpszError, nMaxError, "OLE error 0x%08X", static_cast<unsigned>(m_sc));
    return TRUE;
}

COleDispatchException::COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode)
    : m_wCode(wCode), m_dwHelpContext(nHelpID), m_strDescription(lpszDescription ? lpszDescription : "") {}

BOOL COleDispatchException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = m_dwHelpContext;
    if (lpszError == nullptr || nMaxError == 0) return FALSE;
    std::snprintf(lpszError, nMaxError, "%s", static_cast<const char*>(m_strDescription));
    return TRUE;
}

void AfxThrowOleException(SCODE sc) { throw new COleException(sc); }

void AfxThrowOleDispatchException(WORD wCode, LPCTSTR lpszDescription, UINT nHelpID) {
    throw new COleDispatchException(lpszDescription, nHelpID, wCode);
}

void AfxThrowOleDispatchException(WORD wCode, UINT nDescriptionID, UINT nHelpID) {
    CString description;
    description.LoadString(nDescriptionID);
    // A help ID of -1, the declared default, reuses the string's ID: description 120 without a
    // help ID gets help context 120.
    throw new COleDispatchException(description, nHelpID == static_cast<UINT>(-1) ? nDescriptionID : nHelpID, wCode);
}

void CCmdTarget::SetNotSupported() { AfxThrowOleDispatchException(0, "The property is read-only."); }

void CCmdTarget::GetNotSupported() { AfxThrowOleDispatchException(0, "The property is write-only."); }
