/*
 * Finds the packet grid of a file and then walks it through a buffer. FindTsPackets supplies the
 * layout that CTsPacketReader starts from; Next serves packets out of m_buffer and calls Fill when
 * the bytes it needs are not there. Packet pointers lead into that buffer, so they hold only until
 * the following call of Next.
 */
#include "generator/media/TsPacketReader.h"

#include <algorithm>
#include <array>

#include "generator/media/MediaFile.h"

namespace {

constexpr std::array<std::uint32_t, 3> kPacketLengths = {188, 204, 208};
constexpr std::size_t kProbeBytes = 64 * 1024;
constexpr std::size_t kStartSearch = 1024;
constexpr std::size_t kProbePackets = 8;  // sync bytes that must repeat
constexpr std::size_t kReadChunk = 1024 * 1024;

}  // namespace

std::optional<TsPacketLayout> FindTsPackets(const CMediaFile& file) {
    std::vector<std::uint8_t> head(static_cast<std::size_t>(std::min<std::uint64_t>(kProbeBytes, file.Size())));
    const std::size_t n = file.ReadAt(0, head.data(), head.size());
    for (std::size_t start = 0; start < std::min(kStartSearch, n); ++start) {
        if (head[start] != kTsSyncByte) continue;
        for (const std::uint32_t length : kPacketLengths) {
            const std::size_t whole = (n - start) / length;
            // A short file is judged by the packets it has: three whole packets need three sync
            // bytes. A single one proves no length and is passed over below.
            const std::size_t wanted = std::min(kProbePackets, whole);
            if (wanted < 2) continue;
            std::size_t k = 1;
            while (k < wanted && head[start + k * length] == kTsSyncByte) ++k;
            if (k == wanted) return TsPacketLayout{length, start};
        }
    }
    return std::nullopt;
}

CTsPacketReader::CTsPacketReader(const CMediaFile& file, TsPacketLayout layout, std::uint64_t limit)
    : m_file(file), m_layout(layout), m_end(std::min(limit, file.Size())), m_next(layout.firstPacket) {
    // A chunk of whole packets, no larger than the stretch to read (and at least two packets, which the
    // search for a lost sync looks at).
    const std::uint64_t stretch = m_end > m_next ? m_end - m_next : 0;
    const std::uint64_t packets = std::min<std::uint64_t>(kReadChunk, stretch) / layout.packetLength;
    m_buffer.resize(static_cast<std::size_t>(std::max<std::uint64_t>(packets, 2)) * layout.packetLength);
}

bool CTsPacketReader::Fill(std::uint64_t offset) {
    m_bufferStart = offset;
    // The callers make sure that offset lies below m_end, which keeps this subtraction from
    // wrapping.
    const std::uint64_t wanted = std::min<std::uint64_t>(m_buffer.size(), m_end - offset);
    m_bufferLength = m_file.ReadAt(offset, m_buffer.data(), static_cast<std::size_t>(wanted));
    return m_bufferLength > 0;
}

bool CTsPacketReader::Next(const std::uint8_t*& packet, std::uint64_t& offset) {
    const std::uint32_t length = m_layout.packetLength;
    while (m_next < m_end && m_end - m_next >= length) {
        // Also true on the first call, when the buffer is empty. Refilling from m_next reads a
        // packet cut by the buffer's end again as a whole.
        if (m_next < m_bufferStart || m_next + length > m_bufferStart + m_bufferLength) {
            if (!Fill(m_next) || m_bufferLength < length) return false;
        }
        const std::uint8_t* candidate = m_buffer.data() + (m_next - m_bufferStart);
        if (candidate[0] == kTsSyncByte) {
            packet = candidate;
            offset = m_next;
            m_next += length;
            ++m_packets;
            return true;
        }
        // Lost sync: the next sync byte that repeats one packet later (or stands in the last packet).
        std::uint64_t probe = m_next + 1;
        // Bytes are tried one by one: after a loss at 1000 with 188-byte packets, a sync byte at
        // 1100 counts only if 1288 holds one too. If none fits, probe stops with less than a
        // packet left, which ends the outer loop as well. Skipped bytes do not enter m_packets.
        while (probe < m_end && m_end - probe >= length) {
            const std::uint64_t span = std::min<std::uint64_t>(2ULL * length, m_end - probe);
            if (probe + span > m_bufferStart + m_bufferLength) {
                // The buffer holds at least two packets, so a full read covers the span; a shorter
                // one means that the file could not be read that far.
                if (!Fill(probe) || m_bufferLength < span) return false;
            }
            const std::uint8_t* p = m_buffer.data() + (probe - m_bufferStart);
            if (p[0] == kTsSyncByte && (span < 2ULL * length || p[length] == kTsSyncByte)) break;
            ++probe;
        }
        m_next = probe;
    }
    return false;
}
