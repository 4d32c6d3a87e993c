#pragma once
// CStdioFile: a buffered file with text lines. In text mode (the default) a line read loses its LF and
// the CR before it, and every LF written becomes CR LF, as in a Windows text file; typeBinary keeps the
// bytes as they are.

#include <cstdio>

#include "mfc/CFile.h"

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    // The next line without its end; FALSE at the end of the file.
    BOOL ReadString(CString& rString);
    // At most nMax - 1 bytes of the next line, its LF kept; nullptr at the end of the file.
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    void WriteString(LPCTSTR lpsz);

    FILE* m_pStream = nullptr;

private:
    FILE* Stream() const;
    bool m_bText = true;
};
