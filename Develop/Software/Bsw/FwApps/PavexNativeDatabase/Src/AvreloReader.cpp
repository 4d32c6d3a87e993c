/*
 * Owns one IAvrelo from construction to destruction and fills the caller's records through it. A
 * file has to be opened before its video or audio is read, and each call reports success as true.
 */
#include "AvreloReader.h"

#include <cstring>

#include "ReaderError.h"

namespace {

void resetVideo(AVRELO_VIDEO_INFO& video) {
    std::memset(&video, 0, sizeof video);
    // A rate of 25 / 1 keeps the denominator nonzero if the read fills nothing in.
    video.iRateNumerator = 25;
    video.iRateDenominator = 1;
    // Fields the rules do not read, at the values of a plain picture.
    video.iChromaFormat = 444;
    video.iBitsPerPixel = 8;
    video.iVariant = 1;
}

void resetAudio(AVRELO_AUDIO_INFO& audio) {
    std::memset(&audio, 0, sizeof audio);
    audio.iChannelAllocation = -1;
}

}  // namespace

AvreloReader::AvreloReader(const char* callerFile, int callerLine) {
    CreateIAvrelo(&m_pIAvrelo);
    if (m_pIAvrelo == nullptr) RaiseNoReader(ReaderCaller{callerFile, callerLine});
}

AvreloReader::~AvreloReader() {
    ReleaseIAvrelo(&m_pIAvrelo);
}

bool AvreloReader::Open(const std::string& name) {
    // Open signals success with 0, while the results of the two reads are passed on as they come.
    return m_pIAvrelo->Open(name.c_str()) == 0;
}

bool AvreloReader::ReadVideo(AVRELO_VIDEO_INFO& video) {
    resetVideo(video);
    return m_pIAvrelo->GetVideoInfo(&video);
}

bool AvreloReader::ReadAudio(AVRELO_AUDIO_INFO& audio, std::int32_t frameRateMilliHz) {
    resetAudio(audio);
    return m_pIAvrelo->GetAudioInfo(&audio, frameRateMilliHz);
}
