/*
 * Builds the text lines and the sampling-rate value that describe the selected AV file. A changed
 * frame rate starts the work, because the duration depends on the selected rate rather than on the
 * file's own. Video and audio are read through one reader, and the same rate goes into the audio
 * read. Whatever cannot be read keeps its placeholder, and all three results are written at the
 * end in every case.
 */
#include "DepNativeVideoAudioInfo.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "AvFileFormat.h"
#include "AvreloReader.h"
#include "MediaNames.h"
#include "RuleParameters.h"

namespace {

enum Reference : long {
    kTimingVideoFrameRate = 0,
    kAbsoluteFileName,
    kSourceOriginalLoopTimeVideo,
    kAudioInfo,
    kTimingAudioSamplingRateInfo,
    kReferenceCount
};

const char* const kReferenceNames[] = {
    "TimingVideoFrameRate", "AbsoluteFileName", "SourceOriginalLoopTimeVideo", "AudioInfo",
    "TimingAudioSamplingRateInfo", "",
};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

const char* const kNoInfo = "--- / ---";

std::string structure3D(std::int32_t structure) {
    switch (structure) {
    case 0: return " ";
    case 1: return "3D: Frame packing / ";
    case 2: return "3D: Top-and-Bottom FC / ";
    case 3: return "3D: Side-by-Side FC / ";
    default: return "3D: Format Unknown / ";
    }
}

// The duration is frames * 1000000 / milliHz, cut to whole milliseconds: 250 frames at 25000 give
// 10000 ms, and 100 frames at 29970 give 3336 ms.
std::string videoInfo(const AVRELO_VIDEO_INFO& video, std::int32_t milliHz) {
    const std::int64_t frames = video.iFrameCount;
    std::string text = structure3D(video.i3DStructure) + std::to_string(frames);
    text += frames == 1 ? " frame / " : " frames / ";
    // 64 bits: a 32-bit product overflows from 2,148 frames on.
    text += milliHz > 0 ? std::to_string(frames * 1000000 / milliHz) + " ms" : "---";
    return text;
}

// A rate of 1 kHz or more shows its kHz with up to three decimals, trailing zeros cut: 44.1, 48, 44.01.
std::string samplingRate(std::int32_t hz) {
    if (hz <= 0) return "0 Hz / ";
    if (hz < 1000) return std::to_string(hz) + " Hz / ";
    std::string text = std::to_string(hz / 1000);
    // Adding 1000 keeps leading zeros: for 44010 the remainder 10 becomes 1010, then "010", and
    // finally "01" once the trailing zero is cut.
    std::string fraction = std::to_string(hz % 1000 + 1000).substr(1);  // three digits
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text + " kHz / ";
}

std::string lowerHex(std::int32_t value) {
    char digits[16];
    // The cast to unsigned prints negative values as their bit pattern without a minus sign: -1
    // becomes ffffffff.
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(value), 16);
    return std::string(digits, result.ptr);
}

// Some rates are accepted in kHz as well as in Hz. The match is exact, so any other rate, such as
// 44010, gives 0.
long samplingRateInfo(std::int32_t hz) {
    switch (hz) {
    case 32:
    case 32000: return 1;
    case 44100: return 2;
    case 48:
    case 48000: return 3;
    case 88200: return 4;
    case 96:
    case 96000: return 5;
    case 176400: return 6;
    case 192:
    case 192000: return 7;
    default: return 0;
    }
}

}  // namespace

void DepNativeVideoAudioInfo::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepNativeVideoAudioInfo::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    // A changed file name alone does not start the calculation; the name is only read here.
    if (!Changed(kTimingVideoFrameRate, kAnyChange)) return;

    std::string video = kNoInfo;
    std::string audio = kNoInfo;
    long rateInfo = 0;
    {
        // The inner block releases the reader before the results are written.
        AvreloReader reader;
        AVRELO_VIDEO_INFO videoRecord;
        if (reader.Open(ForwardSlashes(par.TextVal(kAbsoluteFileName))) && reader.ReadVideo(videoRecord)) {
            const std::int32_t milliHz = FrameRateMilliHz(par.EnumVal(kTimingVideoFrameRate));
            // Without frames the video text stays at the placeholder, but the audio is still read.
            if (videoRecord.iFrameCount > 0) video = videoInfo(videoRecord, milliHz);
            AVRELO_AUDIO_INFO audioRecord;
            // A successful read with a size of 0 counts as no audio, so text and rate value keep
            // their defaults.
            if (reader.ReadAudio(audioRecord, milliHz) && audioRecord.u64Size != 0) {
                audio = "Sampling Rate: " + samplingRate(audioRecord.iSamplingRate) + " CH: " +
                        std::to_string(audioRecord.iChannelCount) + " / CA: 0x" +
                        lowerHex(audioRecord.iChannelAllocation);
                rateInfo = samplingRateInfo(audioRecord.iSamplingRate);
            }
        }
    }
    // Written after failures too, so the details of an earlier file do not remain on display.
    par.SetEnum(kTimingAudioSamplingRateInfo, rateInfo);
    par.SetText(kSourceOriginalLoopTimeVideo, video);
    par.SetText(kAudioInfo, audio);
}
