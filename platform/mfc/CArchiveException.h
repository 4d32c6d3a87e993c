#pragma once
// Archive errors with their MFC causes.

#include "mfc/CException.h"

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none,
        genericException,
        readOnly,   // a store on a loading archive
        endOfFile,  // the archive ended before the data it announced
        writeOnly,  // a load from a storing archive
        badIndex,   // an object or class reference that does not exist, or too many objects
        badClass,   // a class that cannot be created from the file, or of the wrong kind
        badSchema,  // a stored schema other than the class's own
        generic = genericException,
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName) {}

    int m_cause;
    CString m_strFileName;

protected:
    CString MessageText() const override;
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
