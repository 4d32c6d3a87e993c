#pragma once
// The MFC exception model: exceptions are thrown as pointers made with new (throw new CXxxException)
// and caught as CException*; the catcher calls Delete() once it has handled one.

#include "mfc/AfxMessageBox.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // autoDelete false marks an exception object that is not on the heap; Delete() then leaves it alone.
    explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}
    ~CException() override = default;

    void Delete();

    // Copies the message into the caller's buffer (cut to nMaxError - 1 bytes); FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const;
    // Shows the message in a message box; without one, string nMessageID (or a generic text).
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) const;

    BOOL m_bAutoDelete;

protected:
    // The message text; empty when the exception has none.
    virtual CString MessageText() const;
};

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
protected:
    CString MessageText() const override;
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
protected:
    CString MessageText() const override;
};

class CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)
protected:
    CString MessageText() const override;
};

// A user exception means the user has been told already: its catcher shows nothing more.
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
