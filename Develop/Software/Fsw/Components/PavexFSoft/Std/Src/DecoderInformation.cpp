#include "DecoderInformation.h"

#include <algorithm>
#include <cstdint>

namespace {

// The library's kbit/s to bit/s, held inside int32 whatever the library reports.
std::int32_t bitsPerSecond(std::int32_t kbits) {
    const std::int64_t bits = static_cast<std::int64_t>(kbits) * 1000;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(bits, INT32_MIN, INT32_MAX));
}

DecoderVideoBlock videoFromRaw(const RawDecoderState& raw, std::size_t valid) {
    DecoderVideoBlock block;
    if (raw[valid] != 0) {
        block.height = raw[valid + 1];
        block.width = raw[valid + 2];
        block.aspectCode = raw[valid + 3];
        block.scan = raw[valid + 4];
        block.dataRate = bitsPerSecond(raw[valid + 5]);
        block.frameRate = raw[valid + 6];
        block.reserved = raw[valid + 7];
    }
    return block;
}

}  // namespace

void DecoderInformation::reset() {
    video.reset();
    audio.reset();
    output.reset();
}

void DecoderInformation::IncrementCount() {
    if (modificationCount < 0xFFFFFFFFu - 1) {
        ++modificationCount;
    }
}

void DecoderInformation::UpdateFromRaw(const RawDecoderState* raw) {
    if (raw == nullptr) {
        return;
    }
    const DecoderVideoBlock newVideo = videoFromRaw(*raw, 0);
    const DecoderVideoBlock newOutput = videoFromRaw(*raw, 12);
    DecoderAudioBlock newAudio;
    if ((*raw)[8] != 0) {
        newAudio.dataRate = (*raw)[11] == 0 ? -1 : bitsPerSecond((*raw)[9]);
        newAudio.samplingRate = (*raw)[10];
        newAudio.coding = (*raw)[11];
    }
    // A new coding at the same rates is a new stream description too.
    const bool changed = video.Differs(newVideo) || output.Differs(newOutput) || audio != newAudio;
    video = newVideo;
    output = newOutput;
    audio = newAudio;
    if (changed) {
        ++modificationCount;  // plain increment, unlike IncrementCount
    }
}
