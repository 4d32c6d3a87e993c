#pragma once
// The description block of a transport stream (TSRELO_TS_INFO): byte offsets of its fields and the
// writer that fills it from a TsDescription. Numbers are little-endian, texts zero-terminated 8-bit.

#include <cstddef>

#include "generator/media/TsDescription.h"
#include "generator/media/Tsrelo.h"

namespace TsInfoLayout {

inline constexpr std::size_t kDataRate = 0;       // double, bit/s
inline constexpr std::size_t kLoopTime = 8;       // double, µs
inline constexpr std::size_t kServiceCount = 115;  // byte
inline constexpr std::size_t kStandard = 4028;     // text of 128 bytes: "ATSC", "DVB" or "MPEG"
inline constexpr std::size_t kStandardLength = 128;

inline constexpr std::size_t kMaxServices = 20;
inline constexpr std::size_t kMaxStreams = 20;

// Per service i: a record of 156 bytes and a text area of 16,065 bytes.
inline constexpr std::size_t kServiceStride = 156;
inline constexpr std::size_t kServiceNumber = 132;  // uint16
inline constexpr std::size_t kPmtPid = 138;         // uint16
inline constexpr std::size_t kStreamCount = 163;    // byte
inline constexpr std::size_t kStreamPid = 164;      // uint16, + 2 per stream
inline constexpr std::size_t kTextStride = 16065;
inline constexpr std::size_t kServiceName = 4283;
inline constexpr std::size_t kServiceNameLength = 100;
// Per stream j of service i: three texts of 255 bytes, + 765 per stream.
inline constexpr std::size_t kStreamTextStride = 765;
inline constexpr std::size_t kStreamTextLength = 255;
inline constexpr std::size_t kCodecText = 5048;
inline constexpr std::size_t kKindText = 5303;
inline constexpr std::size_t kRateText = 5558;

inline constexpr std::size_t service(std::size_t base, std::size_t i) { return base + kServiceStride * i; }
inline constexpr std::size_t serviceText(std::size_t base, std::size_t i) { return base + kTextStride * i; }
inline constexpr std::size_t streamText(std::size_t base, std::size_t i, std::size_t j) {
    return base + kTextStride * i + kStreamTextStride * j;
}

static_assert(streamText(kRateText, kMaxServices - 1, kMaxStreams - 1) + kStreamTextLength <= kTsreloTsInfoSize);
static_assert(service(kStreamPid, kMaxServices - 1) + 2 * kMaxStreams <= kStandard);

}  // namespace TsInfoLayout

// Clears the block and writes the first 20 services with their first 20 streams.
void WriteTsInfoBlock(const TsDescription& description, TSRELO_TS_INFO& info);
