/*
 * Produces one second of interleaved 32-bit sine samples for the audio output. Configure turns the
 * mode into a channel count and one frequency per channel, where 0 means silence; GetData then
 * allocates the buffer and has FillFrame compute it frame by frame. Frequencies are whole numbers
 * of hertz, so the second holds whole periods and can be repeated without a jump.
 */
#include "CAudioSinusgenerator.h"

#include <cmath>
#include <cstring>
#include <new>

#include "generator/BtError.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A resolution outside 1..32 would make a negative or oversized shift; such words go out unshifted.
int ShiftOf(std::int32_t iResolution) {
    if (iResolution < 1 || iResolution > 32) return 0;
    // Moves the sample to the top of the 32-bit word: 16 bits shift by 16, 24 by 8 and 32 by 0.
    return (32 - iResolution) % 32;
}

// Fixes the byte order whatever the host uses: 0x01020304 is stored as 04 03 02 01.
void StoreLittleEndian(std::int32_t* pWord, std::uint32_t uValue) {
    std::uint8_t bytes[4] = {static_cast<std::uint8_t>(uValue), static_cast<std::uint8_t>(uValue >> 8),
                             static_cast<std::uint8_t>(uValue >> 16), static_cast<std::uint8_t>(uValue >> 24)};
    std::memcpy(pWord, bytes, sizeof bytes);
}

}  // namespace

void CAudioSinusgenerator::Configure(const AvAudioRecord* pSettings) {
    if (pSettings == nullptr)
        ThrowError("pSettings == NULL", "CAudioSinusgenerator", __DATE__, __LINE__, false, "", E_POINTER);
    m_settings = *pSettings;
    m_frequencies.clear();
    m_iChannelCount = 0;
    const auto& ch = m_settings.frequencies;
    const int mode = m_settings.mode;
    if (mode == 2 || mode == 3) {
        m_iChannelCount = 8;
        for (auto f : ch) m_frequencies.push_back(static_cast<std::uint32_t>(f));
    } else if (mode == 4 || mode == 5) {
        m_iChannelCount = m_settings.multichannel > 0 ? 8 : 2;
        // Mode 4 sounds on index 0 and mode 5 on index 1; the other channels stay silent.
        const int sounding = mode - 4;
        m_frequencies.assign(m_iChannelCount, 0);
        m_frequencies[sounding] = static_cast<std::uint32_t>(ch[sounding]);
    } else if (mode >= 6 && mode <= 11) {
        m_iChannelCount = 8;
        // Mode 6 sounds on index 2 and mode 11 on index 7, the last of the eight.
        const int sounding = mode - 4;  // channel (mode - 3), counted from 1
        m_frequencies.assign(8, 0);
        m_frequencies[sounding] = static_cast<std::uint32_t>(ch[sounding]);
    }
    // Any other mode leaves no channels and so no frames, and GetData then returns no buffer.
    m_iFrameCount = (m_iChannelCount > 0 && m_settings.samplingRate > 0) ? m_settings.samplingRate : 0;
}

// At 48000 frames and 8 channels this is 48000 * 8 * 4 = 1536000 bytes.
std::uint32_t CAudioSinusgenerator::DataSize() const {
    return static_cast<std::uint32_t>(m_iFrameCount) * static_cast<std::uint32_t>(m_iChannelCount) * 4u;
}

double CAudioSinusgenerator::AmplitudeOf(std::int32_t iResolution) {
    switch (iResolution) {
        case 16: return 32767.0;
        case 20: return 524287.0;
        case 24: return 8388607.0;
        default: return 2147483647.0;
    }
}

// The caller owns the buffer and frees it with delete[]. Both outputs are cleared first, so an
// empty configuration or a failed allocation leaves null and 0.
void CAudioSinusgenerator::GetData(std::uint8_t** ppData, std::uint32_t* pDataSize) const {
    if (ppData == nullptr)
        ThrowError("ppData == NULL", "CAudioSinusgenerator", __DATE__, __LINE__, false, "", E_POINTER);
    if (pDataSize == nullptr)
        ThrowError("pDataSize == NULL", "CAudioSinusgenerator", __DATE__, __LINE__, false, "", E_POINTER);
    *ppData = nullptr;
    *pDataSize = 0;
    if (m_iFrameCount <= 0 || m_iChannelCount <= 0) return;
    const std::uint32_t size = DataSize();
    auto* pData = new (std::nothrow) std::uint8_t[size];
    if (pData == nullptr) return;
    const double amplitude = AmplitudeOf(m_settings.resolution);
    auto* pWords = reinterpret_cast<std::int32_t*>(pData);
    for (std::int32_t k = 0; k < m_iFrameCount; ++k)
        FillFrame(static_cast<std::uint32_t>(k), static_cast<double>(m_settings.samplingRate), amplitude,
                  m_settings.resolution, m_frequencies, pWords + static_cast<std::size_t>(k) * m_iChannelCount);
    *ppData = pData;
    *pDataSize = size;
}

// Writes one word per entry of frequencies, so pSamples needs room for that many. Example with 16
// bits, 1000 Hz at 48000: frame 12 is a quarter period, giving 32767 and the word 0x7FFF0000;
// frame 36 gives -32767 and 0x80010000.
void CAudioSinusgenerator::FillFrame(std::uint32_t k, double dSamplingRate, double dAmplitude,
                                     std::int32_t iResolution, const std::vector<std::uint32_t>& frequencies,
                                     std::int32_t* pSamples) {
    if (pSamples == nullptr)
        ThrowError("pSamples == NULL", "CAudioSinusgenerator", __DATE__, __LINE__, false, "", E_POINTER);
    const int shift = ShiftOf(iResolution);
    std::uint32_t lastFrequency = 0;
    std::uint32_t lastWord = 0;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const std::uint32_t f = frequencies[i];
        std::uint32_t word = 0;
        if (f != 0) {
            // The last sine is reused while the frequency stays the same, even across silent
            // channels: 1000, 0, 1000 computes it once. The initial 0 cannot match, because silent
            // channels do not get here.
            if (f != lastFrequency) {
                const double value = std::sin(static_cast<double>(f) / dSamplingRate * kTwoPi * static_cast<double>(k)) *
                                     dAmplitude;
                // Through 64 bits, so that the low 32 bits of a negative value are defined.
                const auto v = static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
                lastFrequency = f;
                lastWord = v << shift;
            }
            word = lastWord;
        }
        StoreLittleEndian(pSamples + i, word);
    }
}
