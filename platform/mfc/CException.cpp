/*
 * Supplies the exceptions' texts and the functions that throw them. GetErrorMessage and
 * ReportError both ask the virtual MessageText, so a subclass overrides that one method to change
 * what is copied and what is shown.
 */
#include "mfc/CException.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

namespace {
constexpr const char* kNoErrorMessage = "No message is available for this error.";
}

void CException::Delete() {
    // The object may be gone after this, so a catcher reads all it needs before calling Delete.
    if (m_bAutoDelete) delete this;
}

CString CException::MessageText() const { return CString(); }

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    if (pnHelpContext != nullptr) *pnHelpContext = 0;
    const CString text = MessageText();
    if (lpszError != nullptr && nMaxError > 0) {
        // One byte is kept for the terminator: with nMaxError 5, "Out of memory." is copied as
        // "Out ".
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), nMaxError - 1);
        std::memcpy(lpszError, text.GetString(), n);
        lpszError[n] = '\0';
    }
    // Tells whether a message exists, even when the buffer was null or cut it short.
    return text.IsEmpty() ? FALSE : TRUE;
}

int CException::ReportError(UINT nType, UINT nMessageID) const {
    const CString text = MessageText();
    if (!text.IsEmpty()) return AfxMessageBox(text, nType);
    if (nMessageID != 0) return AfxMessageBox(nMessageID, nType);
    return AfxMessageBox(kNoErrorMessage, nType);
}

CString CMemoryException::MessageText() const { return "Out of memory."; }

CString CNotSupportedException::MessageText() const { return "The operation is not supported."; }

CString CInvalidArgException::MessageText() const { return "An invalid argument was passed."; }

void AfxThrowUserException() { throw new CUserException; }
void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
