#pragma once
// CMemFile: a file in memory that grows as it is written. An attached buffer belongs to the caller and
// grows only when a grow size was given: it is then reallocated with realloc (so it must come from malloc)
// and belongs to the file from then on.

#include "mfc/CFile.h"

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    // Hands the buffer to the caller (to be released with free) and leaves the file empty and closed.
    BYTE* Detach();

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_nFileSize; }
    void SetLength(ULONGLONG dwNewLen) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }

protected:
    // Where the file's memory comes from: realloc and free, unless a derived file keeps it elsewhere (a
    // global block). Realloc answers null when it cannot.
    virtual BYTE* Realloc(BYTE* lpMem, std::size_t nBytes);
    virtual void Free(BYTE* lpMem);

    void GrowFile(std::size_t newLength);
    void Free();

    UINT m_nGrowBytes;
    std::size_t m_nPosition = 0;
    std::size_t m_nBufferSize = 0;
    std::size_t m_nFileSize = 0;
    BYTE* m_lpBuffer = nullptr;
    bool m_bAutoDelete = true;
};
