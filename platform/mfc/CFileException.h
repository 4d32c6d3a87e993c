/*
 * Declares the exception that carries a file error as a cause, a system error number and a file
 * name, together with the static helpers that derive the cause and throw.
 */
#pragma once
// File errors with their MFC causes; m_lOsError keeps the errno value behind them.

#include "mfc/CException.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    // An error number of -1 is the default for a cause raised without a system error behind it.
    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

    // The cause an errno value stands for.
    static int ErrnoToException(int nErrno);
    // System errors are errno values here, so both kinds of number share one mapping.
    static int OsErrorToException(LONG lOsError) { return ErrnoToException(static_cast<int>(lOsError)); }
    [[noreturn]] static void ThrowErrno(int nErrno, LPCTSTR lpszFileName = nullptr);
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;

protected:
    CString MessageText() const override;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
