#pragma once
// PlaySound for WAV files: SND_FILENAME with SND_ASYNC plays the file on a worker thread through ALSA's
// default device and returns at once; without SND_ASYNC it returns when the sound has ended. SND_LOOP
// repeats the file until it is stopped, and always returns at once. A new sound stops the one playing, and
// so does a call without a name. No name, a file that cannot be read as PCM WAV, or no sound device plays
// nothing. Every call is written down for tests.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

constexpr DWORD SND_SYNC = 0x0000;
constexpr DWORD SND_ASYNC = 0x0001;
constexpr DWORD SND_NODEFAULT = 0x0002;
constexpr DWORD SND_LOOP = 0x0008;
constexpr DWORD SND_NOSTOP = 0x0010;
constexpr DWORD SND_PURGE = 0x0040;
constexpr DWORD SND_FILENAME = 0x00020000;

// TRUE when the sound was started (or, for no name, the playing one stopped); FALSE when the name does not
// name a readable PCM WAV file or the flags do not name a file.
BOOL PlaySound(LPCSTR sound, HMODULE module, DWORD flags);

namespace win32 {

struct PlaySoundCall {
    std::string sound;   // empty for a null name
    DWORD flags = 0;
    BOOL result = FALSE;
};

// The calls since the start or the last clear, in order.
std::vector<PlaySoundCall> playSoundCalls();
void clearPlaySoundCalls();
// The file of the looping sound started last and not stopped since; empty when none loops. A looping sound
// counts until it is stopped, also on a machine without a sound device.
std::string loopingSound();

// The sample data of a PCM WAV file: 8- or 16-bit, one or two channels.
struct WaveSound {
    unsigned channels = 0;
    unsigned sampleRate = 0;
    unsigned bitsPerSample = 0;
    std::vector<unsigned char> samples;
};
// False when the bytes are not such a file; chunk sizes are checked against the bytes there are.
bool parseWave(const std::vector<unsigned char>& bytes, WaveSound& sound);

}  // namespace win32
