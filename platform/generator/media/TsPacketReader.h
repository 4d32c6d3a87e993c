#pragma once
// Transport-stream packets in a file: where they start and how long they are (188, 204 or 208 bytes, told
// by the sync bytes), and a reader that hands them out one by one over a bounded stretch of the file.

#include <cstdint>
#include <optional>
#include <vector>

class CMediaFile;

inline constexpr std::uint8_t kTsSyncByte = 0x47;

struct TsPacketLayout {
    std::uint32_t packetLength = 0;
    std::uint64_t firstPacket = 0;
};

// The layout when sync bytes repeat at one packet length from an offset within the first kilobyte.
std::optional<TsPacketLayout> FindTsPackets(const CMediaFile& file);

class CTsPacketReader {
public:
    // Reads packets from the layout's first packet up to `limit` bytes of the file.
    CTsPacketReader(const CMediaFile& file, TsPacketLayout layout, std::uint64_t limit);

    // The next packet (its first 188 bytes at `packet`, its file offset at `offset`); false at the end.
    // A packet without its sync byte is skipped up to the next position where the sync repeats.
    bool Next(const std::uint8_t*& packet, std::uint64_t& offset);
    std::uint64_t PacketsRead() const { return m_packets; }

private:
    bool Fill(std::uint64_t offset);

    const CMediaFile& m_file;
    TsPacketLayout m_layout;
    std::uint64_t m_end;
    std::uint64_t m_next;
    std::vector<std::uint8_t> m_buffer;
    std::uint64_t m_bufferStart = 0;
    std::size_t m_bufferLength = 0;
    std::uint64_t m_packets = 0;
};
