/*
 * Plays a sound file through ALSA when that is built in, and keeps a log of each request with its
 * result. A request is read whole into memory, parsed as uncompressed PCM and handed to the single
 * player, which ends the current sound before it starts the next. Waited sounds play on the
 * caller's thread, looping and asynchronous ones on a worker that polls an atomic stop flag. The
 * log has its own mutex, separate from the player's.
 */
#include "win32/PlaySound.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

#ifdef LUMETRA_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "win32/Module.h"

namespace {

// Allocated once and not freed, so it outlives the destructors of static objects that may still
// use it at exit.
std::mutex& callsMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::vector<win32::PlaySoundCall>& calls() {
    static auto* list = new std::vector<win32::PlaySoundCall>;
    return *list;
}

// Each byte is widened before its shift, since a top byte of 0x80 or more would not fit a signed
// int. The bytes 44 AC 00 00 give 0xAC44, or 44100.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

unsigned le16(const unsigned char* p) { return static_cast<unsigned>(p[0]) | static_cast<unsigned>(p[1]) << 8; }

// Larger files are not system sounds.
constexpr std::streamsize kMaxWaveBytes = 64 * 1024 * 1024;

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A failed seek or tell yields -1, so this test refuses it along with empty files.
    if (size <= 0 || size > kMaxWaveBytes) return false;
    in.seekg(0);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    return static_cast<bool>(in);
}

// Expects a format that parseWave accepted, which keeps frameBytes above zero. Without ALSA it
// returns at once.
void play(const win32::WaveSound& sound, bool loop, const std::atomic<bool>& stop) {
#ifdef LUMETRA_HAVE_ALSA
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
    const snd_pcm_format_t format = sound.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, sound.channels, sound.sampleRate, 1,
                           200000) == 0) {
        // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a frame; the division below drops an incomplete
        // last frame.
        const std::size_t frameBytes = sound.channels * sound.bitsPerSample / 8;
        const std::size_t frames = sound.samples.size() / frameBytes;
        bool failed = false;
        do {
            std::size_t done = 0;
            while (done < frames && !stop) {
                // Short chunks let the stop flag be seen between writes: 4096 frames at 44100 Hz
                // last about 93 ms.
                const snd_pcm_uframes_t chunk = std::min<std::size_t>(frames - done, 4096);
                const snd_pcm_sframes_t written = snd_pcm_writei(pcm, sound.samples.data() + done * frameBytes, chunk);
                if (written < 0) {
                    if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) {
                        failed = true;
                        break;
                    }
                    // After a recovered underrun the same chunk is tried again, as done has not
                    // moved.
                    continue;
                }
                done += static_cast<std::size_t>(written);
            }
            // A file too short to hold one frame would otherwise spin without writing anything.
        } while (loop && !stop && !failed && frames > 0);
        // Dropping discards what is still buffered, so a stop is prompt; draining lets the end of
        // the sound be heard.
        if (stop) snd_pcm_drop(pcm);
        else snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
#else
    (void)sound;
    (void)loop;
    (void)stop;
#endif
}

// The one sound that plays; starting another stops it first.
class Player {
public:
    ~Player() { stop(); }

    void start(std::shared_ptr<win32::WaveSound> sound, const std::string& name, bool loop, bool wait) {
        std::lock_guard lock(m_mutex);
        // Must come first: it joins the old worker, since assigning to a joinable thread would
        // terminate the program. Only after that join may m_stop be cleared, or the old worker
        // could miss it.
        stopLocked();
        m_stop = false;
        if (loop) m_looping = name;
        if (wait && !loop) {
            play(*sound, false, m_stop);
            return;
        }
        // The worker's copy of the shared pointer keeps the samples alive after the caller has
        // returned.
        m_worker = std::thread([this, sound, loop] { play(*sound, loop, m_stop); });
    }
    void stop() {
        std::lock_guard lock(m_mutex);
        stopLocked();
    }
    std::string looping() {
        std::lock_guard lock(m_mutex);
        return m_looping;
    }

private:
    void stopLocked() {
        // Set before the join, because a looping worker ends only on this flag or on a playback
        // error.
        m_stop = true;
        if (m_worker.joinable()) m_worker.join();
        m_looping.clear();
    }

    std::mutex m_mutex;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::string m_looping;
};

Player& player() {
    static Player instance;
    return instance;
}

BOOL startSound(LPCSTR sound, DWORD flags) {
    if (sound == nullptr || *sound == '\0') {
        player().stop();
        return TRUE;
    }
    if ((flags & SND_FILENAME) == 0) return FALSE;
    std::vector<unsigned char> bytes;
    auto wave = std::make_shared<win32::WaveSound>();
    // A file that fails to load leaves the current sound playing, since the player has not been
    // touched yet.
    if (!readFile(nativePath(sound), bytes) || !win32::parseWave(bytes, *wave)) return FALSE;
    player().start(std::move(wave), sound, (flags & SND_LOOP) != 0, (flags & SND_ASYNC) == 0);
    return TRUE;
}

}  // namespace

// The call is logged after startSound returns, so a waited sound appears once it has ended, and
// the log is not locked meanwhile. A null name is logged as an empty string.
BOOL PlaySound(LPCSTR sound, HMODULE, DWORD flags) {
    const BOOL result = startSound(sound, flags);
    std::lock_guard lock(callsMutex());
    calls().push_back({sound != nullptr ? sound : "", flags, result});
    return result;
}

namespace win32 {

std::vector<PlaySoundCall> playSoundCalls() {
    std::lock_guard lock(callsMutex());
    return calls();
}

void clearPlaySoundCalls() {
    std::lock_guard lock(callsMutex());
    calls().clear();
}

std::string loopingSound() { return player().looping(); }

// Walks the RIFF chunks and stops at the first data chunk, which must follow a format chunk. On
// failure the sound may already hold format fields.
bool parseWave(const std::vector<unsigned char>& bytes, WaveSound& sound) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t size = le32(chunk + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, so a huge size cannot wrap the sum; the loop condition keeps
        // body within the buffer.
        if (size > bytes.size() - body) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return false;
            const unsigned char* f = bytes.data() + body;
            constexpr unsigned kPcm = 1;
            sound.channels = le16(f + 2);
            sound.sampleRate = le32(f + 4);
            sound.bitsPerSample = le16(f + 14);
            if (le16(f) != kPcm || sound.channels < 1 || sound.channels > 2 || sound.sampleRate == 0 ||
                sound.sampleRate > 192000 || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16))
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return false;
            sound.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(body + size));
            return !sound.samples.empty();
        }
        // A chunk of 5 bytes with its body at 20 puts the next header at 26.
        at = body + size + (size & 1);   // chunks are padded to an even size
    }
    return false;
}

}  // namespace win32
