/*
 * Performs a locked read-modify-write with plain descriptor calls. The constructor opens or
 * creates the file, locks it and reads it; commit renames a finished temporary file over the path;
 * the destructor closes the descriptor and so gives up the lock. m_fd stays -1 unless every
 * constructor step succeeded, and the later calls do nothing without it.
 */
#include "win32/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace win32 {
namespace {

// The size is checked up front and again while reading, as the file may grow meanwhile. Exactly 16
// MiB passes, one byte more fails. After a failure text may hold only a part.
bool readAll(int fd, std::string& text) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || static_cast<std::size_t>(info.st_size) > kMaxStoreFileBytes) {
        return false;
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > kMaxStoreFileBytes) {
            return false;
        }
    }
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        // write may take less than it was given: of 10 bytes it may take 6, and the next round
        // offers the other 4.
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool sameFile(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

FileText readWholeFile(const std::string& path) {
    FileText result;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is kept apart from one that exists but cannot be opened, for example for
        // want of permission.
        result.status = errno == ENOENT || errno == ENOTDIR ? FileText::Status::Missing : FileText::Status::Failed;
        return result;
    }
    result.status = readAll(fd, result.text) ? FileText::Status::Read : FileText::Status::Failed;
    if (result.status == FileText::Status::Failed) {
        result.text.clear();
    }
    close(fd);
    return result;
}

LockedFileUpdate::LockedFileUpdate(std::string path) : m_path(std::move(path)) {
    // A writer that held the lock before us may have renamed a new file into place: lock again until
    // the locked file is the one the path names.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        bool created = false;
        int fd = open(m_path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            // O_EXCL makes created true only for the process that really made the file. If another
            // was quicker, the next round opens that one.
            fd = open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST) {
                continue;
            }
        }
        if (fd < 0) {
            return;
        }
        int locked;
        do {
            locked = flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            close(fd);
            return;
        }
        // A lock on a file the path no longer names keeps nobody out, so it is dropped and the new
        // file tried. After 1000 rounds the update stays not ok.
        if (!sameFile(fd, m_path)) {
            close(fd);
            continue;
        }
        if (!readAll(fd, m_contents)) {
            close(fd);
            return;
        }
        m_fd = fd;
        m_created = created;
        return;
    }
}

LockedFileUpdate::~LockedFileUpdate() {
    if (m_fd < 0) {
        return;
    }
    // Removed while the lock is still held: a writer waiting on this file then fails the sameFile
    // check and starts again.
    if (m_created && !m_committed) {
        unlink(m_path.c_str());
    }
    close(m_fd);
}

bool LockedFileUpdate::commit(std::string_view contents) {
    if (m_fd < 0) {
        return false;
    }
    // Programs write back every setting they hold, mostly unchanged: a file that holds these contents
    // already is not replaced (nor synced to disk) again.
    if (!m_created && contents == m_contents) {
        m_committed = true;
        return true;
    }
    // The temporary file lies in the same folder because rename cannot cross file systems.
    std::string pattern = m_path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int tmp = mkostemp(name.data(), O_CLOEXEC);
    if (tmp < 0) {
        return false;
    }
    // The locked file has the mode to keep; one we created ourselves got the umask applied already.
    struct stat info {};
    // mkostemp makes files with mode 0600, so the old permission bits are carried over: 0100644
    // masked with 07777 gives 0644.
    const mode_t mode = fstat(m_fd, &info) == 0 ? (info.st_mode & 07777) : 0600;
    // Synced before the rename, so that a crash does not leave the name on a file whose data never
    // reached the disk.
    const bool written = writeAll(tmp, contents) && fchmod(tmp, mode) == 0 && fsync(tmp) == 0;
    // close comes first so that the descriptor is released even after a failed write; rename runs
    // only when everything before it succeeded.
    if (close(tmp) != 0 || !written || rename(name.data(), m_path.c_str()) != 0) {
        unlink(name.data());
        return false;
    }
    // Keeps the destructor from unlinking the path, which now names the new file.
    m_committed = true;
    return true;
}

}  // namespace win32
