#pragma once
// A reader of AV files for one calculation: made on construction, given back on every way out. The
// records it fills are reset before each read, so a failed read leaves known values behind.

#include <string>

#include "generator/media/Avrelo.h"

class AvreloReader {
public:
    // Raises the platform error (E_POINTER, naming the caller's source line) when no reader can be made.
    explicit AvreloReader(const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE());
    ~AvreloReader();
    AvreloReader(const AvreloReader&) = delete;
    AvreloReader& operator=(const AvreloReader&) = delete;

    bool Open(const std::string& name);
    bool ReadVideo(AVRELO_VIDEO_INFO& video);
    bool ReadAudio(AVRELO_AUDIO_INFO& audio, std::int32_t frameRateMilliHz);

private:
    IAvrelo* m_pIAvrelo = nullptr;
};
