#pragma once
// Avrelo, the reader of AV files (layout in README.md): it opens one file at a time and describes the
// file, its video frames and its audio. The AV generator and its file rules use it.
//
//   IAvrelo* pReader = nullptr;
//   CreateIAvrelo(&pReader);
//   if (pReader->Open("clips/bars.avf") == 0 && pReader->GetVideoInfo(&video)) { ... }
//   pReader->Close();
//   ReleaseIAvrelo(&pReader);

#include <cstdint>

inline constexpr int kAvreloTextLength = 256;

struct AVRELO_FILE_INFO {
    char szName[260];       // the name the file was opened with
    std::int32_t iVersion;  // 100 for the layout this reader knows
    char szTitle[kAvreloTextLength];
    char szCreator[kAvreloTextLength];
    char szDate[kAvreloTextLength];
    char szComment[kAvreloTextLength];
};

struct AVRELO_VIDEO_INFO {
    char szName[260];
    std::uint64_t u64VideoOffset;  // file offset of the first frame
    std::uint64_t u64FrameSize;    // bytes per frame
    std::int32_t iFrameCount;
    std::int32_t iWidth;
    std::int32_t iHeight;
    std::int32_t iBitsPerPixel;
    std::int32_t iColor;         // 0: the frames are RGB; otherwise component colour (YCbCr)
    std::int32_t iChromaFormat;  // 444, 422 or 420
    std::int32_t iInterlaced;    // 1: interlaced frames
    std::int32_t iVariant;       // 0: the standard-definition variant of the format
    std::int32_t i3DStructure;   // 0 none, 1 frame packing, 2 top-and-bottom, 3 side-by-side
    std::int32_t iRateNumerator;  // frames per second as a fraction
    std::int32_t iRateDenominator;
    std::int32_t iSingleRate;  // 1: the file plays only at its own rate
};

struct AVRELO_AUDIO_INFO {
    char szName[260];
    std::uint64_t u64Offset;  // file offset of the first sample
    std::uint64_t u64Size;    // bytes of whole sample frames that play during one video loop
    std::int32_t iSamplingRate;  // Hz
    std::int32_t iChannelCount;
    std::int32_t iMultichannel;        // 1: more than two channels
    std::int32_t iChannelAllocation;   // the channel allocation code of the audio info frame
};

// Entries in this order; Open's 0 means success, any other value is a PavexError number.
class IAvrelo {
public:
    // 303750 the name is refused or the file cannot be read; 303752 not an AV file, or its sizes and
    // offsets do not fit the file.
    virtual std::int32_t Open(const char* pszPath) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool GetFileInfo(AVRELO_FILE_INFO* pInfo) = 0;
    // False when no file is open or its version is not 100 (its layout is then unknown).
    virtual bool GetVideoInfo(AVRELO_VIDEO_INFO* pInfo) = 0;
    // iFrameRateMilliHz: the rate the video loop plays at; 0 or less reports all of the file's audio.
    virtual bool GetAudioInfo(AVRELO_AUDIO_INFO* pInfo, std::int32_t iFrameRateMilliHz) = 0;

protected:
    ~IAvrelo() = default;  // freed by ReleaseIAvrelo only
};

// Stores a new reader through ppReader (null when none could be made).
void CreateIAvrelo(IAvrelo** ppReader);
// Frees the reader (closing its file) and sets *ppReader to null.
void ReleaseIAvrelo(IAvrelo** ppReader);

// Tests stand in for the reader factory: while a pair is set, CreateIAvrelo and ReleaseIAvrelo hand over
// to it; nulls restore this library's reader.
using AvreloCreateFunction = void (*)(IAvrelo** ppReader);
using AvreloReleaseFunction = void (*)(IAvrelo** ppReader);
void SetAvreloFactory(AvreloCreateFunction pfnCreate, AvreloReleaseFunction pfnRelease);
