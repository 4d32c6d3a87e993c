/*
 * Splits transport packets into header fields and joins their payloads into complete table
 * sections. ParseTsPacket fills a TsPacketHeader whose pointers lead into the caller's packet.
 * CTsSectionAssembler::Add takes such headers in file order, follows the continuity counter and
 * passes payload to Take, which cuts it into sections and calls the handler. An assembler serves a
 * single PID, since its counter and partial section would be mixed up by a second one.
 */
#include "generator/media/TsSection.h"

#include <array>

#include "generator/media/ByteOrder.h"

namespace {

// A private section is at most 4096 bytes long, its length field at most 4093.
constexpr std::size_t kMaxSection = 4096;

std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000U) ? (crc << 1) ^ 0x04C11DB7U : crc << 1;
        table[i] = crc;
    }
    return table;
}

std::size_t sectionLength(const std::vector<std::uint8_t>& section) {
    // The low 12 bits count what follows the three header bytes: 0xB0, 0x0D gives 3 + 13 = 16. The
    // section must already hold three bytes.
    return 3 + (((section[1] & 0x0F) << 8) | section[2]);
}

}  // namespace

std::uint32_t TsCrc32(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t b : bytes) crc = (crc << 8) ^ table[((crc >> 24) ^ b) & 0xFF];
    return crc;
}

bool ParseTsPacket(const std::uint8_t* packet, TsPacketHeader& header) {
    header = TsPacketHeader{};
    if ((packet[1] & 0x80) != 0) return false;  // transport error
    header.pid = static_cast<std::uint16_t>(media_bytes::be16(packet + 1) & 0x1FFF);
    header.unitStart = (packet[1] & 0x40) != 0;
    header.continuity = packet[3] & 0x0F;
    const int control = (packet[3] >> 4) & 0x03;
    std::size_t at = 4;
    if (control & 0x02) {
        const std::size_t length = packet[4];
        // A length of 183 fills the packet to its end, so at becomes 188 and no payload is set.
        if (length > 183) return false;
        header.adaptation = packet + 5;
        header.adaptationLength = length;
        at = 5 + length;
    }
    if ((control & 0x01) != 0 && at < 188) {
        header.payload = packet + at;
        header.payloadLength = 188 - at;
    }
    return control != 0;
}

void CTsSectionAssembler::Add(const TsPacketHeader& packet) {
    if (packet.payload == nullptr) return;
    const int expected = (m_lastContinuity + 1) & 0x0F;
    const bool repeated = packet.continuity == m_lastContinuity;
    // The counter runs modulo 16, so 0 after 15 is no gap. A negative last value means that there
    // is nothing to compare with.
    const bool gap = m_lastContinuity >= 0 && !repeated && packet.continuity != expected;
    m_lastContinuity = packet.continuity;
    if (repeated && !packet.unitStart) return;  // a packet sent twice
    if (gap) {
        m_collecting = false;
        m_section.clear();
    }
    const std::uint8_t* data = packet.payload;
    std::size_t length = packet.payloadLength;
    if (!packet.unitStart) {
        if (m_collecting) Take(data, length);
        return;
    }
    // The first payload byte tells how many bytes still belong to the previous section. With 20 in
    // a 184-byte payload, 20 bytes complete the old section and the remaining 163 begin new ones.
    const std::size_t pointer = data[0];
    if (pointer + 1 > length) {
        m_collecting = false;
        m_section.clear();
        return;
    }
    if (m_collecting) Take(data + 1, pointer);
    m_collecting = true;
    m_section.clear();
    Take(data + 1 + pointer, length - 1 - pointer);
}

void CTsSectionAssembler::Take(const std::uint8_t* data, std::size_t length) {
    while (m_collecting && length > 0) {
        if (m_section.empty() && data[0] == 0xFF) {  // stuffing: no further section in this packet
            m_collecting = false;
            return;
        }
        // Three bytes are gathered first, because the full length can be told only from them; they
        // may be spread over two packets.
        std::size_t wanted = 3;
        if (m_section.size() >= 3) wanted = sectionLength(m_section);
        // The 12-bit field can reach 4095, a total of 4098, so the limit does refuse some values.
        if (wanted > kMaxSection) {
            m_collecting = false;
            m_section.clear();
            return;
        }
        const std::size_t n = std::min(length, wanted - m_section.size());
        m_section.insert(m_section.end(), data, data + n);
        data += n;
        length -= n;
        if (m_section.size() < 3 || m_section.size() < sectionLength(m_section)) continue;
        // Whole: sections with the syntax flag end in a CRC.
        const bool syntax = (m_section[1] & 0x80) != 0;
        // Running the CRC over a section including its own checksum gives 0 when it is intact; a
        // damaged one is dropped and the next begins right behind it. The section is cleared once
        // the handler returns, so a handler has to copy what it keeps.
        if (!syntax || (m_section.size() >= 4 && TsCrc32(m_section) == 0)) m_handler(m_section);
        m_section.clear();
    }
}
