/*
 * Reads a fixed-layout description block and builds the service tree from it. Numbers and texts
 * come through a reader that checks bounds, and the texts are then interpreted as stream types,
 * data rates and frequencies. Each service is first laid out in the library's own structures, from
 * which ServiceDescription builds itself; rate and frequency are added to the built streams
 * afterwards.
 */
#include "AnalyzerFileInfo.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "generator/media/TsInfoBlock.h"

namespace {

using namespace TsInfoLayout;

constexpr std::uint32_t kAtscAc3 = 41;
constexpr std::uint32_t kDvbAc3 = 36;
constexpr std::uint32_t kDvbAacType = 40;
constexpr std::uint32_t kMpeg2Audio = 4;
constexpr std::uint32_t kAvc = 27;
constexpr std::uint32_t kMpeg2Video = 2;
constexpr std::uint32_t kUserPrivate = 29;

// Reads beyond the block give 0 or an empty text, so a shortened block yields zero counts instead
// of an overrun. The block is not copied and must outlive the reader.
class BlockReader {
public:
    BlockReader(const std::uint8_t* block, std::size_t size) : m_block(block), m_size(size) {}

    std::uint8_t byte(std::size_t at) const { return at < m_size ? m_block[at] : 0; }
    std::uint16_t word(std::size_t at) const {
        // The low byte comes first: bytes 0x34 0x12 give 0x1234.
        return static_cast<std::uint16_t>(byte(at) | (byte(at + 1) << 8));
    }
    // A text of a field of `length` bytes, ending at its terminator or at the field's end.
    std::string text(std::size_t at, std::size_t length) const {
        // Without this check the unsigned difference m_size - at below would wrap for an offset
        // past the end.
        if (at >= m_size) return {};
        const char* start = reinterpret_cast<const char*>(m_block + at);
        return std::string(start, strnlen(start, std::min(length, m_size - at)));
    }

private:
    const std::uint8_t* m_block;
    std::size_t m_size;
};

bool mentions(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The number a text starts with; 0 when it starts with none.
double leadingNumber(const std::string& text) {
    // from_chars ignores the locale, so the decimal sign is a point, and it skips no leading
    // blanks: a text starting with a space gives 0.
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

std::int32_t toInt32(double value) {
    // The clamp comes first because converting a double outside the integer's range is undefined.
    return static_cast<std::int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

// "12.5 MBit/s" gives 12500000 and "384 kBit/s" 384000; a missing or zero number, or another unit,
// gives -1.
std::int32_t dataRateOf(const std::string& rateText) {
    const double number = leadingNumber(rateText);
    if (number == 0) return -1;
    if (mentions(rateText, "MBit/s")) return toInt32(number * 1000000);
    if (mentions(rateText, "kBit/s")) return toInt32(number * 1000);
    return -1;
}

std::int32_t frequencyOf(const std::string& kindText) {
    if (!mentions(kindText, "Hz")) return -1;
    const double number = leadingNumber(kindText);
    return number == 0 ? -1 : toInt32(number);
}

}  // namespace

// Audio is tested before video, so a kind text naming both counts as audio. The standard matters
// for AC-3 alone (41 for ATSC, otherwise 36), and the codec text for video alone.
std::uint32_t StreamTypeOfTexts(const std::string& kindText, const std::string& codecText, bool atsc) {
    if (mentions(kindText, "Audio") || mentions(kindText, "audio")) {
        if (mentions(kindText, "AC-3")) return atsc ? kAtscAc3 : kDvbAc3;
        if (mentions(kindText, "AAC")) return kDvbAacType;
        return kMpeg2Audio;
    }
    if (mentions(kindText, "Video") || mentions(kindText, "video")) {
        return mentions(codecText, "264") ? kAvc : kMpeg2Video;
    }
    return kUserPrivate;
}

ServiceTree ServiceTreeOfDescription(const std::uint8_t* block, std::size_t size, bool& atsc) {
    ServiceTree tree;
    atsc = false;
    if (block == nullptr) return tree;
    const BlockReader reader(block, size);
    // The standard must be known before the loop, since the stream types depend on it.
    atsc = mentions(reader.text(kStandard, kStandardLength), "ATSC");
    const std::size_t serviceCount = std::min<std::size_t>(reader.byte(kServiceCount), kMaxServices);
    for (std::size_t i = 0; i < serviceCount; ++i) {
        const std::size_t streamCount = std::min<std::size_t>(reader.byte(service(kStreamCount, i)), kMaxStreams);
        // The service points at this array, which ends with the loop pass, so the description has
        // to be built within the same pass.
        TsLibStream libraryStreams[kMaxStreams] = {};
        TsLibService libraryService{};
        libraryService.serviceNumber = reader.word(service(kServiceNumber, i));
        libraryService.pmtPid = reader.word(service(kPmtPid, i));
        const std::string name = reader.text(serviceText(kServiceName, i), kServiceNameLength);
        // One byte less than the field is copied at most, so the zeroed last byte remains as
        // terminator.
        std::memcpy(libraryService.name, name.data(), std::min(name.size(), sizeof libraryService.name - 1));
        libraryService.streamCount = static_cast<std::uint32_t>(streamCount);
        libraryService.streams = libraryStreams;
        for (std::size_t j = 0; j < streamCount; ++j) {
            libraryStreams[j].pid = reader.word(service(kStreamPid, i) + 2 * j);
            libraryStreams[j].streamType =
                StreamTypeOfTexts(reader.text(streamText(kKindText, i, j), kStreamTextLength),
                                  reader.text(streamText(kCodecText, i, j), kStreamTextLength), atsc);
        }
        ServiceDescription description;
        description.BuildFrom(libraryService);
        // Built streams and block texts are matched by index, so the loop stays within both
        // counts.
        for (std::size_t j = 0; j < description.streams.size() && j < streamCount; ++j) {
            description.streams[j].dataRate =
                dataRateOf(reader.text(streamText(kRateText, i, j), kStreamTextLength));
            description.streams[j].frequency =
                frequencyOf(reader.text(streamText(kKindText, i, j), kStreamTextLength));
        }
        tree.services.push_back(std::move(description));
    }
    return tree;
}
