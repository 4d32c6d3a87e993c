#pragma once
// The AV generator's test tones: one second of sine samples for up to eight channels, as signed 32-bit
// little-endian words interleaved by frame, the value of an r-bit resolution in the word's top r bits.

#include <cstdint>
#include <vector>

#include "AvAudioRecord.h"

class CAudioSinusgenerator {
public:
    // Copies the settings and derives channel count, frequencies and frame count from the audio mode.
    // A null argument raises "pSettings == NULL".
    void Configure(const AvAudioRecord* pSettings);

    // Bytes GetData would produce, without generating them.
    std::uint32_t DataSize() const;

    // A new block of DataSize() bytes the caller frees with delete[]; null and 0 when there is nothing to
    // generate or the block cannot be allocated. Null arguments raise "ppData == NULL"/"pDataSize == NULL".
    void GetData(std::uint8_t** ppData, std::uint32_t* pDataSize) const;

    // One frame of words for the channels of `frequencies` (0 Hz: a silent channel).
    static void FillFrame(std::uint32_t k, double dSamplingRate, double dAmplitude, std::int32_t iResolution,
                          const std::vector<std::uint32_t>& frequencies, std::int32_t* pSamples);

    static double AmplitudeOf(std::int32_t iResolution);

    std::int32_t FrameCount() const { return m_iFrameCount; }
    std::int32_t ChannelCount() const { return m_iChannelCount; }
    const std::vector<std::uint32_t>& Frequencies() const { return m_frequencies; }

private:
    AvAudioRecord m_settings;
    std::int32_t m_iFrameCount = 0;
    std::int32_t m_iChannelCount = 0;
    std::vector<std::uint32_t> m_frequencies;
};
