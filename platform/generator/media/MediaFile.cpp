#include "generator/media/MediaFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "generator/media/MediaFolder.h"

namespace {

// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::uint64_t kFileTimeEpochOffset = 11644473600ULL;

}  // namespace

CMediaFile::~CMediaFile() {
    Close();
}

bool CMediaFile::Open(std::string_view name) {
    Close();
    std::string path;
    if (!BtResolveMediaPath(name, path)) return false;
    // The resolved path holds no link; O_NOFOLLOW refuses one put in its place since. O_NONBLOCK keeps a
    // named pipe from holding the caller up until it is refused below as no regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(info.st_size);
    const auto seconds = static_cast<std::uint64_t>(info.st_mtim.tv_sec < 0 ? 0 : info.st_mtim.tv_sec);
    m_lastWrite = (seconds + kFileTimeEpochOffset) * 10000000ULL + static_cast<std::uint64_t>(info.st_mtim.tv_nsec) / 100;
    return true;
}

void CMediaFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_size = 0;
    m_lastWrite = 0;
}

std::size_t CMediaFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t length) const {
    if (m_fd < 0 || offset >= m_size) return 0;
    if (length > m_size - offset) length = static_cast<std::size_t>(m_size - offset);
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(m_fd, out + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}
