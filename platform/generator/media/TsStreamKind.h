#pragma once
// What an elementary stream carries, by its stream type and descriptors, and the texts that describe it.

#include <cstdint>
#include <span>
#include <string>

#include "generator/media/TsDescription.h"

enum class TsStreamKind { Video, Audio, Other };
enum class TsAudioCoding { None, Mpeg, Ac3, Eac3, AacAdts, AacLatm };

struct TsStreamClass {
    TsStreamKind kind = TsStreamKind::Other;
    TsAudioCoding audio = TsAudioCoding::None;
    std::string codec;  // "H.264/AVC", "MPEG-2 Video", "AC-3", ...
};

TsStreamClass ClassifyTsStream(const TsStream& stream);

// "Video"; "<rate> Hz Audio <coding>" ("48000 Hz Audio AC-3"), without the rate when it is unknown;
// "Data" for anything else.
std::string TsStreamKindText(const TsStreamClass& type, std::int32_t sampleRate);

// The sampling rate (Hz) of the first frame header found in the first bytes of an audio elementary
// stream; 0 when none is found.
std::int32_t TsAudioSampleRate(TsAudioCoding coding, std::span<const std::uint8_t> elementary);
