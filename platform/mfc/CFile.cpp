/*
 * Implements file access on a POSIX descriptor, where m_fd of -1 means closed. Open sets the
 * descriptor, and the reading, writing and seeking methods fetch it through Descriptor, which
 * throws when the file is closed. System errors become CFileException objects that carry the errno
 * and the file's name. Close reports a failure by throwing, while Abort and the destructor drop
 * the descriptor silently.
 */
#include "mfc/CFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "win32/Module.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

int openFlagsFor(UINT nOpenFlags) {
    int flags = O_CLOEXEC;
    // The low two bits hold the access mode. Zero is read-only, so it cannot be tested as a flag
    // and falls to the default.
    switch (nOpenFlags & 3) {
    case CFile::modeWrite: flags |= O_WRONLY; break;
    case CFile::modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (nOpenFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        // Creating also empties an existing file unless modeNoTruncate is given.
        if (!(nOpenFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
    }
    return flags;
}

void fillStatus(const struct stat& st, const char* fullName, CFileStatus& rStatus) {
    rStatus.m_ctime = CTime(st.st_ctime);
    rStatus.m_mtime = CTime(st.st_mtime);
    rStatus.m_atime = CTime(st.st_atime);
    rStatus.m_size = static_cast<ULONGLONG>(st.st_size);
    rStatus.m_attribute = S_ISDIR(st.st_mode) ? CFile::directory : CFile::normal;
    // This reflects the owner's write bit alone, not whether the current process may write.
    if (!(st.st_mode & S_IWUSR)) rStatus.m_attribute |= CFile::readOnly;
    std::snprintf(rStatus.m_szFullName, sizeof rStatus.m_szFullName, "%s", fullName);
}

}  // namespace

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
    CFileException error;
    // The failure is gathered in a local object, then thrown anew, because a catcher calls Delete
    // on what it gets.
    if (!Open(lpszFileName, nOpenFlags, &error)) {
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
    }
}

CFile::~CFile() {
    // Abort and not Close: a destructor must not throw.
    if (m_fd >= 0 && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    // The old file is closed before the new one is tried, so a failed Open leaves the object
    // closed but carrying the new name.
    if (m_fd >= 0) Abort();
    m_strFileName = lpszFileName;
    const std::string path = nativePath(lpszFileName);
    int fd = -1;
    do {
        fd = ::open(path.c_str(), openFlagsFor(nOpenFlags), 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno.
        const int err = errno;
        if (pError != nullptr) {
            pError->m_cause = CFileException::ErrnoToException(err);
            pError->m_lOsError = err;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    struct stat st {};
    // POSIX lets a directory be opened for reading, so it is turned away here, with the descriptor
    // closed first.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (pError != nullptr) {
            pError->m_cause = CFileException::accessDenied;
            pError->m_lOsError = EISDIR;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_fd = fd;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

int CFile::Descriptor() const {
    if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    return m_fd;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    const int fd = Descriptor();
    auto* p = static_cast<char*>(lpBuf);
    UINT done = 0;
    // One read may return less than asked, from a pipe for example. A request for 10 bytes may
    // take 6, then 4; a return of 0 is the end of the file and stops the loop early.
    while (done < nCount) {
        const ssize_t n = ::read(fd, p + done, nCount - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            CFileException::ThrowErrno(errno, m_strFileName);
        }
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    const int fd = Descriptor();
    const auto* p = static_cast<const char*>(lpBuf);
    UINT done = 0;
    // A short write continues from the first unwritten byte. If a later round throws, the earlier
    // bytes are already in the file.
    while (done < nCount) {
        const ssize_t n = ::write(fd, p + done, nCount - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            CFileException::ThrowErrno(errno, m_strFileName);
        }
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    const int fd = Descriptor();
    const int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
    const off_t pos = ::lseek(fd, static_cast<off_t>(lOff), whence);
    if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetPosition() const {
    const off_t pos = ::lseek(Descriptor(), 0, SEEK_CUR);
    if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
    struct stat st {};
    if (::fstat(Descriptor(), &st) != 0) CFileException::ThrowErrno(errno, m_strFileName);
    return static_cast<ULONGLONG>(st.st_size);
}

// Growing the file fills the new part with zeros. The file position stays where it was, even past
// a shortened end.
void CFile::SetLength(ULONGLONG dwNewLen) {
    if (::ftruncate(Descriptor(), static_cast<off_t>(dwNewLen)) != 0) CFileException::ThrowErrno(errno, m_strFileName);
}

void CFile::Flush() {
    if (m_fd < 0) return;
    // fsync gives EINVAL for descriptors that cannot be synced, such as pipes, and EROFS on
    // read-only file systems; neither means lost data here.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) CFileException::ThrowErrno(errno, m_strFileName);
}

void CFile::Close() {
    if (m_fd < 0) return;
    const int fd = m_fd;
    // Cleared before the close, so that if the error below throws, the destructor does not close
    // the same number again.
    m_fd = -1;
    m_bCloseOnDelete = FALSE;
    if (::close(fd) != 0 && errno != EINTR) CFileException::ThrowErrno(errno, m_strFileName);
}

void CFile::Abort() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    m_bCloseOnDelete = FALSE;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const {
    struct stat st {};
    // A closed file gives FALSE here, where GetLength would throw.
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return FALSE;
    fillStatus(st, m_strFileName, rStatus);
    return TRUE;
}

BOOL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus) {
    struct stat st {};
    if (::stat(nativePath(lpszFileName).c_str(), &st) != 0) return FALSE;
    fillStatus(st, lpszFileName, rStatus);
    return TRUE;
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName) {
    // An existing file at the new name is replaced in one step; a move to another file system
    // fails.
    if (::rename(nativePath(lpszOldName).c_str(), nativePath(lpszNewName).c_str()) != 0) {
        CFileException::ThrowErrno(errno, lpszOldName);
    }
}

void CFile::Remove(LPCTSTR lpszFileName) {
    if (::unlink(nativePath(lpszFileName).c_str()) != 0) CFileException::ThrowErrno(errno, lpszFileName);
}

CString CFile::GetFileName() const {
    const std::string& path = m_strFileName.str();
    // Both separators count, since the name is kept as given: "data\a.txt" and "data/a.txt" both
    // yield "a.txt".
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? m_strFileName : CString(path.substr(cut + 1));
}
