/*
 * Moves bytes between callers and a CFile through one buffer, in one direction fixed at
 * construction. When storing, m_lpBufCur is where the next byte goes and m_lpBufMax the end of the
 * buffer; when loading, the bytes between them were read ahead and not yet taken. FlushStoreBuffer
 * empties the buffer towards the file, RefillBuffer tops it up from there, and the block, line and
 * count methods build on these. Close must run while the CFile still exists, since it flushes;
 * afterwards m_pFile is null.
 */
#include "mfc/CArchive.h"

#include <algorithm>
#include <limits>

namespace {
// Below this the buffer would not hold the class record of a long class name in one piece.
constexpr std::size_t kMinBufferSize = 128;
}

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pFile(pFile), m_bLoading((nMode & load) != 0), m_nMode(nMode) {
    if (pFile == nullptr) AfxThrowInvalidArgException();
    m_strFileName = pFile->GetFilePath();
    // A caller's buffer under 128 bytes is ignored: with nBufSize 100 the archive allocates its
    // own 128 bytes. A buffer that is accepted stays the caller's and must outlive the archive.
    if (lpBuf != nullptr && nBufSize >= static_cast<int>(kMinBufferSize)) {
        m_nBufSize = static_cast<std::size_t>(nBufSize);
        m_lpBufStart = static_cast<BYTE*>(lpBuf);
    } else {
        m_nBufSize = std::max(kMinBufferSize, static_cast<std::size_t>(std::max(nBufSize, 0)));
        m_ownBuffer = std::make_unique<BYTE[]>(m_nBufSize);
        m_lpBufStart = m_ownBuffer.get();
    }
    m_lpBufCur = m_lpBufStart;
    // A store fills the buffer up to its end; a load starts with nothing read ahead.
    m_lpBufMax = m_bLoading ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive() {
    if (m_pFile == nullptr) return;
    if (m_nMode & bNoFlushOnDelete) {
        // Bytes still buffered are dropped here; with this flag only an explicit Flush or Close
        // stores them.
        Abort();
        return;
    }
    try {
        Close();
    } catch (CException* e) {
        e->Delete();
        Abort();
    }
}

void CArchive::Throw(int cause) const { AfxThrowArchiveException(cause, m_strFileName); }

void CArchive::ThrowWrongMode() const {
    Throw(m_bLoading ? CArchiveException::readOnly : CArchiveException::writeOnly);
}

void CArchive::FlushStoreBuffer() {
    if (m_pFile == nullptr) Throw(CArchiveException::genericException);
    if (m_lpBufCur != m_lpBufStart) {
        const auto n = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
        // Emptied first, so that a failed write does not write the same bytes again on Close.
        m_lpBufCur = m_lpBufStart;
        m_pFile->Write(m_lpBufStart, n);
    }
}

std::size_t CArchive::RefillBuffer() {
    if (m_pFile == nullptr) Throw(CArchiveException::genericException);
    // A value may straddle two reads. With 3 unread bytes in a 4096-byte buffer, those 3 move to
    // the front and up to 4093 more are read behind them, so a 4-byte load finds its bytes in one
    // piece.
    const std::size_t unread = static_cast<std::size_t>(m_lpBufMax - m_lpBufCur);
    if (unread > 0 && m_lpBufCur != m_lpBufStart) std::memmove(m_lpBufStart, m_lpBufCur, unread);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + unread;
    const UINT got = m_pFile->Read(m_lpBufMax, static_cast<UINT>(m_nBufSize - unread));
    m_lpBufMax += got;
    return static_cast<std::size_t>(m_lpBufMax - m_lpBufCur);
}

void CArchive::FillBuffer(std::size_t nBytesNeeded) {
    if (RefillBuffer() < nBytesNeeded) {
        // What is left stays unread: a caller that catches the end of the data may still Flush.
        Throw(CArchiveException::endOfFile);
    }
}

void CArchive::Flush() {
    if (m_pFile == nullptr) return;
    if (m_bLoading) {
        const auto unread = static_cast<LONGLONG>(m_lpBufMax - m_lpBufCur);
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
        // The file stands past the archive's position by what was read ahead: after 100 of 4096
        // buffered bytes are used, it moves back 3996.
        if (unread != 0) m_pFile->Seek(-unread, CFile::current);
    } else {
        FlushStoreBuffer();
    }
}

void CArchive::Close() {
    if (m_pFile == nullptr) return;
    // If this throws, m_pFile stays set, which is why the destructor follows a failed Close with
    // Abort.
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort() { m_pFile = nullptr; }

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    if (!m_bLoading) ThrowWrongMode();
    auto* out = static_cast<BYTE*>(lpBuf);
    std::size_t done = 0;
    while (done < nMax) {
        std::size_t available = static_cast<std::size_t>(m_lpBufMax - m_lpBufCur);
        if (available == 0) {
            // The buffer is empty at this point, so the file position is the archive's position
            // and a direct read keeps the bytes in order. Whatever that one read returns ends the
            // loop.
            if (nMax - done >= m_nBufSize) {
                // Large blocks go straight from the file to the caller.
                if (m_pFile == nullptr) Throw(CArchiveException::genericException);
                const UINT got = m_pFile->Read(out + done, static_cast<UINT>(nMax - done));
                done += got;
                break;
            }
            available = RefillBuffer();
            if (available == 0) break;
        }
        const std::size_t n = std::min<std::size_t>(available, nMax - done);
        std::memcpy(out + done, m_lpBufCur, n);
        m_lpBufCur += n;
        done += n;
    }
    return static_cast<UINT>(done);
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    if (m_bLoading) ThrowWrongMode();
    if (nMax == 0) return;  // an empty block may come with a null buffer (a detached empty memory file)
    const auto* in = static_cast<const BYTE*>(lpBuf);
    std::size_t room = static_cast<std::size_t>(m_lpBufMax - m_lpBufCur);
    if (nMax <= room) {
        std::memcpy(m_lpBufCur, in, nMax);
        m_lpBufCur += nMax;
        return;
    }
    // Earlier bytes must reach the file before this block. With 4000 of 4096 bytes used, a
    // 200-byte block flushes the 4000 and then starts the buffer afresh; a block of 4096 or more
    // goes straight to the file.
    FlushStoreBuffer();
    if (nMax >= m_nBufSize) {
        m_pFile->Write(in, nMax);
        return;
    }
    std::memcpy(m_lpBufCur, in, nMax);
    m_lpBufCur += nMax;
}

BOOL CArchive::ReadString(CString& rString) {
    if (!m_bLoading) ThrowWrongMode();
    std::string line;
    bool any = false;
    for (;;) {
        if (m_lpBufCur == m_lpBufMax && RefillBuffer() == 0) break;
        // Set once a byte is seen, so a blank line gives TRUE with an empty string, and only the
        // end of the data gives FALSE.
        any = true;
        const BYTE* lf = static_cast<const BYTE*>(std::memchr(m_lpBufCur, '\n', static_cast<std::size_t>(m_lpBufMax - m_lpBufCur)));
        const BYTE* stop = lf ? lf : m_lpBufMax;
        line.append(reinterpret_cast<const char*>(m_lpBufCur), static_cast<std::size_t>(stop - m_lpBufCur));
        m_lpBufCur = const_cast<BYTE*>(lf ? lf + 1 : m_lpBufMax);
        if (lf) {
            // Tested on the collected line, not the buffer, so a CR that ended the previous buffer
            // load is still dropped.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            break;
        }
    }
    rString = CString(std::move(line));
    return any ? TRUE : FALSE;
}

void CArchive::WriteString(LPCTSTR lpsz) {
    if (lpsz == nullptr) AfxThrowInvalidArgException();
    Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

DWORD_PTR CArchive::ReadCount() {
    WORD wCount = 0;
    *this >> wCount;
    if (wCount != 0xFFFF) return wCount;
    DWORD dwCount = 0;
    *this >> dwCount;
    return dwCount;
}

void CArchive::WriteCount(DWORD_PTR dwCount) {
    // 0xFFFF is the marker for the long form, so a count of 65535 itself takes 6 bytes: the
    // marker, then the 32-bit value. 65534 still takes 2.
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
        return;
    }
    // Checked before the marker is stored, so a refused count leaves nothing in the archive.
    if (dwCount > std::numeric_limits<DWORD>::max()) AfxThrowInvalidArgException();
    *this << static_cast<WORD>(0xFFFF);
    *this << static_cast<DWORD>(dwCount);
}

UINT CArchive::GetObjectSchema() {
    const UINT schema = m_nObjectSchema;
    // The schema can be taken once per setting; a second call gets (UINT)-1.
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}
