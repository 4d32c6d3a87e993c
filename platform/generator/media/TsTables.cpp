/*
 * Gathers services, their streams and their names from table sections into the caller's
 * TsDescription. The program association has to come first, because it creates the services and a
 * program map is dropped unless its service is already listed. Names may arrive before or after
 * that: they wait in two maps keyed by service number until Finish copies them, so Finish belongs
 * after the last section. The first program map and the first name for a service win, so repeated
 * sections add nothing.
 */
#include "generator/media/TsTables.h"

#include <algorithm>

#include "generator/media/ByteOrder.h"

namespace {

using media_bytes::be16;
using media_bytes::be32;

// Table id, two bytes of flags and length, two of table id extension, then version with the
// current flag, section number and last section number.
constexpr std::size_t kLongHeader = 8;
constexpr std::size_t kCrcLength = 4;
// Far beyond any real stream; keeps a hostile file from growing the lists without end.
constexpr std::size_t kMaxServices = 1024;
// Counts per service; OnPmt leaves further streams of that service out.
constexpr std::size_t kMaxStreams = 256;

// The body of a long-form section that is current (not the next version), between header and CRC.
bool body(std::span<const std::uint8_t> section, std::uint8_t tableId, std::span<const std::uint8_t>& out) {
    // The size test comes first because the next line reads section[5]. A section of exactly 12
    // bytes passes with an empty body, so callers check for the bytes they need themselves.
    if (section.size() < kLongHeader + kCrcLength || section[0] != tableId) return false;
    if ((section[1] & 0x80) == 0 || (section[5] & 0x01) == 0) return false;
    out = section.subspan(kLongHeader, section.size() - kLongHeader - kCrcLength);
    return true;
}

// Calls f(tag, payload) for each descriptor of a loop; a descriptor running past the loop ends it.
template <typename F>
void forEachDescriptor(std::span<const std::uint8_t> loop, F f) {
    std::size_t at = 0;
    while (at + 2 <= loop.size()) {
        const std::size_t length = loop[at + 1];
        // In a loop of 6 bytes a first length of 4 fits exactly (2 + 4), while 5 would need 7
        // bytes and stops the walk without a call.
        if (at + 2 + length > loop.size()) return;
        f(loop[at], loop.subspan(at + 2, length));
        at += 2 + length;
    }
}

std::string latin1FromUcs2(std::span<const std::uint8_t> text) {
    std::string out;
    // A character takes two bytes, so an odd last byte is left out. A zero ends the text, which
    // drops the padding of fixed-length channel names.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const unsigned code = be16(text.data() + i);
        if (code == 0) break;
        out += code < 0x20 ? ' ' : code < 0x100 ? static_cast<char>(code) : '?';
    }
    return out;
}

}  // namespace

std::string TsDvbText(std::span<const std::uint8_t> text) {
    if (text.empty()) return {};
    std::size_t skip = 0;
    // The first byte may select a character table: 0x10 is followed by two more selector bytes,
    // 0x1F by one, and 0x11 announces two-byte characters. Other values below 0x20 stand alone,
    // and from 0x20 on the byte is already text.
    if (text[0] == 0x10) skip = 3;
    else if (text[0] == 0x1F) skip = 2;
    else if (text[0] == 0x11) return latin1FromUcs2(text.subspan(1));
    else if (text[0] < 0x20) skip = 1;
    std::string out;
    // The selector can be longer than the text, as with a lone 0x10; the minimum then makes the
    // loop run zero times.
    for (std::size_t i = std::min(skip, text.size()); i < text.size(); ++i) {
        const std::uint8_t c = text[i];
        // Tested before the range below, which drops 0x80 to 0x9F and would swallow the line
        // break.
        if (c == 0x8A) out += ' ';  // the table's line break
        else if (c >= 0x20 && (c < 0x80 || c > 0x9F)) out += static_cast<char>(c);
    }
    return out;
}

void CTsTables::OnPat(std::span<const std::uint8_t> section) {
    std::span<const std::uint8_t> entries;
    if (!body(section, 0x00, entries)) return;
    m_hasPat = true;
    auto& services = m_description.services;
    for (std::size_t at = 0; at + 4 <= entries.size(); at += 4) {
        const std::uint16_t number = be16(entries.data() + at);
        // The PID is the low 13 bits; the three above it are reserved.
        const std::uint16_t pid = be16(entries.data() + at + 2) & 0x1FFF;
        if (number == 0) continue;  // the network information table
        const bool known = std::any_of(services.begin(), services.end(),
                                       [&](const TsService& s) { return s.number == number; });
        if (known || services.size() >= kMaxServices) continue;
        TsService service;
        service.number = number;
        service.pmtPid = pid;
        services.push_back(std::move(service));
    }
}

void CTsTables::OnPmt(std::uint16_t pid, std::span<const std::uint8_t> section) {
    std::span<const std::uint8_t> data;
    if (!body(section, 0x02, data) || data.size() < 4) return;
    // The program number sits in the table id extension of the header, ahead of the body. Reading
    // it is within bounds because body() has checked the length.
    const std::uint16_t number = be16(section.data() + 3);
    auto& services = m_description.services;
    const auto service = std::find_if(services.begin(), services.end(), [&](const TsService& s) {
        // Both must agree, since one PID may carry the maps of several programs and a map on
        // another PID than the association names is not this service's.
        return s.number == number && s.pmtPid == pid;
    });
    if (service == services.end() || service->described) return;
    service->described = true;
    service->pcrPid = be16(data.data()) & 0x1FFF;
    const std::size_t programInfo = be16(data.data() + 2) & 0x0FFF;
    // A program info length beyond the data puts at past the end: the loop does not run and the
    // service stays described, without streams.
    std::size_t at = 4 + programInfo;
    while (at + 5 <= data.size() && service->streams.size() < kMaxStreams) {
        TsStream stream;
        stream.streamType = data[at];
        stream.pid = be16(data.data() + at + 1) & 0x1FFF;
        const std::size_t infoLength = be16(data.data() + at + 3) & 0x0FFF;
        // Cut to the section, so the subspan below stays valid and at lands on the end at most.
        // With at = 4 and 6 bytes of descriptors, infoEnd is 15, where the next stream starts.
        const std::size_t infoEnd = std::min(data.size(), at + 5 + infoLength);
        forEachDescriptor(data.subspan(at + 5, infoEnd - (at + 5)), [&](std::uint8_t tag, std::span<const std::uint8_t> p) {
            switch (tag) {
            // The registration identifier takes the first four bytes; a shorter descriptor leaves
            // the field as it was.
            case 0x05: if (p.size() >= 4) stream.registration = be32(p.data()); break;
            case 0x56: stream.teletextDescriptor = true; break;
            case 0x59: stream.subtitlingDescriptor = true; break;
            case 0x6A: stream.ac3Descriptor = true; break;
            case 0x7A: stream.eac3Descriptor = true; break;
            case 0x7C: stream.aacDescriptor = true; break;
            default: break;
            }
        });
        service->streams.push_back(stream);
        at = infoEnd;
    }
}

void CTsTables::OnSdt(std::span<const std::uint8_t> section) {
    std::span<const std::uint8_t> data;
    if (!body(section, 0x42, data) || data.size() < 3) return;  // the actual stream's table only
    m_description.dvb = true;
    std::size_t at = 3;  // after the original network id and a reserved byte
    while (at + 5 <= data.size()) {
        const std::uint16_t serviceId = be16(data.data() + at);
        const std::size_t loopLength = be16(data.data() + at + 3) & 0x0FFF;
        const std::size_t loopEnd = std::min(data.size(), at + 5 + loopLength);
        forEachDescriptor(data.subspan(at + 5, loopEnd - (at + 5)), [&](std::uint8_t tag, std::span<const std::uint8_t> p) {
            if (tag != 0x48 || p.size() < 2) return;  // service descriptor: type, provider, name
            const std::size_t providerLength = p[1];
            // The byte after the provider must exist, as it holds the name's length. With a
            // provider of 3 characters that byte is p[5] and the name starts at p[6].
            if (2 + providerLength >= p.size()) return;
            const std::size_t nameLength = p[2 + providerLength];
            const std::size_t nameAt = 3 + providerLength;
            if (nameAt + nameLength > p.size()) return;
            if (!m_sdtNames.contains(serviceId) && m_sdtNames.size() < kMaxServices)
                m_sdtNames[serviceId] = TsDvbText(p.subspan(nameAt, nameLength));
        });
        at = loopEnd;
    }
}

void CTsTables::OnPsip(std::span<const std::uint8_t> section) {
    if (section.empty()) return;
    const std::uint8_t tableId = section[0];
    std::span<const std::uint8_t> data;
    if (tableId == 0xC7) {  // master guide table
        // The guide table gives no names but marks the stream as ATSC, which is enough for Finish
        // to prefer channel names.
        if (body(section, 0xC7, data)) m_description.atsc = true;
        return;
    }
    if ((tableId != 0xC8 && tableId != 0xC9) || !body(section, tableId, data) || data.size() < 2) return;
    m_description.atsc = true;
    // Terrestrial or cable virtual channels: protocol version, count, then 32 bytes and descriptors each.
    const std::size_t count = data[1];
    std::size_t at = 2;
    // The count comes from the section, so the remaining length is tested as well. The 32 fixed
    // bytes hold the name in the first 14, the program number at 24 and the descriptor length at
    // 30.
    for (std::size_t i = 0; i < count && at + 32 <= data.size(); ++i) {
        const std::uint8_t* channel = data.data() + at;
        const std::uint16_t number = be16(channel + 24);
        if (!m_channelNames.contains(number) && m_channelNames.size() < kMaxServices)
            m_channelNames[number] = latin1FromUcs2(std::span(channel, 14));
        at += 32 + (be16(channel + 30) & 0x03FF);
    }
}

// The other map is a fallback for each service, so an ATSC stream whose channel table lacks a
// service still gets the service description's name. A service found in neither keeps the name it
// has.
void CTsTables::Finish() {
    const bool atsc = m_description.atsc;
    const auto& preferred = atsc ? m_channelNames : m_sdtNames;
    const auto& other = atsc ? m_sdtNames : m_channelNames;
    for (TsService& service : m_description.services) {
        if (const auto found = preferred.find(service.number); found != preferred.end()) service.name = found->second;
        else if (const auto second = other.find(service.number); second != other.end()) service.name = second->second;
    }
}
