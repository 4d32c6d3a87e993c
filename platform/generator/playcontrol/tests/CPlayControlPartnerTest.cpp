/*
 * Drives the partner by hand, without its thread: a test writes a command to the database as the
 * AV player would, calls Poll and reads the results back. A manual clock replaces the platform
 * clock, so times are exact and nothing sleeps. The stream is copied into a media folder under a
 * temporary home. The last test checks that the analyzer library follows the file being played.
 */
#include "CPlayControlPartner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "CDbTa.h"
#include "TempHome.h"
#include "XpAnalyzer.h"
#include "generator/media/MediaFolder.h"
#include "win32/Clock.h"

namespace {

class PlayControlPartner : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_partner.Open(PLAYCONTROL_DESCRIPTION, error)) << error;
        const std::filesystem::path media(BtMediaFolder());
        std::filesystem::create_directories(media / "streams");
        std::filesystem::copy_file(std::filesystem::path(PLAYCONTROL_TS_FIXTURES) / "two_programs.ts",
                                   media / "streams/two.ts");
    }

    void Command(long command, const char* file = "streams/two.ts") {
        // File and command go into one transaction, so a poll cannot see the new command with the
        // old file.
        CDbTaWrite transaction(CSmartPtr<IBTTransactionControl>(m_partner.Navigation()->GetDatabase()->WriteControl()));
        transaction->Write("ReadTAPlay:Play:AVPlayerAbsoluteFileName", CParValue(std::string(file)), 0);
        transaction->Write("ReadTAPlay:Play:AVPlayerCommand", CParValue(command), 0);
        transaction.FinishSync();
    }
    CParValue Read(const char* path) {
        CDbTaRead transaction;
        transaction.Create(CSmartPtr<IBTTransactionControl>(m_partner.Navigation()->GetDatabase()->ReadControl()));
        CParValue value = transaction->Read(path).value;
        transaction.Finish();
        return value;
    }
    // std::get throws when the parameter holds another type, which fails the test.
    double CurrentTime() { return std::get<double>(Read("ReadTAPlay:Play:CurrentTime")); }

    // Members are destroyed in reverse order, so the partner goes first, while the clock and the
    // home still exist.
    win32::ManualClock m_clock{1000};
    win32::ScopedClock m_scope{m_clock};
    testing_support::TempHome m_home{"pavex-playcontrol"};
    CPlayControlPartner m_partner;
};

TEST_F(PlayControlPartner, PlayAdvancesPauseHoldsStopClears) {
    struct Step {
        const char* what;
        long command;  // -1: leave it
        ULONGLONG advanceMs;
        double time;
    };
    // The clock starts at 1000. Play anchors there, and at 3500 the time is 2.5 s. Pause holds
    // 2500 ms while the clock goes on to 4500; resuming anchors at 4500, so at 5000 the time is
    // 2500 + 500 ms, or 3.0 s.
    const std::vector<Step> steps = {
        {"play starts at 0", 1, 0, 0.0},
        {"2.5 s of play", -1, 2500, 2.5},
        {"pause", 2, 0, 2.5},
        {"paused for a second", -1, 1000, 2.5},
        {"resume", 1, 500, 3.0},
        {"stop", 0, 700, 0.0},
        {"play again starts over", 1, 0, 0.0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.command >= 0) {
            Command(step.command);
            // The command is taken before the clock moves, so the advance counts as time under the
            // new command. With a single poll after it, the resume step would anchor at 5000 and
            // still show 2.5.
            m_partner.Poll();
        }
        m_clock.advance(step.advanceMs);
        m_partner.Poll();
        EXPECT_DOUBLE_EQ(CurrentTime(), step.time);
        EXPECT_EQ(std::get<long>(Read("ReadTAPlay:Play:TsPacketLength")), 0);  // 188-byte packets
    }
}

TEST_F(PlayControlPartner, FileThatCannotBePlayedStaysAtZero) {
    Command(1, "streams/none.ts");
    m_partner.Poll();
    m_clock.advance(1000);
    // The command is still 1, so this poll tries the missing file again and must not count the
    // second that has passed.
    m_partner.Poll();
    EXPECT_DOUBLE_EQ(CurrentTime(), 0.0);
}

TEST_F(PlayControlPartner, AnalyzerLibrarySeesThePlayedStream) {
    XpTsTree* tree = nullptr;
    EXPECT_EQ(xpAnalyzerGetTsTree(0, reinterpret_cast<intptr_t>(&tree)), 0);
    Command(1);
    m_partner.Poll();
    // The tree comes back through a pointer passed as an integer, with 1 for success. The same
    // call gave 0 before play began. The caller frees the tree.
    ASSERT_EQ(xpAnalyzerGetTsTree(0, reinterpret_cast<intptr_t>(&tree)), 1);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->serviceCount, 2u);  // two_programs.probe.json: programs 1 and 2
    xpAnalyzerFreeTsTree(reinterpret_cast<intptr_t>(tree), 0);
}

}  // namespace
