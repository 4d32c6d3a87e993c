#include "CAnalyzer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "AnalyzerTsFixture.h"
#include "CDbTa.h"
#include "DrainingAnalyzer.h"
#include "Gate.h"
#include "generator/database/CParameterDatabase.h"
#include "generator/database/DatabaseDescription.h"
#include "win32/Clock.h"

#include <filesystem>

#include "TempHome.h"
#include "generator/media/MediaFolder.h"

namespace {

using TestAnalyzer = DrainingAnalyzer;
constexpr std::int32_t kHold = DrainingAnalyzer::kHold;

// The end of the analyzer's worker is logged into PAVEX_HOME as a repaired error: on the manual clock the
// wait for it times out at once.
class Analyzer : public ::testing::Test {
protected:
    testing_support::TempHome m_home{"pavex-analyzer"};
    win32::ManualClock m_clock;
    win32::ScopedClock m_scope{m_clock};
};

// Runs first in this file: the simulated decoder's counter lives as long as the process. Only the first
// run in a process sees it synchronise; a repeat (--gtest_repeat) finds it synchronised, as a later
// analyzer does.
TEST_F(Analyzer, SimulatedDecoderSynchronisesOnceAProcess) {
    static bool s_bSynchronised = false;
    if (!std::exchange(s_bSynchronised, true)) {
        TestAnalyzer first;
        first.Initialize(0, true);
        first.StartWorker();
        first.Drain();
        const std::vector<std::int32_t> states = {1, 1, 1, 1, 1, 2, 3, 3};
        for (std::size_t tick = 0; tick < states.size(); ++tick) {
            SCOPED_TRACE(tick + 1);
            ASSERT_TRUE(first.Post(kAnalyzerTick, 0));
            first.Drain();
            DecoderStatus status;
            first.GetDecoderStatus(&status);
            EXPECT_EQ(status.state, states[tick]);
        }
        first.StopWorker();
    }

    TestAnalyzer later;
    later.Initialize(0, true);
    later.StartWorker();
    ASSERT_TRUE(later.Post(kAnalyzerTick, 0));
    later.Drain();
    DecoderStatus status;
    later.GetDecoderStatus(&status);
    EXPECT_EQ(status.state, 3);
    EXPECT_EQ(status.percent, -1);  // first and second equal: the percent stays as it was
}

TEST_F(Analyzer, TwoTicksQueuedBackToBackRunOnce) {
    TestAnalyzer analyzer;
    analyzer.Initialize(0, false);
    analyzer.Library().Load("xpanalyzer_testabsent.dll");
    analyzer.StartWorker();
    ASSERT_TRUE(analyzer.Post(kHold, 0));
    ASSERT_TRUE(analyzer.Post(kAnalyzerTick, 0));
    ASSERT_TRUE(analyzer.Post(kAnalyzerTick, 0));
    analyzer.hold.open();
    analyzer.Drain();
    EXPECT_EQ(analyzer.GetTickCount(), 1u);
    EXPECT_FALSE(analyzer.IsDecoderAvailable());
    bool running = true;
    EXPECT_TRUE(analyzer.IsDecoderIdle(&running));
    EXPECT_FALSE(running);
}

TEST_F(Analyzer, SameFileAgainLeavesTheTree) {
    analyzertest::TsFixture fixture;
    const auto block = fixture.Describe("atsc_channel.ts");
    ASSERT_NE(block, nullptr);
    CAnalyzer analyzer;
    std::int32_t atsc = -1;
    analyzer.SetFileInfo(1, "atsc_channel.ts", block->abData, &atsc);
    EXPECT_EQ(atsc, 1);
    const std::uint32_t count = analyzer.GetTreeCount();
    std::uint32_t infoCount = 0;
    analyzer.GetInfoCount(&infoCount);
    ServiceTree tree;
    analyzer.GetServiceTree(tree);
    ASSERT_FALSE(tree.services.empty());

    analyzer.SetFileInfo(1, "atsc_channel.ts", block->abData, &atsc);
    EXPECT_EQ(atsc, 0);
    EXPECT_EQ(analyzer.GetTreeCount(), count);
    std::uint32_t infoCountAgain = 0;
    analyzer.GetInfoCount(&infoCountAgain);
    EXPECT_EQ(infoCountAgain, infoCount);
    ServiceTree again;
    analyzer.GetServiceTree(again);
    EXPECT_EQ(again, tree);

    analyzer.SetFileInfo(0, nullptr, nullptr, &atsc);  // the live stream
    EXPECT_TRUE(analyzer.IsLiveAnalysis());
    analyzer.GetServiceTree(again);
    EXPECT_TRUE(again.services.empty());
    EXPECT_EQ(analyzer.GetTreeCount(), count + 1);
}

TEST_F(Analyzer, AacServiceStartsTheLibraryDecoderWithoutAudio) {
    TestAnalyzer analyzer;
    analyzer.Initialize(0, false);
    ASSERT_TRUE(analyzer.Library().Load("xpanalyzer_testcomplete.dll"));
    HMODULE module = LoadLibrary("xpanalyzer_testcomplete.dll");
    ASSERT_NE(module, nullptr);
    const auto startRecord = reinterpret_cast<const std::uint8_t* (*)()>(
        reinterpret_cast<void*>(GetProcAddress(module, "xpTestStartRecord")));
    ASSERT_NE(startRecord, nullptr);

    analyzer.StartWorker();
    DecoderSettings settings;
    settings.videoPid = 0x100;
    settings.audioPid = 0x104;
    settings.pmtPid = 0x1001;
    settings.videoStreamType = 27;
    settings.audioStreamType = 40;
    analyzer.Drain();
    ASSERT_TRUE(analyzer.IsDecoderAvailable());
    EXPECT_EQ(analyzer.SetDecoderSettings(settings), 0);
    analyzer.Drain();
    XpDecoderStartRecord sent;
    std::memcpy(&sent, startRecord(), sizeof sent);
    EXPECT_EQ(sent.videoPid, 0x100);
    EXPECT_EQ(sent.audioPid, 0xFFFF);
    EXPECT_EQ(sent.audioStreamType, 0u);
    bool running = false;
    EXPECT_FALSE(analyzer.IsDecoderIdle(&running));
    EXPECT_TRUE(running);

    // Unchanged settings while running need no apply; a stop sends the stop record.
    EXPECT_EQ(analyzer.SetDecoderSettings(settings), 1);
    analyzer.StopDecoder();
    analyzer.Drain();
    std::memcpy(&sent, startRecord(), sizeof sent);
    EXPECT_EQ(sent.videoPid, 0xFFFF);
    EXPECT_FALSE(analyzer.IsDecoderIdle(&running));
    EXPECT_FALSE(running);
    analyzer.StopWorker();
    FreeLibrary(module);
}

TEST_F(Analyzer, NullArgumentsAreRefused) {
    CAnalyzer analyzer;
    EXPECT_ANY_THROW(analyzer.GetInfoCount(nullptr));
    EXPECT_ANY_THROW(analyzer.GetDecoderInfo(nullptr));
    EXPECT_ANY_THROW(analyzer.GetDecoderSettings(nullptr));
    EXPECT_ANY_THROW(analyzer.IsDecoderIdle(nullptr));
}

// The play-control partner's parameters, as a small database of their own.
class Partner {
public:
    Partner() {
        CDatabaseDescription description;
        std::string error;
        const bool parsed = ParseDatabaseDescription(R"({"name": "AnalyzerPartnerTest", "parameters": [
            {"path": "ReadTAPlay:Play:AVPlayerCommand", "type": "int32", "min": 0, "max": 2},
            {"path": "ReadTAPlay:Play:TsAnalyzerStandard", "type": "int32", "min": 0, "max": 9},
            {"path": "ReadTAPlay:Play:AVPlayerAbsoluteFileName", "type": "string"}]})",
                                                     description, error);
        EXPECT_TRUE(parsed) << error;
        m_pDatabase = CParameterDatabase::Create(description, error);
        EXPECT_NE(m_pDatabase, nullptr) << error;
    }
    ~Partner() {
        if (m_pDatabase != nullptr) m_pDatabase->Release();
    }
    CParameterDatabase* Database() const { return m_pDatabase; }

    void Write(const char* path, CParValue value) {
        CDbTaWrite transaction(CSmartPtr<IBTTransactionControl>(m_pDatabase->WriteControl()));
        transaction->Write(path, std::move(value), 0);
        transaction.FinishSync();
    }
    CParValue Read(const char* path) {
        CDbTaRead transaction;
        transaction.Create(CSmartPtr<IBTTransactionControl>(m_pDatabase->ReadControl()));
        CParValue value = transaction->Read(path).value;
        transaction.Finish();
        return value;
    }

private:
    CParameterDatabase* m_pDatabase = nullptr;
};

TEST_F(Analyzer, PlayControlReachesThePartner) {
    struct Case {
        const char* what;
        AnalyzerPlayControl record;
        const char* fileBefore;
        long commandBefore;
        const char* fileAfter;
        long commandAfter;
        long standardAfter;
    };
    const std::vector<Case> cases = {
        {"seven characters: only the standard", {"abc.mpg", 1, 3, 0, 1}, "", 0, "", 0, 3},
        {"an input marker: only the standard", {"OpenFile", 1, 2, 0, 1}, "", 0, "", 0, 2},
        {"a new file plays", {"streams/a.ts", 1, 1, 0, 1}, "", 0, "streams/a.ts", 1, 1},
        {"the paused file resumes", {"streams/a.ts", 1, 1, 0, 1}, "streams/a.ts", 2, "streams/a.ts", 1, 1},
        {"pause", {"streams/a.ts", 2, 0, 0, 1}, "streams/a.ts", 1, "streams/a.ts", 2, 0},
        {"stop", {"streams/a.ts", 0, 0, 0, 1}, "streams/a.ts", 1, "streams/a.ts", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Partner partner;
        ASSERT_NE(partner.Database(), nullptr);
        partner.Write("ReadTAPlay:Play:AVPlayerAbsoluteFileName", CParValue(std::string(c.fileBefore)));
        partner.Write("ReadTAPlay:Play:AVPlayerCommand", CParValue(c.commandBefore));

        TestAnalyzer analyzer;
        analyzer.Initialize(0, true);
        analyzer.SetPartnerNavigation(partner.Database());
        analyzer.StartWorker();
        analyzer.SetPlayControl(c.record);
        analyzer.Drain();
        analyzer.Shutdown();

        EXPECT_EQ(std::get<std::string>(partner.Read("ReadTAPlay:Play:AVPlayerAbsoluteFileName")), c.fileAfter);
        EXPECT_EQ(std::get<long>(partner.Read("ReadTAPlay:Play:AVPlayerCommand")), c.commandAfter);
        EXPECT_EQ(std::get<long>(partner.Read("ReadTAPlay:Play:TsAnalyzerStandard")), c.standardAfter);
    }
}

}  // namespace

namespace {

// The shipped analyzer library beside the program, with the partner's database playing a fixture.
TEST_F(Analyzer, LiveTreeComesFromTheAnalyzerLibrary) {
    const std::filesystem::path media(BtMediaFolder());
    std::filesystem::create_directories(media / "streams");
    std::filesystem::copy_file(std::filesystem::path(ANALYZER_TS_FIXTURES) / "two_programs.ts", media / "streams/two.ts");
    std::string error;
    CSmartPtr<CParameterDatabase> partner;
    partner.Attach(CParameterDatabase::Load(ANALYZER_PARTNER_DESCRIPTION, error));
    ASSERT_NE(partner, nullptr) << error;
    {
        CDbTaWrite transaction(CSmartPtr<IBTTransactionControl>(partner->WriteControl()));
        transaction->Write("ReadTAPlay:Play:AVPlayerAbsoluteFileName", CParValue(std::string("streams/two.ts")), 0);
        transaction->Write("ReadTAPlay:Play:AVPlayerCommand", CParValue(long{1}), 0);
        transaction.FinishSync();
    }

    TestAnalyzer analyzer;
    analyzer.Initialize(0, false);
    ASSERT_TRUE(analyzer.Library().IsLoaded());
    std::int32_t atsc = -1;
    analyzer.SetFileInfo(0, nullptr, nullptr, &atsc);
    analyzer.StartWorker();
    ASSERT_TRUE(analyzer.Post(kAnalyzerTick, 0));
    analyzer.Drain();
    EXPECT_TRUE(analyzer.IsDecoderAvailable());

    ServiceTree tree;
    analyzer.GetServiceTree(tree);
    // tools/tsfixtures/two_programs.probe.json: "Alpha" (PMT 4096: 0x100, 0x101), "Beta" (PMT 4097: 0x102..0x104).
    ASSERT_EQ(tree.services.size(), 2u);
    EXPECT_EQ(tree.services[0].name, "Alpha");
    EXPECT_EQ(tree.services[0].pmtPid, 4096);
    ASSERT_EQ(tree.services[1].streams.size(), 3u);
    EXPECT_EQ(tree.services[1].streams[2].pid, 0x104);
    const std::uint32_t count = analyzer.GetTreeCount();

    ASSERT_TRUE(analyzer.Post(kAnalyzerTick, 0));
    analyzer.Drain();
    EXPECT_EQ(analyzer.GetTreeCount(), count);  // the same tree again is no change
    analyzer.StopWorker();
}

}  // namespace
