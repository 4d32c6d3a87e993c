/*
 * Keeps a file's bytes in one heap block, with separate figures for the block's capacity, the
 * file's length and the position. Write and SetLength go through GrowFile before they touch
 * memory, and Seek may leave the position beyond the length. m_bAutoDelete tells whether the block
 * is the file's to free: false after Attach, true again once GrowFile has reallocated it.
 */
#include "mfc/CMemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

// During destruction the virtual Free(BYTE*) resolves to this class's version, so a derived file
// with other memory must release it in its own destructor.
CMemFile::~CMemFile() { Free(); }

BYTE* CMemFile::Realloc(BYTE* lpMem, std::size_t nBytes) { return static_cast<BYTE*>(std::realloc(lpMem, nBytes)); }

void CMemFile::Free(BYTE* lpMem) { std::free(lpMem); }

void CMemFile::Free() {
    // An attached block is just forgotten here; the caller still owns it.
    if (m_bAutoDelete && m_lpBuffer) Free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = true;
}

// Attaching 100 bytes with no grow step gives a readable file of length 100. With a step of 16 the
// length is 0, and 100 bytes can be written before the block is reallocated.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
    Free();
    m_lpBuffer = lpBuffer;
    m_nBufferSize = nBufferSize;
    m_nGrowBytes = nGrowBytes;
    // Without growth the buffer is a fixed block of data to read; with growth it starts empty.
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_bAutoDelete = false;
}

// The grow step is kept, so a later write starts a new block.
BYTE* CMemFile::Detach() {
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_bAutoDelete = true;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    return buffer;
}

BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* pError) {
    if (pError != nullptr) {
        pError->m_cause = CFileException::genericException;
        pError->m_lOsError = EINVAL;
    }
    return FALSE;
}

void CMemFile::GrowFile(std::size_t newLength) {
    if (newLength <= m_nBufferSize) return;
    // A fixed block throws here, before the position or length has changed.
    if (m_nGrowBytes == 0) AfxThrowMemoryException();
    // Doubling keeps writes of many small records linear; the size stays a multiple of the grow step.
    std::size_t size = std::max(newLength, m_nBufferSize * 2);
    // With a step and buffer of 1000, a need of 2500 exceeds the doubled 2000 and is rounded up to
    // 3000.
    size = (size + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    // The result goes to a separate pointer because a failed realloc leaves the old block valid;
    // m_lpBuffer must still point to it.
    BYTE* grown = Realloc(m_lpBuffer, size);
    if (grown == nullptr) AfxThrowMemoryException();
    m_lpBuffer = grown;
    m_nBufferSize = size;
    // Realloc has taken the caller's block over: from now on the file releases it (unless detached).
    m_bAutoDelete = true;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
    // This also keeps the unsigned subtraction below from wrapping when the position lies past the
    // end.
    if (m_nPosition >= m_nFileSize || nCount == 0) return 0;
    const std::size_t n = std::min<std::size_t>(nCount, m_nFileSize - m_nPosition);
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    const std::size_t end = m_nPosition + nCount;
    GrowFile(end);
    // With length 10 and position 25, bytes 10 to 24 are zeroed before the new data is copied in.
    if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = end;
    m_nFileSize = std::max(m_nFileSize, end);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
    const LONGLONG base = nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                        : nFrom == end     ? static_cast<LONGLONG>(m_nFileSize)
                                           : 0;
    // The upper limit is tested by subtraction, since adding first could overflow. Base is not
    // negative, so adding a negative offset cannot.
    if ((lOff < 0 && base + lOff < 0) || (lOff > 0 && base > std::numeric_limits<LONGLONG>::max() - lOff)) {
        AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    }
    // Past the end is allowed, as for a disk file; a write there fills the gap with zeros.
    m_nPosition = static_cast<std::size_t>(base + lOff);
    return m_nPosition;
}

// Shrinking keeps the block's capacity and pulls the position back to the new end; growing zeroes
// the added bytes.
void CMemFile::SetLength(ULONGLONG dwNewLen) {
    if (dwNewLen > std::numeric_limits<UINT>::max()) AfxThrowMemoryException();
    GrowFile(static_cast<std::size_t>(dwNewLen));
    if (dwNewLen > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    m_nFileSize = static_cast<std::size_t>(dwNewLen);
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

void CMemFile::Close() { Free(); }
