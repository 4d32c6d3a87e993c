#pragma once
// Table sections of a transport stream: put together from the payloads of one PID's packets, handed on
// whole and, when they carry one, with a correct CRC.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// The MPEG-2 CRC-32 (polynomial 0x04C11DB7, initial value all ones, no reflection, no final XOR); a
// section with its CRC at the end gives 0.
std::uint32_t TsCrc32(std::span<const std::uint8_t> bytes);

// The header fields, adaptation field and payload (null when absent) of a 188-byte packet; false for a
// packet with the transport-error flag or the reserved field control.
struct TsPacketHeader {
    std::uint16_t pid = 0;
    bool unitStart = false;
    std::uint8_t continuity = 0;
    const std::uint8_t* adaptation = nullptr;  // the adaptation field after its length byte, or null
    std::size_t adaptationLength = 0;
    const std::uint8_t* payload = nullptr;
    std::size_t payloadLength = 0;
};
bool ParseTsPacket(const std::uint8_t* packet, TsPacketHeader& header);

class CTsSectionAssembler {
public:
    using Handler = std::function<void(std::span<const std::uint8_t>)>;
    explicit CTsSectionAssembler(Handler handler) : m_handler(std::move(handler)) {}

    void Add(const TsPacketHeader& packet);

private:
    void Take(const std::uint8_t* data, std::size_t length);

    Handler m_handler;
    std::vector<std::uint8_t> m_section;
    bool m_collecting = false;
    int m_lastContinuity = -1;
};
