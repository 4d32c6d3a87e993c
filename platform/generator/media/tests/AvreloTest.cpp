/*
 * Checks the AV file reader through its public interface against small fixture files. Each test
 * gets a new reader from the fixture class, places files in the media folder and opens them by
 * client-style names, then compares the records with values known from how the files were made.
 * The tests cover full descriptions, the cutting of audio to the video loop, files that must be
 * refused, and names that lead outside the folder. Offsets and sizes are worked out from the
 * picture and sample formats, so a change in layout rules shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "MediaTestFiles.h"
#include "generator/PavexError.h"
#include "generator/media/Avrelo.h"

// The expected values are the arguments tests/fixtures/make_fixtures.sh hands tools/avfile/make_avfile.py.

namespace mediatest {
namespace {

const std::filesystem::path kFixtures = MEDIA_TEST_FIXTURES;

// Pairs creation and release of the reader around each test, so no open file carries over from one
// to the next.
class Avrelo : public MediaHome {
protected:
    void SetUp() override {
        CreateIAvrelo(&m_pReader);
        // A fatal check, because the test bodies use the pointer without testing it.
        ASSERT_NE(m_pReader, nullptr);
    }
    void TearDown() override {
        ReleaseIAvrelo(&m_pReader);
        // Release must also clear the caller's pointer.
        EXPECT_EQ(m_pReader, nullptr);
    }
    std::int32_t OpenFixture(const std::string& fixture) {
        // The file has to be in place before the open. The name is then given with a drive letter
        // and backslashes, so every test using this helper also checks that such names are mapped
        // to the media folder.
        Put(kFixtures / fixture, "clips/" + fixture);
        return m_pReader->Open(("D:\\clips\\" + fixture).c_str());
    }

    IAvrelo* m_pReader = nullptr;
};

TEST_F(Avrelo, DescribesEveryFieldOfAFileWithAudio) {
    ASSERT_EQ(OpenFixture("plain.avf"), 0);
    EXPECT_TRUE(m_pReader->IsOpen());

    AVRELO_FILE_INFO file{};
    ASSERT_TRUE(m_pReader->GetFileInfo(&file));
    // The name comes back as the client gave it, not as the path it was mapped to.
    EXPECT_STREQ(file.szName, "D:\\clips\\plain.avf");
    EXPECT_EQ(file.iVersion, 100);
    EXPECT_STREQ(file.szTitle, "Colour bars");
    EXPECT_STREQ(file.szCreator, "make_avfile.py");
    EXPECT_STREQ(file.szDate, "2026-12-14");
    EXPECT_STREQ(file.szComment, "eight by four");

    AVRELO_VIDEO_INFO video{};
    ASSERT_TRUE(m_pReader->GetVideoInfo(&video));
    EXPECT_STREQ(video.szName, "D:\\clips\\plain.avf");
    EXPECT_EQ(video.u64VideoOffset, 4096u);  // the first sector after the header
    EXPECT_EQ(video.u64FrameSize, 96u);      // 8 x 4 pixels of 3 bytes
    EXPECT_EQ(video.iFrameCount, 3);
    EXPECT_EQ(video.iWidth, 8);
    EXPECT_EQ(video.iHeight, 4);
    EXPECT_EQ(video.iBitsPerPixel, 24);
    EXPECT_EQ(video.iColor, 1);
    EXPECT_EQ(video.iChromaFormat, 444);
    EXPECT_EQ(video.iInterlaced, 0);
    EXPECT_EQ(video.iVariant, 0);
    EXPECT_EQ(video.i3DStructure, 0);
    EXPECT_EQ(video.iRateNumerator, 25);
    EXPECT_EQ(video.iRateDenominator, 1);
    EXPECT_EQ(video.iSingleRate, 0);

    AVRELO_AUDIO_INFO audio{};
    // The rate is in thousandths of a hertz, so 25000 means 25 Hz.
    ASSERT_TRUE(m_pReader->GetAudioInfo(&audio, 25000));
    EXPECT_STREQ(audio.szName, "D:\\clips\\plain.avf");
    // The frames end at 4096 + 288 = 4384, and the next multiple of 4096 is 8192.
    EXPECT_EQ(audio.u64Offset, 8192u);  // the next sector after 4096 + 3 x 96 bytes of frames
    // 400 samples of 2 channels in 4 bytes: shorter than the 0.12 s loop (960 samples at 8 kHz).
    EXPECT_EQ(audio.u64Size, 3200u);
    EXPECT_EQ(audio.iSamplingRate, 8000);
    EXPECT_EQ(audio.iChannelCount, 2);
    EXPECT_EQ(audio.iMultichannel, 0);
    EXPECT_EQ(audio.iChannelAllocation, 0);

    // The same records are passed again, so the failures below can come only from the closed file
    // and not from a bad pointer.
    m_pReader->Close();
    EXPECT_FALSE(m_pReader->IsOpen());
    EXPECT_FALSE(m_pReader->GetFileInfo(&file));
    EXPECT_FALSE(m_pReader->GetVideoInfo(&video));
    EXPECT_FALSE(m_pReader->GetAudioInfo(&audio, 25000));
}

// Every video field that was 0 in the first test and has another setting is checked here with a
// nonzero value, so a field that is not filled in cannot pass both.
TEST_F(Avrelo, DescribesAnInterlacedThreeDimensionalFileWithoutAudio) {
    ASSERT_EQ(OpenFixture("interlaced_3d.avf"), 0);
    AVRELO_VIDEO_INFO video{};
    ASSERT_TRUE(m_pReader->GetVideoInfo(&video));
    EXPECT_EQ(video.u64FrameSize, 256u);  // 16 x 8 pixels of 2 bytes
    EXPECT_EQ(video.iFrameCount, 5);
    EXPECT_EQ(video.iBitsPerPixel, 16);
    EXPECT_EQ(video.iColor, 0);
    EXPECT_EQ(video.iChromaFormat, 422);
    EXPECT_EQ(video.iInterlaced, 1);
    EXPECT_EQ(video.iVariant, 1);
    EXPECT_EQ(video.i3DStructure, 2);
    EXPECT_EQ(video.iRateNumerator, 30000);
    EXPECT_EQ(video.iRateDenominator, 1001);
    EXPECT_EQ(video.iSingleRate, 1);
    AVRELO_AUDIO_INFO audio{};
    // A file without audio is no error: the call succeeds and reports size and offset 0. The 29970
    // is 30000/1001 Hz in thousandths.
    ASSERT_TRUE(m_pReader->GetAudioInfo(&audio, 29970));
    EXPECT_EQ(audio.u64Size, 0u);
    EXPECT_EQ(audio.u64Offset, 0u);
}

// Here the stored audio is longer than the loop, the opposite of plain.avf: 400 samples last 50 ms
// at 8 kHz, against a frame of 40 ms.
TEST_F(Avrelo, AudioIsCutToTheVideoLoopAtTheGivenFrameRate) {
    ASSERT_EQ(OpenFixture("surround.avf"), 0);
    AVRELO_AUDIO_INFO audio{};
    // One frame at 25 Hz lasts 40 ms: 320 samples at 8 kHz, of 6 channels in 4 bytes.
    ASSERT_TRUE(m_pReader->GetAudioInfo(&audio, 25000));
    // That is 7680 bytes, against 9600 for the whole stored audio checked further down.
    EXPECT_EQ(audio.u64Size, 320u * 6 * 4);
    EXPECT_EQ(audio.iChannelCount, 6);
    EXPECT_EQ(audio.iMultichannel, 1);
    EXPECT_EQ(audio.iChannelAllocation, 11);
    // Without a rate, all 400 stored samples.
    ASSERT_TRUE(m_pReader->GetAudioInfo(&audio, 0));
    EXPECT_EQ(audio.u64Size, 400u * 6 * 4);
}

// The start at 4104 is 8 bytes past a sector boundary, so a reader that rounded offsets to 4096
// would fail here. The audio follows at 4392 without padding.
TEST_F(Avrelo, FramesMayStartOffTheSectorBoundary) {
    ASSERT_EQ(OpenFixture("unaligned.avf"), 0);
    AVRELO_VIDEO_INFO video{};
    AVRELO_AUDIO_INFO audio{};
    ASSERT_TRUE(m_pReader->GetVideoInfo(&video));
    ASSERT_TRUE(m_pReader->GetAudioInfo(&audio, 25000));
    EXPECT_EQ(video.u64VideoOffset, 4104u);
    EXPECT_EQ(audio.u64Offset, 4104u + 3 * 96);  // right behind the frames
}

// Opening and describing are separate decisions: the version and texts of such a file can still be
// shown to a user, while its video and audio records are withheld.
TEST_F(Avrelo, AnotherVersionOpensButDescribesNoVideoOrAudio) {
    ASSERT_EQ(OpenFixture("version99.avf"), 0);
    AVRELO_FILE_INFO file{};
    ASSERT_TRUE(m_pReader->GetFileInfo(&file));
    EXPECT_EQ(file.iVersion, 99);
    EXPECT_STREQ(file.szTitle, "Colour bars");
    AVRELO_VIDEO_INFO video{};
    AVRELO_AUDIO_INFO audio{};
    EXPECT_FALSE(m_pReader->GetVideoInfo(&video));
    EXPECT_FALSE(m_pReader->GetAudioInfo(&audio, 25000));
}

// Two kinds of refusal are told apart: content that is no valid AV file, and a name that cannot be
// opened as a regular file.
TEST_F(Avrelo, RefusesFilesWhoseBlocksDoNotFit) {
    // Neither of these comes from a fixture: one has enough bytes but the wrong content, the other
    // has none at all.
    WriteBytes(Media() / "clips/notes.txt", std::vector<std::uint8_t>(5000, 'x'));
    WriteBytes(Media() / "clips/empty.avf", {});
    struct Case {
        const char* name;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"truncated.avf", PavexError::ERR_NOT_AN_AV_FILE},        // cut inside the frames
        {"offset_past_end.avf", PavexError::ERR_NOT_AN_AV_FILE},  // frames from 64 KiB of an 11 KiB file
        {"audio_past_end.avf", PavexError::ERR_NOT_AN_AV_FILE},   // 1 MiB of audio
        {"size_overflow.avf", PavexError::ERR_NOT_AN_AV_FILE},    // 2^62 bytes x 8 frames passes 2^64
        {"audio_in_frames.avf", PavexError::ERR_NOT_AN_AV_FILE},  // audio starting at the first frame
    };
    for (const Case& c : cases) {
        // Adds the file name to a failure message, since the cases share the same lines.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenFixture(c.name), c.expected);
        // A refused file must not leave the reader open, or the next calls would describe a file
        // that failed its checks.
        EXPECT_FALSE(m_pReader->IsOpen());
    }
    EXPECT_EQ(m_pReader->Open("clips/notes.txt"), PavexError::ERR_NOT_AN_AV_FILE);
    EXPECT_EQ(m_pReader->Open("clips/empty.avf"), PavexError::ERR_NOT_AN_AV_FILE);
    // From here on the name is at fault and the error is the other one: nothing there, a folder, a
    // pipe, and no name at all.
    EXPECT_EQ(m_pReader->Open("clips/missing.avf"), PavexError::ERR_FILE_WRITE_OR_OPEN);
    EXPECT_EQ(m_pReader->Open("clips"), PavexError::ERR_FILE_WRITE_OR_OPEN);  // a folder
    // A fatal check, since without the pipe the open would fail for being missing and prove
    // nothing.
    ASSERT_EQ(::mkfifo((Media() / "clips/pipe.avf").c_str(), 0600), 0);
    EXPECT_EQ(m_pReader->Open("clips/pipe.avf"), PavexError::ERR_FILE_WRITE_OR_OPEN);  // no writer: would wait
    EXPECT_EQ(m_pReader->Open(nullptr), PavexError::ERR_FILE_WRITE_OR_OPEN);
}

TEST_F(Avrelo, OpensNothingOutsideTheMediaFolder) {
    Put(kFixtures / "plain.avf", "clips/plain.avf");
    // A valid file is really put outside the media folder, so the two refusals below are due to
    // its place and not to its absence.
    WriteBytes(m_home / "plain.avf", ReadBytes(kFixtures / "plain.avf"));
    EXPECT_EQ(m_pReader->Open("..\\plain.avf"), PavexError::ERR_FILE_WRITE_OR_OPEN);
    EXPECT_EQ(m_pReader->Open((m_home / "plain.avf").c_str()), PavexError::ERR_FILE_WRITE_OR_OPEN);
    // The counterpart inside the folder opens, which shows that the file itself is good.
    EXPECT_EQ(m_pReader->Open("clips/plain.avf"), 0);
    // A file whose name the records could not hand back whole: 260 characters.
    const std::string longName = std::string(120, 'a') + "/" + std::string(129, 'b') + "/plain.avf";
    ASSERT_EQ(longName.size(), 260u);
    // The file exists under that name, so only the length can be the reason for the refusal.
    Put(kFixtures / "plain.avf", longName);
    EXPECT_EQ(m_pReader->Open(longName.c_str()), PavexError::ERR_FILE_WRITE_OR_OPEN);
}

TEST_F(Avrelo, ANullRecordIsRefused) {
    // With a good file open, each call would succeed given a record, so the null pointer alone
    // causes the false.
    ASSERT_EQ(OpenFixture("plain.avf"), 0);
    EXPECT_FALSE(m_pReader->GetFileInfo(nullptr));
    EXPECT_FALSE(m_pReader->GetVideoInfo(nullptr));
    EXPECT_FALSE(m_pReader->GetAudioInfo(nullptr, 25000));
}

}  // namespace
}  // namespace mediatest
