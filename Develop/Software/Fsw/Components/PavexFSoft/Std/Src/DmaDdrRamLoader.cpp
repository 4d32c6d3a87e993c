#include "DmaDdrRamLoader.h"

#include <aio.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "generator/board/Orlix.h"
#include "generator/media/MediaFolder.h"

namespace {

constexpr std::uint64_t kMiB = 1048576;
constexpr std::uint64_t kRegionOffset = 4096;
constexpr std::uint64_t kHalfAlignment = 64;
constexpr std::uint64_t kMaxHalf = 16 * kMiB;
constexpr std::uint64_t DMA_BYTE_ALIGNMENT = 8;

// Ends a load; LoadFile turns it into kErrLoad.
class LoaderException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::uint64_t RoundUp(std::uint64_t value, std::uint64_t step) {
    return (value + step - 1) / step * step;
}

}  // namespace

// The file opened twice: unbuffered (O_DIRECT) where the file system allows it, and plainly for reads
// whose buffer is not aligned for unbuffered access. Both descriptors name the same file.
class DmaDdrRamLoader::File {
public:
    ~File() {
        if (m_direct >= 0) ::close(m_direct);
        if (m_plain >= 0) ::close(m_plain);
    }

    bool Open(const std::string& path) {
        m_plain = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (m_plain < 0) return false;
        struct stat plain {};
        if (::fstat(m_plain, &plain) != 0 || !S_ISREG(plain.st_mode)) return false;
        m_direct = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_DIRECT);
        struct stat direct {};
        if (m_direct >= 0 && (::fstat(m_direct, &direct) != 0 || direct.st_ino != plain.st_ino ||
                              direct.st_dev != plain.st_dev)) {
            ::close(m_direct);
            m_direct = -1;
        }
        return true;
    }

    // Starts reading `length` bytes at the sector-aligned `position` into `buffer`.
    void StartRead(std::uint8_t* buffer, std::uint64_t position, std::uint64_t length, std::uint32_t sector) {
        const bool aligned = reinterpret_cast<std::uintptr_t>(buffer) % sector == 0;
        std::memset(&m_request, 0, sizeof m_request);
        m_request.aio_fildes = (aligned && m_direct >= 0) ? m_direct : m_plain;
        m_request.aio_buf = buffer;
        m_request.aio_nbytes = length;
        m_request.aio_offset = static_cast<off_t>(position);
        m_request.aio_sigevent.sigev_notify = SIGEV_NONE;
        if (::aio_read(&m_request) != 0) throw LoaderException("Failed to init read!");
        m_pending = true;
    }

    // Waits for the read; the bytes it brought.
    std::uint64_t Wait() {
        const aiocb* list[1] = {&m_request};
        while (::aio_error(&m_request) == EINPROGRESS) {
            if (::aio_suspend(list, 1, nullptr) != 0 && errno != EINTR)
                throw LoaderException("Failed to wait for file read finish!");  // still pending: Drain
        }
        m_pending = false;
        const ssize_t result = ::aio_return(&m_request);
        if (result < 0) throw LoaderException("Failed to wait for file read finish!");
        return static_cast<std::uint64_t>(result);
    }

    // A read still running when a load ends must finish before its buffer is given up.
    void Drain() {
        if (!m_pending) return;
        ::aio_cancel(m_request.aio_fildes, &m_request);
        const aiocb* list[1] = {&m_request};
        while (::aio_error(&m_request) == EINPROGRESS) ::aio_suspend(list, 1, nullptr);
        ::aio_return(&m_request);
        m_pending = false;
    }

private:
    int m_plain = -1;
    int m_direct = -1;
    aiocb m_request{};
    bool m_pending = false;
};

DmaDdrRamLoader::Half& DmaDdrRamLoader::HalfAt(std::size_t index) {
    assert(index < m_halves.size());
    return m_halves[index % m_halves.size()];
}

bool DmaDdrRamLoader::PrepareHalves() {
    std::uint32_t uMiB = 0;
    auto* pStart = static_cast<std::uint8_t*>(GetNPBufferPointerCC(0, &uMiB));
    const std::uint64_t bytes = static_cast<std::uint64_t>(uMiB) * kMiB;
    if (pStart == nullptr || bytes <= kRegionOffset) return false;
    std::memset(pStart, 0xCC, bytes);
    // The region ends with the driver's buffer, so that no half reaches past it.
    m_pRegionBegin = pStart + kRegionOffset;
    const std::uint64_t halfSize = std::min((bytes - kRegionOffset) / 2 / kHalfAlignment * kHalfAlignment, kMaxHalf);
    m_halves[0] = Half{m_pRegionBegin, halfSize, 0, 0};
    m_halves[1] = Half{m_pRegionBegin + halfSize, halfSize, 0, 0};
    return true;
}

std::uint64_t DmaDdrRamLoader::WriteHalf(std::size_t index, std::uint64_t ramAddress) {
    Half& half = HalfAt(index);
    if (half.dataSize == 0) return 0;
    if (half.data_offset % DMA_BYTE_ALIGNMENT != 0) {
        // The board moves bytes from 8-byte positions only.
        std::memmove(half.address, half.address + half.data_offset, half.dataSize);
        half.data_offset = 0;
    }
    const std::uint64_t length = RoundUp(half.data_offset + half.dataSize, kHalfAlignment);
    const auto p = static_cast<std::int32_t>(half.address - m_pRegionBegin);
    const auto l = static_cast<std::int32_t>(length);
    const auto offset = static_cast<std::int32_t>(half.data_offset);
    const std::int32_t block[15] = {2, 500, 1, l, p + l, 0, p + offset, 0, 1, 0, 0, 0, 0, 0, 2};
    InitCC(0, block);
    CCAVGenWriteSeek(static_cast<std::uint32_t>(ramAddress), static_cast<std::uint32_t>(ramAddress >> 32));
    std::uint32_t result = 0;
    WriteCC(0, half.address, 0, 0, &result, 0);
    return half.dataSize;
}

void DmaDdrRamLoader::SetProgress(std::uint64_t written, std::uint64_t total) {
    m_iProgress.store(total == 0 ? 0 : static_cast<std::int32_t>(written * 100 / total));
}

std::int32_t DmaDdrRamLoader::LoadFile(const std::string& path, const std::vector<Chunk>& chunks) {
    m_path = path;
    m_chunks = chunks;
    m_iProgress.store(0);
    std::string resolved;
    if (!BtResolveMediaPath(path, resolved)) return kErrFileOpen;
    try {
        const std::string folder = resolved.substr(0, resolved.find_last_of('/') + 1);
        struct statvfs volume {};
        if (::statvfs(folder.c_str(), &volume) != 0 || volume.f_bsize == 0 || volume.f_bsize > kMaxHalf)
            throw LoaderException("Failed to retrieve sector size!");
        m_uSectorSize = static_cast<std::uint32_t>(volume.f_bsize);
    } catch (const LoaderException&) {
        return kErrLoad;
    }
    if (m_chunks.empty()) return 0;
    std::uint64_t total = 0;
    for (const Chunk& chunk : m_chunks) total += chunk.size;

    if (!PrepareHalves()) return kErrLoad;
    File file;
    if (!file.Open(resolved)) return kErrFileOpen;
    try {
        LoadChunks(file, total);
    } catch (const LoaderException&) {
        file.Drain();
        return kErrLoad;
    }
    return 0;
}

void DmaDdrRamLoader::LoadChunks(File& file, std::uint64_t total) {
    SetStopCC(0, 0, 0, 0);
    std::size_t current = 0;
    std::size_t previous = 1;
    std::uint64_t written = 0;
    HalfAt(previous).dataSize = 0;
    for (Chunk& chunk : m_chunks) {
        if (AbortRequested()) return;
        std::uint64_t ram = chunk.ramAddress;
        while (chunk.size > 0) {
            if (AbortRequested()) return;
            Half& half = HalfAt(current);
            half.data_offset = chunk.offset % m_uSectorSize;
            half.dataSize = 0;
            const std::uint64_t length = half.size / m_uSectorSize * m_uSectorSize;
            file.StartRead(half.address, chunk.offset - half.data_offset, length, m_uSectorSize);

            const std::uint64_t bytes = WriteHalf(previous, ram);
            ram += bytes;
            written += bytes;
            SetProgress(written, total);

            const std::uint64_t transferred = file.Wait();
            if (transferred > half.size) throw LoaderException("transfered <= chunk.size");
            // A file shorter than its chunk would otherwise be read again and again.
            if (transferred <= half.data_offset) throw LoaderException("Failed to wait for file read finish!");
            const std::uint64_t n = std::min(transferred - half.data_offset, chunk.size);
            chunk.offset += n;
            chunk.size -= n;
            half.dataSize = n;
            previous = current;
            current = 1 - current;
        }
        const std::uint64_t bytes = WriteHalf(previous, ram);
        written += bytes;
        SetProgress(written, total);
        HalfAt(previous).dataSize = 0;
    }
}

std::int32_t DmaDdrRamLoader::LoadBuffer(const std::uint8_t* pData, const Chunk& chunk) {
    m_chunks.assign(1, chunk);
    m_iProgress.store(0);
    if (chunk.size == 0) return 0;
    if (pData == nullptr || !PrepareHalves()) return kErrLoad;
    SetStopCC(0, 0, 0, 0);
    std::size_t index = 0;
    std::uint64_t ram = chunk.ramAddress;
    std::uint64_t written = 0;
    while (written < chunk.size && !AbortRequested()) {
        Half& half = HalfAt(index);
        half.data_offset = 0;
        half.dataSize = std::min(chunk.size - written, half.size);
        std::memcpy(half.address, pData + written, half.dataSize);
        const std::uint64_t bytes = WriteHalf(index, ram);
        ram += bytes;
        written += bytes;
        index = 1 - index;
        SetProgress(written, chunk.size);
    }
    return 0;
}
