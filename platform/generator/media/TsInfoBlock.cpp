/*
 * Serialises a TsDescription into the fixed-offset bytes of a TSRELO_TS_INFO. WriteTsInfoBlock
 * zeroes the block first and then fills it through small helpers; putText depends on that zeroing
 * for its terminators. Services and streams beyond the layout's limits are left out, and the
 * counts written are the limited ones, so they match the entries present.
 */
#include "generator/media/TsInfoBlock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "generator/media/ByteOrder.h"
#include "generator/media/TsStreamKind.h"

namespace {

using namespace TsInfoLayout;

void putText(TSRELO_TS_INFO& info, std::size_t at, std::size_t field, std::string_view text) {
    // Keeps at most field - 1 bytes: a 300-byte name in a 100-byte field is cut to 99, and the
    // last byte stays zero.
    std::memcpy(info.abData + at, text.data(), std::min(text.size(), field - 1));
}

void putDouble(TSRELO_TS_INFO& info, std::size_t at, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    media_bytes::putLe32(info.abData + at, static_cast<std::uint32_t>(bits));
    media_bytes::putLe32(info.abData + at + 4, static_cast<std::uint32_t>(bits >> 32));
}

// The stream's share of the transport rate, counting only the 188 bytes of each packet it fills, as
// whole kbit/s; empty when the rate is unknown.
std::string rateText(const TsDescription& d, const TsStream& stream) {
    if (d.dataRate <= 0 || d.packetsRead == 0 || stream.packets == 0 || d.packetLength == 0) return {};
    // With 204-byte packets, 20,400,000 bit/s and 500 of 1000 packets, the share is 20,400,000 *
    // 0.5 * 188 / 204 = 9,400,000, written as "9400 kBit/s".
    const double rate = d.dataRate * static_cast<double>(stream.packets) / static_cast<double>(d.packetsRead) *
                        188.0 / static_cast<double>(d.packetLength);
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(std::llround(rate / 1000.0)));
    return std::string(digits, result.ptr) + " kBit/s";
}

}  // namespace

void WriteTsInfoBlock(const TsDescription& d, TSRELO_TS_INFO& info) {
    std::memset(info.abData, 0, sizeof info.abData);
    putDouble(info, kDataRate, d.dataRate);
    putDouble(info, kLoopTime, d.loopTimeUs);
    putText(info, kStandard, kStandardLength, d.atsc ? "ATSC" : d.dvb ? "DVB" : "MPEG");
    const std::size_t services = std::min(d.services.size(), kMaxServices);
    info.abData[kServiceCount] = static_cast<std::uint8_t>(services);
    for (std::size_t i = 0; i < services; ++i) {
        const TsService& service = d.services[i];
        // Qualified because the local variable service hides the layout function of the same name.
        media_bytes::putLe16(info.abData + TsInfoLayout::service(kServiceNumber, i), service.number);
        media_bytes::putLe16(info.abData + TsInfoLayout::service(kPmtPid, i), service.pmtPid);
        putText(info, serviceText(kServiceName, i), kServiceNameLength, service.name);
        const std::size_t streams = std::min(service.streams.size(), kMaxStreams);
        info.abData[TsInfoLayout::service(kStreamCount, i)] = static_cast<std::uint8_t>(streams);
        for (std::size_t j = 0; j < streams; ++j) {
            const TsStream& stream = service.streams[j];
            // Stream 2 of service 1 has its PID at 164 + 156 + 4 = 324 and its codec text at 5048
            // + 16065 + 1530 = 22643.
            media_bytes::putLe16(info.abData + TsInfoLayout::service(kStreamPid, i) + 2 * j, stream.pid);
            const TsStreamClass type = ClassifyTsStream(stream);
            putText(info, streamText(kCodecText, i, j), kStreamTextLength, type.codec);
            putText(info, streamText(kKindText, i, j), kStreamTextLength, TsStreamKindText(type, stream.sampleRate));
            putText(info, streamText(kRateText, i, j), kStreamTextLength, rateText(d, stream));
        }
    }
}
