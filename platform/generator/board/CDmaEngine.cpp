/*
 * Copies host-filled bytes from the DMA buffer into the AV RAM. The transfer block gives their
 * begin and end, and Write moves the seek address on by their length, so successive writes land
 * one after another.
 */
#include "CDmaEngine.h"

#include <cstring>

namespace {

constexpr std::uint64_t kPage = 4096;
constexpr std::uint64_t kMebibyte = 1048576;
constexpr int kWordEnd = 4;
constexpr int kWordBegin = 6;

}  // namespace

std::uint64_t CDmaEngine::AllocatedBytes() const {
    // 32 MiB gives 33554432 + 4096 = 33558528 bytes, still a multiple of the page as aligned_alloc
    // expects.
    return m_uBufferMiB * kMebibyte + kPage;
}

void* CDmaEngine::Buffer() {
    if (!m_buffer) {
        m_buffer.reset(static_cast<std::uint8_t*>(std::aligned_alloc(kPage, AllocatedBytes())));
        // When the allocation fails the caller gets null, and the next call tries again.
        if (m_buffer) std::memset(m_buffer.get(), 0, AllocatedBytes());
    }
    return m_buffer.get();
}

std::optional<std::uint64_t> CDmaEngine::OffsetOf(const void* p) const {
    if (!m_buffer || p == nullptr) return std::nullopt;
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const auto start = reinterpret_cast<std::uintptr_t>(m_buffer.get());
    if (address < start || address - start >= AllocatedBytes()) return std::nullopt;
    return address - start;
}

CDmaEngine::Outcome CDmaEngine::Write(CAvRam& ram, std::uint64_t& uWritten) {
    uWritten = 0;
    if (!m_block || !m_buffer) return Outcome::NoTransfer;
    const std::int64_t begin = (*m_block)[kWordBegin];
    const std::int64_t end = (*m_block)[kWordEnd];
    // The block comes from the host: its bytes must lie in the buffer.
    if (begin < 0 || end < begin || kBlockBase + static_cast<std::uint64_t>(end) > AllocatedBytes())
        return Outcome::NoTransfer;
    const std::uint64_t length = static_cast<std::uint64_t>(end - begin);
    // Checked before the copy, so a refused transfer leaves both the RAM and the seek address as
    // they were.
    if (!ram.Holds(m_uSeek, length)) return Outcome::PastRamEnd;
    ram.Write(m_uSeek, m_buffer.get() + kBlockBase + begin, length);
    m_uSeek += length;
    uWritten = length;
    return Outcome::Written;
}
