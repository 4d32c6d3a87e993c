/*
 * Checks the library through its C entry points. The fixture creates the partner's database and
 * copies a stream fixture into the media folder; its tests then write a file name and a command
 * and look at the resulting tree. The decoder test needs neither: it sets a format, sends start
 * records and follows state, progress and timing mode through the process-wide decoder.
 */
#include "XpAnalyzer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CDbTa.h"
#include "CParameterDatabase.h"
#include "DatabaseDescription.h"
#include "TempHome.h"
#include "generator/media/MediaFolder.h"

namespace {

// The play-control partner's parameters the library reads, in a database of the partner's name.
class PlayedStream : public ::testing::Test {
protected:
    void SetUp() override {
        CDatabaseDescription description;
        std::string error;
        // Declares just the two parameters the library reads, under the paths it looks up.
        ASSERT_TRUE(ParseDatabaseDescription(R"({"name": "ReadTAPlay", "parameters": [
            {"path": "ReadTAPlay:Play:AVPlayerCommand", "type": "int32", "min": 0, "max": 2},
            {"path": "ReadTAPlay:Play:AVPlayerAbsoluteFileName", "type": "string"}]})",
                                             description, error))
            << error;
        m_pDatabase = CParameterDatabase::Create(description, error);
        ASSERT_NE(m_pDatabase, nullptr) << error;
        const std::filesystem::path media(BtMediaFolder());
        std::filesystem::create_directories(media / "streams");
        // Stored as "streams/two.ts" below the media folder, the relative name that the tests pass
        // to Play.
        std::filesystem::copy_file(std::filesystem::path(XP_TS_FIXTURES) / "two_programs.ts", media / "streams/two.ts");
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, and the database may then still be
        // null.
        if (m_pDatabase != nullptr) m_pDatabase->Release();
    }
    // The command is passed as a long because the library accepts that alternative of the value
    // alone; another integer type would read as nothing played.
    void Play(const char* file, long command) {
        CDbTaWrite transaction(CSmartPtr<IBTTransactionControl>(m_pDatabase->WriteControl()));
        transaction->Write("ReadTAPlay:Play:AVPlayerAbsoluteFileName", CParValue(std::string(file)), 0);
        transaction->Write("ReadTAPlay:Play:AVPlayerCommand", CParValue(command), 0);
        transaction.FinishSync();
    }
    static XpTsTree* Tree(intptr_t channel) {
        // Starts from a non-null dummy, so a null result proves that the library wrote the output
        // itself.
        XpTsTree* tree = reinterpret_cast<XpTsTree*>(1);
        xpAnalyzerGetTsTree(channel, reinterpret_cast<intptr_t>(&tree));
        return tree;
    }

    // As a member it exists before SetUp runs and outlives TearDown, so the home is in place while
    // the database and media folder are used.
    testing_support::TempHome m_home{"pavex-xpanalyzer"};
    CParameterDatabase* m_pDatabase = nullptr;
};

// Follows a playing file through to the tree: service order, numbers, names, PIDs and the mapping
// from codec text to stream type.
TEST_F(PlayedStream, TreeIsThatOfThePlayedFile) {
    Play("streams/two.ts", 1);
    XpTsTree* tree = Tree(0);
    ASSERT_NE(tree, nullptr);
    // tools/tsfixtures/two_programs.probe.json: programs 1 "Alpha" (PMT 4096: 0x100 h264, 0x101 mp2) and
    // 2 "Beta" (PMT 4097: 0x102 mpeg2video, 0x103 ac3, 0x104 aac).
    ASSERT_EQ(tree->serviceCount, 2u);
    const XpTsService& alpha = tree->services[0];
    EXPECT_EQ(alpha.serviceNumber, 1);
    EXPECT_EQ(alpha.pmtPid, 4096);
    EXPECT_STREQ(alpha.name, "Alpha");
    ASSERT_EQ(alpha.streamCount, 2u);
    EXPECT_EQ(alpha.streams[0].pid, 0x100);
    // The codec text contains "264", which maps to 0x1B.
    EXPECT_EQ(alpha.streams[0].streamType, 0x1Bu);
    const XpTsService& beta = tree->services[1];
    EXPECT_EQ(beta.pmtPid, 4097);
    ASSERT_EQ(beta.streamCount, 3u);
    EXPECT_EQ(beta.streams[0].streamType, 0x02u);
    // The third PID checks the two-byte stride between the streams of one service.
    EXPECT_EQ(beta.streams[2].pid, 0x104);
    xpAnalyzerFreeTsTree(reinterpret_cast<intptr_t>(tree), 0);
}

// Each case spoils one condition and keeps the others good, so the null tree can only come from
// that condition: command 0 with an existing file, a playing command with a missing file, or a
// channel just past 3.
TEST_F(PlayedStream, NoTreeWhileNothingPlaysOrForAnotherChannel) {
    struct Case {
        const char* what;
        const char* file;
        long command;
        intptr_t channel;
    };
    const std::vector<Case> cases = {
        {"stopped", "streams/two.ts", 0, 0},
        {"a missing file", "streams/none.ts", 1, 0},
        {"channel 4", "streams/two.ts", 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.file, c.command);
        // There is nothing to free, as no case yields a tree.
        EXPECT_EQ(Tree(c.channel), nullptr);
    }
}

// The decoder state is one per process, so the format and timing mode set here stay in force for
// any test that runs later in the same process.
TEST(XpAnalyzerDecoder, StateFollowsTheStartRecord) {
    // Differs from the built-in format, for example 1080 against 576 in word 1, so the checks
    // below show that the hook's values are reported.
    std::int32_t format[20] = {1, 1080, 1920, 3, 1, 8000, 50000, 0, 1, 192, 48000, 2, 1, 1080, 1920, 3, 1, 8000, 50000, 0};
    xpAnalyzerSimSetDecodedFormat(format);
    // video 0x100, audio none, PMT 0x1000, types 27 and 0, packet-length word 188, timing mode 2
    const std::uint8_t start[24] = {0x00, 0x01, 0xFF, 0xFF, 0x00, 0x10, 0, 0, 27, 0, 0, 0, 0, 0, 0, 0, 188, 0, 0, 0, 2, 0, 0, 0};
    xpAnalyzerStartAvDecoder(reinterpret_cast<intptr_t>(start), 0);
    std::uint8_t echoed[24] = {};
    xpAnalyzerSimGetStartRecord(echoed);
    EXPECT_EQ(std::memcmp(echoed, start, sizeof start), 0);

    // Left uninitialised on purpose of the call: the library overwrites all 20 words.
    std::int32_t state[20];
    xpAnalyzerUpdateAvDecoderState(reinterpret_cast<intptr_t>(state), 0);
    EXPECT_EQ(state[0], 1);
    EXPECT_EQ(state[1], 1080);
    EXPECT_EQ(state[8], 0);  // no audio PID: no audio decoded
    // Word 13 lies past the audio part, so the missing audio PID does not clear it.
    EXPECT_EQ(state[13], 1080);

    // One row per call after the start; the fifth repeats the fourth to show that progress stops
    // at the total.
    const std::vector<std::vector<std::int32_t>> progress = {
        {100, 0, 1000, 250}, {100, 0, 1000, 500}, {100, 0, 1000, 750}, {100, 100, 1000, 1000}, {100, 100, 1000, 1000}};
    for (std::size_t call = 0; call < progress.size(); ++call) {
        SCOPED_TRACE(call);
        std::int32_t numbers[4] = {};
        xpAnalyzerUpdateAvDecoderUpdateState(reinterpret_cast<intptr_t>(numbers), 0);
        EXPECT_EQ(std::vector<std::int32_t>(numbers, numbers + 4), progress[call]);
    }

    // Both PIDs are 0xFFFF, which is what stops the decoder.
    const std::uint8_t stop[24] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    xpAnalyzerStartAvDecoder(reinterpret_cast<intptr_t>(stop), 0);
    xpAnalyzerUpdateAvDecoderState(reinterpret_cast<intptr_t>(state), 0);
    EXPECT_EQ(state[0], 0);
    // Word 12 was 1 in the format, so its zero shows that the part no PID controls is cleared as
    // well.
    EXPECT_EQ(state[12], 0);

    // Asked after the stop: availability does not depend on whether the decoder runs.
    std::int32_t available = 0;
    xpAnalyzerGetAvDecoderAvailable(reinterpret_cast<intptr_t>(&available), 0);
    EXPECT_EQ(available, 1);
    // Neither the initial 1 nor the 2 in the start record, so only this call can explain the
    // result.
    const std::int32_t mode = 3;
    xpAnalyzerSetAvDecoderTimingMode(reinterpret_cast<intptr_t>(&mode), 0);
    EXPECT_EQ(xpAnalyzerSimGetTimingMode(), 3);
}

}  // namespace
