// The Varo-20's own files: channel files ("csc") with the replies of a channel read, and the lens ("lcf") and
// ND ("ncf") correction files.

#include <string_view>

#include "ChannelRecord.h"
#include "CorrectionFile.h"
#include "DriverFuzz.h"
#include "FuzzInputLines.h"

int fuzzVaro20ChannelFiles(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zeltvaro20::ChannelRecord record;
    (void)zeltvaro20::parseChannelFile(text, CString("4000001"), record);
    // Each line also as the replies of a channel read.
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const CString line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        (void)zeltvaro20::readChannelHeader(line, record);
        zeltvaro20::readChannelValues(line, record);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return 0;
}

int fuzzVaro20CorrectionFiles(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)zeltvaro20::parseLensFile(text);
    (void)zeltvaro20::parseNdFile(text);
    return 0;
}
