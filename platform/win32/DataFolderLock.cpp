/*
 * Holds an exclusive flock through an open descriptor, so the lock also ends when the process
 * dies.
 */
#include "win32/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

DataFolderLock::Result DataFolderLock::Take(const std::string& folder, const std::string& fileName) {
    Release();
    m_error = 0;
    const std::string path = folder + fileName;
    // O_NOFOLLOW refuses a link as the lock file; O_CLOEXEC keeps an exec'd program from
    // inheriting the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = errno;
        return Result::Failed;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::HeldElsewhere;
        m_error = error;
        return Result::Failed;
    }
    m_fd = fd;
    return Result::Taken;
}

void DataFolderLock::Release() {
    if (m_fd < 0) return;
    // Closing the file gives the lock up.
    ::close(m_fd);
    m_fd = -1;
}
