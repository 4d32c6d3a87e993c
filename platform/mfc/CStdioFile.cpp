/*
 * Lays a buffered C stream over the descriptor that the base class opens, and sends reads, writes
 * and seeks through the stream. Once opened, the stream owns the descriptor, so closing goes
 * through fclose alone. Line ends are translated only in the string methods; the block reads and
 * writes pass bytes as they are in either mode. Apart from Flush, Close and Abort, operations on a
 * file without a stream throw.
 */
#include "mfc/CStdioFile.h"

#include <cerrno>
#include <string>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error)) {
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
    }
}

CStdioFile::~CStdioFile() {
    // Abort ignores a failing fclose, where Close would throw out of a destructor.
    if (m_pStream != nullptr && m_bCloseOnDelete) Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    if (m_pStream != nullptr) Abort();
    if (!CFile::Open(lpszFileName, nOpenFlags & ~static_cast<UINT>(typeText | typeBinary), pError)) return FALSE;
    const UINT access = nOpenFlags & 3;
    const char* mode = access == modeWrite ? "wb" : (access == modeReadWrite ? "r+b" : "rb");
    // "w" through fdopen neither creates nor truncates: the open above already did what the flags ask.
    m_pStream = ::fdopen(m_fd, mode);
    if (m_pStream == nullptr) {
        // errno is saved before Abort, whose own calls may change it.
        const int err = errno;
        CFile::Abort();
        if (pError != nullptr) {
            pError->m_cause = CFileException::ErrnoToException(err);
            pError->m_lOsError = err;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_bText = !(nOpenFlags & typeBinary);
    return TRUE;
}

FILE* CStdioFile::Stream() const {
    if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    return m_pStream;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
    FILE* f = Stream();
    const std::size_t n = std::fread(lpBuf, 1, nCount, f);
    // A short count alone may just mean the end of the file; the stream's error flag tells the two
    // apart.
    if (n < nCount && std::ferror(f)) CFileException::ThrowErrno(errno, m_strFileName);
    return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
    FILE* f = Stream();
    if (std::fwrite(lpBuf, 1, nCount, f) != nCount) CFileException::ThrowErrno(errno, m_strFileName);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
    FILE* f = Stream();
    const int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
    if (::fseeko(f, static_cast<off_t>(lOff), whence) != 0) {
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    }
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
    const off_t pos = ::ftello(Stream());
    if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CStdioFile::GetLength() const {
    // Bytes still in the stream's buffer are pushed out first, as the base class knows nothing of
    // them.
    if (std::fflush(Stream()) != 0) CFileException::ThrowErrno(errno, m_strFileName);
    return CFile::GetLength();
}

void CStdioFile::Flush() {
    if (m_pStream != nullptr && std::fflush(m_pStream) != 0) CFileException::ThrowErrno(errno, m_strFileName);
}

void CStdioFile::Close() {
    if (m_pStream == nullptr) return;
    FILE* f = m_pStream;
    // The members are reset before fclose, so that a throw leaves the file closed and the
    // destructor does not close it again.
    m_pStream = nullptr;
    m_fd = -1;  // the stream owns the descriptor
    m_bCloseOnDelete = FALSE;
    if (std::fclose(f) != 0) CFileException::ThrowErrno(errno, m_strFileName);
}

void CStdioFile::Abort() {
    if (m_pStream == nullptr) {
        CFile::Abort();
        return;
    }
    std::fclose(m_pStream);
    m_pStream = nullptr;
    m_fd = -1;
    m_bCloseOnDelete = FALSE;
}

BOOL CStdioFile::ReadString(CString& rString) {
    FILE* f = Stream();
    std::string line;
    int c = 0;
    // Tells an empty line from the end of the file: a lone LF gives TRUE with an empty string, and
    // a last line without LF is still returned.
    bool any = false;
    while ((c = std::getc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(f)) CFileException::ThrowErrno(errno, m_strFileName);
    if (m_bText && !line.empty() && line.back() == '\r') line.pop_back();
    rString = CString(std::move(line));
    return any ? TRUE : FALSE;
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax) {
    FILE* f = Stream();
    if (lpsz == nullptr || nMax == 0) return nullptr;
    UINT n = 0;
    int c = 0;
    // Leaves room for the terminating NUL: with nMax 4 at most three bytes are read.
    while (n + 1 < nMax && (c = std::getc(f)) != EOF) {
        lpsz[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (std::ferror(f)) CFileException::ThrowErrno(errno, m_strFileName);
    // In text mode "ab\r\n" arrives as four bytes; the LF moves over the CR and n drops to 3,
    // giving "ab\n".
    if (m_bText && n >= 2 && lpsz[n - 1] == '\n' && lpsz[n - 2] == '\r') {
        lpsz[n - 2] = '\n';
        --n;
    }
    lpsz[n] = '\0';
    return n == 0 ? nullptr : lpsz;
}

void CStdioFile::WriteString(LPCTSTR lpsz) {
    if (lpsz == nullptr) AfxThrowInvalidArgException();
    FILE* f = Stream();
    for (const char* p = lpsz; *p != '\0'; ++p) {
        // In text mode "a\nb" goes out as a, CR, LF, b.
        if (m_bText && *p == '\n' && std::fputc('\r', f) == EOF) CFileException::ThrowErrno(errno, m_strFileName);
        if (std::fputc(*p, f) == EOF) CFileException::ThrowErrno(errno, m_strFileName);
    }
}
