/*
 * Keeps the audio source, mode and format as one value, along with a mask of what changed. Update
 * gathers bits in the mask until SetChanged(false) or reset clears them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

// What the generator plays as audio. Update ORs one bit per field group into the change mask.
struct AvAudioRecord {
    static constexpr int kFileChanged = 1;
    static constexpr int kModeChanged = 2;
    static constexpr int kSamplingRateChanged = 4;
    static constexpr int kChannelsChanged = 8;
    static constexpr int kResolutionChanged = 16;
    static constexpr int kFrequencyChanged = 32;
    static constexpr int kFileAudioChanged = 64;
    // The sum of the seven bits above; a new bit has to be added here too, or SetChanged(true)
    // would miss it.
    static constexpr int kAllChanged = 127;
    static constexpr std::size_t kMaxFileName = 259;

    std::string fileName;
    std::uint64_t audioOffset = 0;
    std::uint64_t audioSize = 0;
    std::int32_t mode = 1;  // 0 off, 1 file, 2-3 sine everywhere, 4-11 sine on one channel
    std::int32_t samplingRate = -1;  // Hz
    std::int32_t channelCount = 0;
    std::int32_t multichannel = 0;
    std::int32_t resolution = 0;
    std::array<std::int32_t, 8> frequencies{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    std::int32_t fileAudioField = -1;
    std::int32_t spare = 1;
    std::int32_t changeMask = 0;

    void reset() { *this = AvAudioRecord{}; }
    void SetChanged(bool flag) { changeMask = flag ? kAllChanged : 0; }
    void SetFileName(const std::string& name) { fileName = name.substr(0, kMaxFileName); }
    int Update(const AvAudioRecord& other);
    void SetMode(int m);
    void UpdateChannelCount();
    void SetSamplingRateCode(int code);
    void SetSamplingRateHz(int hz);

    // The comparison includes changeMask, so records with equal content but different masks are
    // unequal; Update compares the content fields alone.
    bool operator==(const AvAudioRecord&) const = default;
};
