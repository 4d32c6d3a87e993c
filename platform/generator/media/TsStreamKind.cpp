/*
 * Sorts an elementary stream into video, audio or other data, and reads an audio stream's sampling
 * rate out of its bytes. Three steps fit together: ClassifyTsStream turns the stream type and
 * descriptors into a TsStreamClass, the coding in that class tells TsAudioSampleRate which sync
 * pattern to search for, and TsStreamKindText joins the class and the rate into one text. A rate
 * of 0 means unknown throughout. Nothing is kept between calls.
 */
#include "generator/media/TsStreamKind.h"

#include <array>
#include <charconv>

namespace {

// The four characters are packed with the first in the top byte, matching the be32 read that fills
// TsStream::registration: 0x41 is 'A' and 0x33 is '3'.
constexpr std::uint32_t kRegistrationAc3 = 0x41432D33;   // "AC-3"
constexpr std::uint32_t kRegistrationEac3 = 0x45414333;  // "EAC3"

TsStreamClass video(const char* codec) {
    return {TsStreamKind::Video, TsAudioCoding::None, codec};
}
TsStreamClass audio(TsAudioCoding coding, const char* codec) {
    return {TsStreamKind::Audio, coding, codec};
}

const char* codingName(TsAudioCoding coding) {
    switch (coding) {
    case TsAudioCoding::Mpeg: return "MPEG";
    case TsAudioCoding::Ac3: return "AC-3";
    case TsAudioCoding::Eac3: return "E-AC3";
    case TsAudioCoding::AacAdts:
    case TsAudioCoding::AacLatm: return "AAC";
    case TsAudioCoding::None: break;
    }
    return "";
}

// Returns 0 for a header that cannot be real, so that the search goes on. For FF FB 90 the version
// is 3, the bit-rate index 9 and the rate index 0, giving 44100; with F3 as second byte the
// version is 2 and the result 22050.
std::int32_t mpegAudioRate(const std::uint8_t* h) {
    // Sync of 11 bits, version, layer, then bit-rate and sampling-rate indexes.
    static constexpr std::array<std::int32_t, 3> kMpeg1 = {44100, 48000, 32000};
    const int version = (h[1] >> 3) & 0x03;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (h[1] >> 1) & 0x03;
    const int bitrate = h[2] >> 4;
    const int rate = (h[2] >> 2) & 0x03;
    // Reserved or forbidden field values. Eleven set bits turn up by chance in other data, so this
    // test weeds out many false syncs; it also keeps rate index 3 from reading past the table.
    if (version == 1 || layer == 0 || bitrate == 15 || rate == 3) return 0;
    const int divisor = version == 3 ? 1 : version == 2 ? 2 : 4;
    return kMpeg1[rate] / divisor;
}

std::int32_t adtsRate(const std::uint8_t* h) {
    static constexpr std::array<std::int32_t, 13> kRates = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                                            22050, 16000, 12000, 11025, 8000,  7350};
    // Four bits reach 15 but the table ends at 12, so 13 to 15 give 0. A third byte of 0x50 holds
    // index 4, which is 44100.
    const std::size_t index = (h[2] >> 2) & 0x0F;
    return index < kRates.size() ? kRates[index] : 0;
}

std::int32_t ac3Rate(const std::uint8_t* h) {
    // Sync word, CRC, then the two-bit sampling-rate code.
    static constexpr std::array<std::int32_t, 3> kRates = {48000, 44100, 32000};
    // E-AC3 comes through here too: its header has other fields after the sync word but keeps the
    // two-bit rate code at the top of the fifth byte. Code 3 has no entry and gives 0.
    const std::size_t code = h[4] >> 6;
    return code < kRates.size() ? kRates[code] : 0;
}

}  // namespace

TsStreamClass ClassifyTsStream(const TsStream& s) {
    switch (s.streamType) {
    case 0x01: return video("MPEG-1 Video");
    case 0x02: return video("MPEG-2 Video");
    case 0x10: return video("MPEG-4 Visual");
    case 0x1B: return video("H.264/AVC");
    case 0x24: return video("H.265/HEVC");
    case 0x03: return audio(TsAudioCoding::Mpeg, "MPEG-1 Audio");
    case 0x04: return audio(TsAudioCoding::Mpeg, "MPEG-2 Audio");
    case 0x0F: return audio(TsAudioCoding::AacAdts, "AAC");
    case 0x11: return audio(TsAudioCoding::AacLatm, "AAC (LATM)");
    case 0x81: return audio(TsAudioCoding::Ac3, "AC-3");
    case 0x87: return audio(TsAudioCoding::Eac3, "E-AC3");
    case 0x06:
        // Stream type 0x06 is private data, so the descriptors decide and the first match wins: a
        // stream with both an AC-3 and a teletext descriptor counts as audio.
        if (s.ac3Descriptor || s.registration == kRegistrationAc3) return audio(TsAudioCoding::Ac3, "AC-3");
        if (s.eac3Descriptor || s.registration == kRegistrationEac3) return audio(TsAudioCoding::Eac3, "E-AC3");
        if (s.aacDescriptor) return audio(TsAudioCoding::AacAdts, "AAC");
        if (s.teletextDescriptor) return {TsStreamKind::Other, TsAudioCoding::None, "Teletext"};
        if (s.subtitlingDescriptor) return {TsStreamKind::Other, TsAudioCoding::None, "DVB Subtitles"};
        return {TsStreamKind::Other, TsAudioCoding::None, "Private Data"};
    default: break;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string codec = "Stream Type 0x";
    codec += kHex[s.streamType >> 4];
    codec += kHex[s.streamType & 0x0F];
    return {TsStreamKind::Other, TsAudioCoding::None, codec};
}

std::string TsStreamKindText(const TsStreamClass& type, std::int32_t sampleRate) {
    if (type.kind == TsStreamKind::Video) return "Video";
    if (type.kind != TsStreamKind::Audio) return "Data";
    std::string text;
    if (sampleRate > 0) {
        char digits[16];
        // to_chars writes no terminator, so the text is taken up to result.ptr. A 32-bit number
        // needs at most 11 characters.
        const auto result = std::to_chars(digits, digits + sizeof digits, sampleRate);
        text.assign(digits, result.ptr);
        text += " Hz ";
    }
    return text + "Audio " + codingName(type.audio);
}

std::int32_t TsAudioSampleRate(TsAudioCoding coding, std::span<const std::uint8_t> es) {
    // The helpers read as far as h[4], so five bytes must remain at each position; a shorter span
    // gives 0 without a read.
    for (std::size_t i = 0; i + 5 <= es.size(); ++i) {
        const std::uint8_t* h = es.data() + i;
        switch (coding) {
        case TsAudioCoding::Mpeg:
            if (h[0] == 0xFF && (h[1] & 0xE0) == 0xE0) {
                if (const std::int32_t rate = mpegAudioRate(h)) return rate;
            }
            break;
        case TsAudioCoding::AacAdts:
            // The mask covers the last four sync bits and the two layer bits, which are zero in
            // ADTS. An MPEG audio header, whose layer is not zero, therefore does not match.
            if (h[0] == 0xFF && (h[1] & 0xF6) == 0xF0) {
                if (const std::int32_t rate = adtsRate(h)) return rate;
            }
            break;
        case TsAudioCoding::Ac3:
        case TsAudioCoding::Eac3:
            if (h[0] == 0x0B && h[1] == 0x77) {
                if (const std::int32_t rate = ac3Rate(h)) return rate;
            }
            break;
        case TsAudioCoding::AacLatm:
        case TsAudioCoding::None: return 0;
        }
    }
    return 0;
}
