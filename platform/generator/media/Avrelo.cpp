/*
 * Opens an AV file, keeps its decoded header and hands it out as plain records. Open stores the
 * file, the header and the name; the Get methods copy from these without reading the file again,
 * and Close clears all three. File information is given for any version, video and audio only for
 * the known one. Creating and releasing a reader goes through two functions that a substitute pair
 * can take over.
 */
#include "generator/media/Avrelo.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <string>

#include "generator/PavexError.h"
#include "generator/media/AvFileHeader.h"
#include "generator/media/MediaFile.h"

namespace {

// Audio samples are stored as one 32-bit word per channel.
constexpr std::uint64_t kBytesPerSample = 4;

// Cuts the text to N - 1 characters and fills the rest with zeros, so the result is terminated and
// nothing old stays in the caller's record.
template <std::size_t N>
void copyText(char (&target)[N], const std::string& text) {
    const std::size_t length = std::min(text.size(), N - 1);
    std::memcpy(target, text.data(), length);
    std::memset(target + length, 0, N - length);
}

class CAvrelo final : public IAvrelo {
public:
    std::int32_t Open(const char* pszPath) override;
    void Close() override;
    bool IsOpen() const override { return m_file.IsOpen(); }
    bool GetFileInfo(AVRELO_FILE_INFO* pInfo) override;
    bool GetVideoInfo(AVRELO_VIDEO_INFO* pInfo) override;
    bool GetAudioInfo(AVRELO_AUDIO_INFO* pInfo, std::int32_t iFrameRateMilliHz) override;

private:
    bool HasKnownLayout() const { return m_file.IsOpen() && m_header.version == AvFileHeader::kVersion; }

    CMediaFile m_file;
    AvFileHeader m_header;
    std::string m_name;
};

std::int32_t CAvrelo::Open(const char* pszPath) {
    // Closing first means that a failed Open leaves the reader closed, not on the previous file.
    Close();
    if (pszPath == nullptr) return PavexError::ERR_FILE_WRITE_OR_OPEN;
    const std::string name(pszPath);
    // The records hand the name back in 260 characters; a longer one could not be told apart.
    if (name.size() >= sizeof AVRELO_FILE_INFO::szName) return PavexError::ERR_FILE_WRITE_OR_OPEN;
    if (!m_file.Open(name)) return PavexError::ERR_FILE_WRITE_OR_OPEN;
    // Another version is not an error here: the file stays open so that GetFileInfo can report its
    // version and texts.
    if (ReadAvFileHeader(m_file, m_header) == AvFileCheck::NotAvFile) {
        Close();
        return PavexError::ERR_NOT_AN_AV_FILE;
    }
    m_name = name;
    return PavexError::ERR_NONE;
}

void CAvrelo::Close() {
    m_file.Close();
    m_header = AvFileHeader{};
    m_name.clear();
}

bool CAvrelo::GetFileInfo(AVRELO_FILE_INFO* pInfo) {
    // An open file is enough, because the version and texts are filled for other versions too.
    if (pInfo == nullptr || !m_file.IsOpen()) return false;
    copyText(pInfo->szName, m_name);
    pInfo->iVersion = m_header.version;
    copyText(pInfo->szTitle, m_header.title);
    copyText(pInfo->szCreator, m_header.creator);
    copyText(pInfo->szDate, m_header.date);
    copyText(pInfo->szComment, m_header.comment);
    return true;
}

bool CAvrelo::GetVideoInfo(AVRELO_VIDEO_INFO* pInfo) {
    if (pInfo == nullptr || !HasKnownLayout()) return false;
    const AvFileHeader& h = m_header;
    copyText(pInfo->szName, m_name);
    pInfo->u64VideoOffset = h.videoOffset;
    pInfo->u64FrameSize = h.frameSize;
    // The header check keeps every count below 2^31.
    pInfo->iFrameCount = static_cast<std::int32_t>(h.frameCount);
    pInfo->iWidth = static_cast<std::int32_t>(h.width);
    pInfo->iHeight = static_cast<std::int32_t>(h.height);
    pInfo->iBitsPerPixel = static_cast<std::int32_t>(h.bitsPerPixel);
    pInfo->iColor = h.color;
    pInfo->iChromaFormat = h.chromaFormat;
    pInfo->iInterlaced = h.interlaced;
    pInfo->iVariant = h.variant;
    pInfo->i3DStructure = h.structure3D;
    pInfo->iRateNumerator = static_cast<std::int32_t>(h.rateNumerator);
    pInfo->iRateDenominator = static_cast<std::int32_t>(h.rateDenominator);
    pInfo->iSingleRate = h.singleRate;
    return true;
}

bool CAvrelo::GetAudioInfo(AVRELO_AUDIO_INFO* pInfo, std::int32_t iFrameRateMilliHz) {
    if (pInfo == nullptr || !HasKnownLayout()) return false;
    const AvFileHeader& h = m_header;
    copyText(pInfo->szName, m_name);
    pInfo->u64Offset = h.audioOffset;
    const std::uint64_t frameBytes = kBytesPerSample * h.channelCount;
    // The division drops an incomplete sample frame at the end: with two channels a frame has 8
    // bytes, so 1003 bytes count as 1000. No channels give 0 and avoid a division by zero.
    std::uint64_t size = frameBytes == 0 ? 0 : h.audioSize / frameBytes * frameBytes;
    if (frameBytes != 0 && iFrameRateMilliHz > 0 && h.samplingRate != 0) {
        // Samples that play during one loop of the frames, rounded up; 128 bits hold the product.
        const unsigned __int128 product = static_cast<unsigned __int128>(h.frameCount) * h.samplingRate * 1000U;
        // The factor 1000 matches the rate in thousandths of a hertz. At 48000 Hz, 50 frames at
        // 25000 give 96000 samples, or 768000 bytes for two channels; one frame at 29970 gives
        // 1601.6, rounded up to 1602.
        const unsigned __int128 samples = (product + static_cast<unsigned>(iFrameRateMilliHz) - 1) /
                                          static_cast<unsigned>(iFrameRateMilliHz);
        const unsigned __int128 loopBytes = samples * frameBytes;
        // The loop can only shorten the size, so the value fits 64 bits again. With no frames it
        // becomes 0.
        if (loopBytes < size) size = static_cast<std::uint64_t>(loopBytes);
    }
    pInfo->u64Size = size;
    pInfo->iSamplingRate = static_cast<std::int32_t>(h.samplingRate);
    pInfo->iChannelCount = static_cast<std::int32_t>(h.channelCount);
    pInfo->iMultichannel = h.multichannel;
    pInfo->iChannelAllocation = h.channelAllocation;
    return true;
}

}  // namespace

namespace {
std::atomic<AvreloCreateFunction> g_pfnCreate{nullptr};
std::atomic<AvreloReleaseFunction> g_pfnRelease{nullptr};
}  // namespace

// A reader must be released under the same setting it was created under, because the built-in
// release casts it to CAvrelo.
void SetAvreloFactory(AvreloCreateFunction pfnCreate, AvreloReleaseFunction pfnRelease) {
    g_pfnCreate = pfnCreate;
    g_pfnRelease = pfnRelease;
}

void CreateIAvrelo(IAvrelo** ppReader) {
    if (ppReader == nullptr) return;
    // The pointer is loaded once, so the test and the call use the same value even if another
    // thread changes it.
    if (const AvreloCreateFunction create = g_pfnCreate.load()) {
        create(ppReader);
        return;
    }
    *ppReader = new (std::nothrow) CAvrelo();
}

void ReleaseIAvrelo(IAvrelo** ppReader) {
    if (ppReader == nullptr || *ppReader == nullptr) return;
    if (const AvreloReleaseFunction release = g_pfnRelease.load()) {
        release(ppReader);
        return;
    }
    // The interface's destructor is protected and not virtual, so the reader has to be deleted as
    // the class that CreateIAvrelo made.
    delete static_cast<CAvrelo*>(*ppReader);
    *ppReader = nullptr;
}
