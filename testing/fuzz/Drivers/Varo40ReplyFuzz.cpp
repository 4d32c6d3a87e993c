// The Varo-40's replies through its strict readers: every field of every line as a number and as eight hex
// digits, each line as a measurement header and as a spectrum block, and every four lines as the blocks of
// one spectrum divided by a white reference; the values read go back out as command texts.

#include <array>
#include <vector>

#include "CsvLine.h"
#include "DriverFuzz.h"
#include "FuzzInputLines.h"
#include "Varo40Blocks.h"
#include "Varo40Reply.h"

namespace {

// Blocks 1 to 3 carry 100 values, block 4 the last 101.
constexpr std::array<int, 4> kBlockCounts = {100, 100, 100, 101};
constexpr int kFieldWidth = 8;

void writeBack(double value) {
    (void)varo40::hexOfValue(value);
    for (int decimals = 0; decimals <= 2; ++decimals)
        (void)varo40::fixedWidthField(value, kFieldWidth, decimals);
}

}  // namespace

int fuzzVaro40Replies(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    std::vector<double> spectrum;
    std::size_t block = 0;
    for (const CString& reply : driver_fuzz::linesOf(data, size)) {
        const CsvLine fields(reply);
        for (int index = 0; index <= fields.getFieldCount(); ++index) {
            const CString field = fields.getField(index);
            (void)varo40::fieldInt(field);
            if (const auto value = varo40::fieldDouble(field)) writeBack(*value);
            if (const auto value = varo40::valueOfHex(field.view())) writeBack(*value);
        }
        if (const auto header = varo40::measurementHeaderOf(reply)) writeBack(header->integrationMicroseconds);
        const auto values = varo40::spectrumBlockValues(reply, kBlockCounts[block]);
        if (!values) {
            spectrum.clear();
            block = 0;
            continue;
        }
        spectrum.insert(spectrum.end(), values->begin(), values->end());
        if (++block < kBlockCounts.size()) continue;
        // A whole spectrum: divided by a white reference made of its own values, then by a plain one.
        std::vector<double> divided = spectrum;
        if (varo40::divideByWhiteFactors(divided, spectrum)) writeBack(divided.front());
        (void)varo40::divideByWhiteFactors(spectrum, std::vector<double>(spectrum.size(), 0.5));
        spectrum.clear();
        block = 0;
    }
    return 0;
}
