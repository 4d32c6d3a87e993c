#include "PlayerStreamInfo.h"

#include <cstdio>

#include "FormatTexts.h"

namespace {

constexpr std::int32_t kUnknown = -1;
constexpr char kNone[] = "---";

const char* AspectText(std::int32_t code) {
    switch (code) {
    case 1: return "16:9";
    case 2: return "4:3";
    case 3: return "22.1:1";
    case 4: return "SQUARE";
    default: return kNone;
    }
}

const char* AudioCodingText(std::int32_t coding) {
    switch (coding) {
    case 1: return "MPEG L1";
    case 2: return "MPEG L2";
    case 3: return "MPEG L3";
    default: return kNone;
    }
}

std::string SamplingRateText(std::int32_t hz) {
    if (hz == kUnknown) return kNone;
    char text[32];
    std::snprintf(text, sizeof text, "%d Hz", hz);
    return text;
}

std::string PictureSizeText(const DecoderVideoBlock& video) {
    if (video.width == kUnknown || video.height == kUnknown) return kNone;
    char text[48];
    std::snprintf(text, sizeof text, "%d x %d", video.width, video.height);
    return text;
}

}  // namespace

std::string PlayerDataRateText(std::int32_t bitsPerSecond) {
    if (bitsPerSecond == kUnknown) return kNone;
    char text[48];
    std::snprintf(text, sizeof text, "%d.%3.3d Mb/s", bitsPerSecond / 1000000, (bitsPerSecond / 1000) % 1000);
    return text;
}

std::string PlayerFrameRateText(std::int32_t milliHz) {
    if (milliHz == kUnknown) return kNone;
    return HertzText(milliHz) + " Hz";
}

std::string PlayerVideoFormatText(const DecoderVideoBlock& output) {
    return VideoFormatText(output.width, output.height, output.scan == 2, output.frameRate);
}

PlayerStreamInfoTexts MakePlayerStreamInfoTexts(const DecoderInformation* pInfo) {
    DecoderInformation unknown;
    unknown.reset();
    const DecoderInformation& info = pInfo != nullptr ? *pInfo : unknown;
    return {{
        {"AVPlayer:Service:VideoCoding", kNone},
        {"AVPlayer:Service:VideoESDataRate", PlayerDataRateText(info.video.dataRate)},
        {"AVPlayer:Service:VideoFrameRate", PlayerFrameRateText(info.video.frameRate)},
        {"AVPlayer:Service:VideoPictureSize", PictureSizeText(info.video)},
        {"AVPlayer:Service:VideoPictureFormat", AspectText(info.video.aspectCode)},
        {"AVPlayer:VideoFormat", PlayerVideoFormatText(info.output)},
        {"AVPlayer:Service:AudioCoding", AudioCodingText(info.audio.coding)},
        {"AVPlayer:Service:AudioESDataRate", PlayerDataRateText(info.audio.dataRate)},
        {"AVPlayer:Service:AudioSamplingRate", SamplingRateText(info.audio.samplingRate)},
    }};
}
