/*
 * Checks PlaySound with small wave files built in memory and written to a temporary folder. The
 * results are read in three ways: the return value, the list of recorded calls and the name of the
 * sound now looping. That list and the current sound outlive a single test, so the fixture clears
 * the one before each test and stops the other after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "win32/PlaySound.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low byte first, as RIFF requires: 8000, which is 0x1F40, becomes 40 1F 00 00.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// A RIFF/WAVE file: "fmt " chunk (PCM format 1, channels, rate, byte rate, block align, bits), then "data".
Bytes wave(unsigned format, unsigned channels, unsigned rate, unsigned bits, std::size_t dataBytes) {
    Bytes b{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the "fmt " chunk and 8
    // for the data header make 36. With 800 data bytes the field says 836 and the file has 844.
    put32(b, static_cast<std::uint32_t>(36 + dataBytes));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    // For 44100 Hz, 2 channels and 16 bits this is 176400 bytes a second, and the block align
    // below is 4.
    put32(b, rate * channels * bits / 8);
    put16(b, channels * bits / 8);
    put16(b, bits);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, static_cast<std::uint32_t>(dataBytes));
    // 0x80 is the middle level, and so silence, in unsigned 8-bit samples.
    b.insert(b.end(), dataBytes, 0x80);
    return b;
}

class PlaySoundTest : public ::testing::Test {
protected:
    void SetUp() override { win32::clearPlaySoundCalls(); }
    // Runs before the members are destroyed, so the sound is stopped while its file still exists.
    // This call may be recorded too, which is one reason SetUp clears the list.
    void TearDown() override { PlaySound(nullptr, nullptr, 0); }
    std::string write(const char* name, const Bytes& bytes) {
        const std::string path = (m_folder / name).string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Must stay above m_folder, which is initialised from it.
    testing_support::TempFolder m_temp{"playsound"};
    const std::filesystem::path m_folder = m_temp.path();
};

}  // namespace

TEST_F(PlaySoundTest, StartsAWaveFileAndWritesEveryCallDown) {
    const std::string ok = write("ok.wav", wave(1, 1, 8000, 8, 800));
    constexpr DWORD kFlags = SND_FILENAME | SND_ASYNC;
    // Whether or not this machine has a sound device: the call returns at once and nothing is left running
    // that the next call or the end of the test would trip over.
    EXPECT_TRUE(PlaySound(ok.c_str(), nullptr, kFlags));
    EXPECT_TRUE(PlaySound(ok.c_str(), nullptr, kFlags)) << "a new sound stops the one playing";
    EXPECT_FALSE(PlaySound((m_folder / "missing.wav").c_str(), nullptr, kFlags));
    EXPECT_TRUE(PlaySound(nullptr, nullptr, kFlags)) << "no name stops the sound";

    const std::vector<win32::PlaySoundCall> calls = win32::playSoundCalls();
    // Failed calls and the one without a name count too. Stopping here on a wrong size keeps the
    // indexing below in range.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].sound, ok);
    EXPECT_EQ(calls[0].flags, kFlags);
    EXPECT_TRUE(calls[0].result);
    EXPECT_EQ(calls[2].sound, (m_folder / "missing.wav").string());
    EXPECT_FALSE(calls[2].result);
    EXPECT_EQ(calls[3].sound, "");
}

TEST_F(PlaySoundTest, OnlyPcmWaveFilesPlay) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool plays;
    };
    Bytes cutData = wave(1, 2, 44100, 16, 400);
    // The file shrinks from 444 bytes to 344, leaving 300 of the 400 data bytes its header
    // announces.
    cutData.resize(cutData.size() - 100);   // the data chunk claims more than the file holds
    Bytes noData = wave(1, 1, 8000, 8, 0);
    const Case cases[] = {
        {"mono8.wav", wave(1, 1, 8000, 8, 16), true},
        {"stereo16.wav", wave(1, 2, 44100, 16, 400), true},
        {"float.wav", wave(3, 1, 8000, 32, 16), false},
        {"three-channels.wav", wave(1, 3, 8000, 16, 24), false},
        {"cut.wav", cutData, false},
        {"empty-data.wav", noData, false},
        {"text.wav", Bytes{'h', 'e', 'l', 'l', 'o'}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(c.name, c.bytes);
        EXPECT_EQ(PlaySound(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC) != FALSE, c.plays);
    }
    // The file itself is playable, so the refusal can only come from the missing flag.
    const std::string ok = write("sync.wav", wave(1, 1, 8000, 8, 8));
    EXPECT_FALSE(PlaySound(ok.c_str(), nullptr, SND_ASYNC)) << "without SND_FILENAME the name is no file";
}

TEST_F(PlaySoundTest, ALoopingSoundPlaysUntilNoNameOrTheNextSoundStopsIt) {
    // 80 bytes at 8000 a second last 10 ms, so one pass is over almost at once and only a loop
    // goes on.
    const std::string pass = write("pass.wav", wave(1, 1, 8000, 8, 80));
    const std::string fail = write("fail.wav", wave(1, 1, 8000, 8, 80));
    constexpr DWORD kLoop = SND_FILENAME | SND_ASYNC | SND_LOOP;

    EXPECT_TRUE(PlaySound(pass.c_str(), nullptr, kLoop));
    EXPECT_EQ(win32::loopingSound(), pass);
    EXPECT_TRUE(PlaySound(nullptr, nullptr, 0));
    EXPECT_EQ(win32::loopingSound(), "") << "no name stops it";

    EXPECT_TRUE(PlaySound(pass.c_str(), nullptr, kLoop));
    EXPECT_TRUE(PlaySound(fail.c_str(), nullptr, kLoop));
    EXPECT_EQ(win32::loopingSound(), fail) << "the next sound takes its place";
    EXPECT_TRUE(PlaySound(pass.c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    EXPECT_EQ(win32::loopingSound(), "") << "a sound played once ends the loop too";

    // Without SND_ASYNC a looping sound would never return; it plays in the background as well.
    EXPECT_TRUE(PlaySound(fail.c_str(), nullptr, SND_FILENAME | SND_LOOP));
    EXPECT_EQ(win32::loopingSound(), fail);
    const std::vector<win32::PlaySoundCall> calls = win32::playSoundCalls();
    ASSERT_FALSE(calls.empty());
    // The first entry must still hold the flags and name of the first call, whatever later calls
    // replaced or stopped.
    EXPECT_EQ(calls.front().flags, kLoop);
    EXPECT_EQ(calls.front().sound, pass);
}
