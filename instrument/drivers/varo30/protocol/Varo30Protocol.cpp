/*
 * Turns the instrument's replies into results and numbers. A status line becomes a verdict, while
 * spectrum data is appended to the caller's vector line by line or block by block, so the pieces
 * must be passed in the order they arrive.
 */
#include "Varo30Protocol.h"

#include <bit>
#include <cstdint>

#include "CsvLine.h"
#include "DriverReply.h"

namespace zeltvaro30 {

namespace {

constexpr int kWarningBase = 200;
constexpr int kResultOk = 0;
constexpr int kResultError = 10;
constexpr int kValuesPerTextLine = 28;
constexpr int kValuesOnLastTextLine = 9;

}  // namespace

// "OK03" gives {0, 203, true}, "ER01" gives {10, 1, false}.
ReplyVerdict evaluateReply(const CString& reply) {
    const int number = driver_reply::statusNumber(reply);
    if (driver_reply::beginsWith(reply, "OK"))
        return {kResultOk, kWarningBase + number, true};
    return {kResultError, number, false};
}

bool isErrorReply(const CString& reply) { return driver_reply::beginsWith(reply, "ER"); }

int valuesOnTextLine(int line) { return line == kLastTextLine ? kValuesOnLastTextLine : kValuesPerTextLine; }

void appendTextLineValues(const CString& line, int count, std::vector<double>& values) {
    const CsvLine fields(line);
    for (int field = 1; field <= count; ++field)
        values.push_back(driver_reply::fieldDouble(fields.getField(field)));
}

unsigned int bytesOfBlock(int block) { return block == kBinaryBlocks ? kLastBlockBytes : kBlockBytes; }

void appendBlockValues(const unsigned char* bytes, std::size_t length, std::vector<double>& values) {
    // An incomplete value at the end is dropped. Full blocks give 60 values and the last 164 / 4 =
    // 41, so 6 × 60 + 41 = 401.
    for (std::size_t at = 0; at + kBytesPerValue <= length; at += kBytesPerValue) {
        // Put together byte by byte, so the host's own byte order does not matter: 00 00 80 3F
        // becomes 0x3F800000, which is 1.0.
        const std::uint32_t bits = static_cast<std::uint32_t>(bytes[at]) |
                                   static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        values.push_back(static_cast<double>(std::bit_cast<float>(bits)));
    }
}

}  // namespace zeltvaro30
