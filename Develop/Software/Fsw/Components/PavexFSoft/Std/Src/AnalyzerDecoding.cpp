/*
 * Converts decoder settings into start and stop records, turns progress numbers into a status, and
 * makes up progress and raw state for the simulated decoder. NextDecoderStatus works as a chain:
 * it expects its last result back as `previous`, because the old state decides between states 2
 * and 3. SimulatedProgress draws on a counter shared by the whole process, while the simulated raw
 * state follows from the file name, the settings, the timing and a random generator held in each
 * object.
 */
#include "AnalyzerDecoding.h"

#include <algorithm>
#include <mutex>

namespace {

constexpr std::uint16_t kNoPid = 0xFFFF;
constexpr std::uint32_t kDvbAac = 40;
constexpr std::int32_t kSimulatedTotal = 3000000;
constexpr std::int32_t kSimulatedStep = 600000;

// Words of the raw decoder state.
enum RawWord {
    // The output block repeats the layout of the video block from word 12 on, so kOutputValid +
    // kVideoHeight is word 13. Video takes words 0 to 7, audio 8 to 11 and output 12 to 19; a new
    // word must not break into the next block.
    kVideoValid = 0,
    kVideoHeight = 1,
    kVideoWidth = 2,
    kVideoAspect = 3,
    kVideoScan = 4,
    kVideoRate = 5,
    kVideoFrameRate = 6,
    kAudioValid = 8,
    kAudioRate = 9,
    kAudioSampling = 10,
    kAudioCoding = 11,
    kOutputValid = 12,
    kVideoWords = 8,
};
constexpr std::int32_t kProgressive = 1;
constexpr std::int32_t kInterlaced = 2;

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The first marker found in table order decides, and case counts: a name holding "29Hz" gives
// 29970, a name without a known marker 25000.
std::int32_t frameRateOf(const std::string& name) {
    static const struct {
        const char* marker;
        std::int32_t milliHertz;
    } kRates[] = {{"23Hz", 23000}, {"24Hz", 24000}, {"25Hz", 25000}, {"29Hz", 29970},
                  {"30Hz", 30000}, {"50Hz", 50000}, {"59Hz", 59000}, {"60Hz", 60000}};
    for (const auto& rate : kRates) {
        if (contains(name, rate.marker)) return rate.milliHertz;
    }
    return 25000;
}

}  // namespace

// Resolutions 0 to 3 become modes 1 to 4; a value outside, such as -1 or 4, falls back to mode 1.
std::int32_t LibraryTimingMode(std::int32_t resolution) {
    return resolution >= 0 && resolution <= 3 ? resolution + 1 : 1;
}

XpDecoderStartRecord BuildStartRecord(const DecoderSettings& settings, std::int32_t resolution) {
    XpDecoderStartRecord record{};
    record.videoPid = settings.videoPid;
    record.audioPid = settings.audioPid;
    record.pmtPid = settings.pmtPid;
    record.videoStreamType = settings.videoStreamType;
    record.audioStreamType = settings.audioStreamType;
    record.packetLengthWord = settings.packetLengthWord;
    record.timingMode = static_cast<std::uint32_t>(LibraryTimingMode(resolution));
    // The decoder cannot play DVB AAC: the service starts without its audio.
    if (settings.audioStreamType == kDvbAac) {
        record.audioPid = kNoPid;
        record.audioStreamType = 0;
    }
    return record;
}

XpDecoderStartRecord StopRecord() {
    XpDecoderStartRecord record{};
    record.videoPid = kNoPid;
    record.audioPid = kNoPid;
    record.pmtPid = kNoPid;
    record.timingMode = 1;
    return record;
}

DecoderStatus NextDecoderStatus(const DecoderStatus& previous, const DecoderProgress& progress) {
    // Starting from the previous status keeps its percent when the first branch below sets state 3
    // without computing a new one.
    DecoderStatus next = previous;
    next.first = progress.first;
    next.second = progress.second;
    next.total = progress.total;
    next.current = progress.current;
    if (progress.total == 0 || progress.first == progress.second) {
        next.state = 3;
    } else if (progress.current != progress.total) {
        next.state = 1;
        // The product is formed in 64 bits because 32 bits would overflow once current passes
        // 21474836. 600000 of 3000000 gives 20; a count below 1 gives 0, which also keeps a
        // negative total out of the division.
        next.percent = progress.current < 1 || progress.total < 1
                           ? 0
                           : static_cast<std::int32_t>(std::int64_t{progress.current} * 100 / progress.total);
    } else {
        // State 2 lasts for one report: the first complete one after state 1 gives 2, the next
        // complete one gives 3.
        next.state = previous.state == 2 || previous.state == 3 ? 3 : 2;
        next.percent = 100;
    }
    return next;
}

// Successive calls report a current of 0, 600001, 1200001, 1800001, 2400001 and 3000000, which
// NextDecoderStatus turns into 0, 20, 40, 60, 80 and 100 percent. Later calls return equal first
// and second numbers, which it turns into state 3.
DecoderProgress SimulatedProgress() {
    static std::mutex lock;
    static std::int32_t counter = 0;
    std::lock_guard guard(lock);
    if (counter >= kSimulatedTotal) return {100, 100, kSimulatedTotal, kSimulatedTotal};
    if (counter == 0) {
        // The value 1 records that the report of 0 has been given, so the next call moves on.
        counter = 1;
        return {100, 0, kSimulatedTotal, 0};
    }
    counter = std::min(counter + kSimulatedStep, kSimulatedTotal);
    return {100, 0, kSimulatedTotal, counter};
}

RawDecoderState CSimulatedDecoderState::Make(const std::string& name, const DecoderSettings& settings,
                                             const TimingMode& timing) {
    RawDecoderState raw{};
    if (settings.videoPid < kNoPid) {
        raw[kVideoValid] = 1;
        std::int32_t height = 576;
        std::int32_t width = 720;
        std::int32_t scan = kInterlaced;
        if (contains(name, "H264")) {
            height = 1080;
            width = 1920;
            scan = contains(name, "1080p") ? kProgressive : kInterlaced;
        } else if (contains(name, "704_480")) {
            height = 480;
            width = 704;
        } else if (contains(name, "720_480")) {
            height = 480;
        }
        raw[kVideoHeight] = height;
        raw[kVideoWidth] = width;
        raw[kVideoAspect] = 1;
        raw[kVideoScan] = scan;
        // Both bounds are included. The seed is fixed, so a new object given the same calls
        // repeats the same values.
        raw[kVideoRate] = std::uniform_int_distribution<std::int32_t>(4990, 5009)(m_random);
        raw[kVideoFrameRate] = frameRateOf(name);
    }
    // The output starts as a copy of the source picture, so this must come before the overrides
    // below. Without a video PID the output's valid word stays 0, even when a resolution fills in
    // its size.
    for (int i = 0; i < kVideoWords; ++i) raw[kOutputValid + i] = raw[kVideoValid + i];
    switch (timing.resolution) {
    case 1:
        raw[kOutputValid + kVideoHeight] = 1080;
        raw[kOutputValid + kVideoWidth] = 1920;
        raw[kOutputValid + kVideoScan] = kInterlaced;
        break;
    case 2:
        raw[kOutputValid + kVideoHeight] = 720;
        raw[kOutputValid + kVideoWidth] = 1280;
        raw[kOutputValid + kVideoScan] = kProgressive;
        break;
    case 3:
        raw[kOutputValid + kVideoHeight] = 576;
        raw[kOutputValid + kVideoWidth] = 720;
        raw[kOutputValid + kVideoScan] = kInterlaced;
        break;
    default:
        break;
    }
    if (timing.aspectRatio == 1) raw[kOutputValid + kVideoAspect] = 2;
    if (timing.aspectRatio == 2) raw[kOutputValid + kVideoAspect] = 1;
    if (settings.audioPid < kNoPid) {
        raw[kAudioValid] = 1;
        raw[kAudioRate] = std::uniform_int_distribution<std::int32_t>(390, 409)(m_random);
        raw[kAudioSampling] = 44100;
        raw[kAudioCoding] = 3;
    }
    return raw;
}
