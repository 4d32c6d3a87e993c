// The AV player's rules, run by the parameter database from a small description that binds their
// reference names. Play files are described by a stand-in reader (set per case), or read by the real
// reader from the AV files of the generator's rule tests. Each case is one write transaction on a fresh
// database, after the writes that make its starting state.

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "RuleDatabaseTest.h"
#include "TempHome.h"
#include "generator/BtError.h"
#include "generator/media/MediaFolder.h"
#include "generator/media/Tsrelo.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace player_rules_test_file {

namespace {

const char* const kPlayerRulesDescription = R"({
  "name": "PlayerRules",
  "parameters": [
    {"path": "Player:Name", "type": "string", "initial": ""},
    {"path": "Player:Absolute", "type": "string", "initial": ""},
    {"path": "Player:Softkey", "type": "enum", "values": ["Start", "Stop", "Reset", "Spare", "Done"], "initial": 4},
    {"path": "Player:FileType", "type": "enum", "values": ["None", "TS", "AV"], "initial": 0},
    {"path": "Player:Command", "type": "enum", "values": ["Stop", "Play"], "initial": 0},
    {"path": "Player:LoopTime", "type": "double", "initial": 0},
    {"path": "Player:FileInfo", "type": "string", "initial": ""},
    {"path": "Player:RateInfo", "type": "string", "initial": ""},
    {"path": "Player:Status", "type": "enum", "values": ["Idle", "Playing", "Loading"], "initial": 0},
    {"path": "Window:Start", "type": "double", "initial": 0},
    {"path": "Window:Stop", "type": "double", "initial": 0},
    {"path": "Window:Current", "type": "double", "initial": 0},
    {"path": "Window:Active", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "File:Select", "type": "enum", "values": ["None", "First", "Second", "Third"], "initial": 0},
    {"path": "File:Absolute", "type": "string", "initial": ""},
    {"path": "File:History", "type": "stringArray", "initial": ["a.avf", "b.avf", "clips/long_44100.avf"]},
    {"path": "Interface:ComponentColor", "type": "enum", "values": ["RGB", "YPbPr", "YCbCr"], "initial": 0},
    {"path": "Interface:VgaColor", "type": "enum", "values": ["RGB", "YPbPr", "YCbCr"], "initial": 0},
    {"path": "Check:ColorSystem", "type": "enum", "values": ["PAL", "NTSC"], "initial": 1},
    {"path": "Check:Other", "type": "double", "initial": 0}
  ],
  "rules": [
    {"plugin": "PavexBroadcastDatabase", "export": "DepGenerator", "references": ["Player:Name", "Player:Absolute",
      "Player:Softkey", "Player:FileType", "Player:Command", "Player:LoopTime", "Player:FileInfo", "Player:RateInfo",
      "Player:Status"]},
    {"plugin": "PavexBroadcastDatabase", "export": "DepWindowSoftKeys", "references": ["Player:LoopTime",
      "Player:Softkey", "Player:Status", "Window:Start", "Window:Stop", "Window:Current", "Player:FileType",
      "Window:Active"]},
    {"plugin": "PavexBroadcastDatabase", "export": "DepBroadcastFileHistorySelect",
     "references": ["File:Select", "File:Absolute", "File:History"]},
    {"plugin": "PavexBroadcastDatabase", "export": "DepAVPlayerInterfaceSettings",
     "references": ["Interface:ComponentColor", "Interface:VgaColor"]},
    {"plugin": "PavexBroadcastDatabase", "export": "DepAVPlayerCheckSettings", "references": ["Check:ColorSystem",
      "Check:Other", "Check:Other", "Check:Other", "Check:Other", "Check:Other", "Check:Other", "Check:Other",
      "Check:Other", "Check:Other"]}
  ]
})";

// 2026-12-14 12:00 UTC as a Windows file time (100-ns steps since 1601-01-01), in halves.
constexpr std::uint32_t kNoonLow = 2769100800U;
constexpr std::uint32_t kNoonHigh = 31296450U;

// What the stand-in reader answers.
struct Script {
    std::int32_t openResult = 0;
    std::int32_t fileType = TSRELO_FILE_TS;
    std::uint64_t size = 0;
    std::int32_t infoResult = 0;
    double tsRate = 0, tsLoopUs = 0;
    std::int32_t avResult = 0;
    double avRate = 0, avLoopMs = 0;
};
Script g_script;
double g_loopTimeRate = -1;  // the rate the rule asked a loop time for

class ScriptedReader : public ITsrelo {
public:
    std::int32_t Open(const char*, TSRELO_FILE_RECORD* record) override {
        std::memset(record, 0, sizeof *record);
        record->iFileType = g_script.fileType;
        record->dwSizeLow = static_cast<std::uint32_t>(g_script.size);
        record->dwSizeHigh = static_cast<std::uint32_t>(g_script.size >> 32);
        record->dwLastWriteLow = kNoonLow;
        record->dwLastWriteHigh = kNoonHigh;
        return g_script.openResult;
    }
    std::int32_t GetInfo(TSRELO_FILE_RECORD, TSRELO_TS_INFO* info) override {
        std::memcpy(info->abData, &g_script.tsRate, sizeof(double));
        std::memcpy(info->abData + sizeof(double), &g_script.tsLoopUs, sizeof(double));
        return g_script.infoResult;
    }
    std::int32_t GetAvInfo(TSRELO_FILE_RECORD, TSRELO_AV_INFO* info) override {
        info->dDataRate = g_script.avRate;
        info->dLoopTimeMs = g_script.avLoopMs;
        return g_script.avResult;
    }
    // Bits of the file at the given rate, in ms.
    std::int32_t GetLoopTime(std::uint32_t low, std::uint32_t high, double rate, double* loopMs) override {
        g_loopTimeRate = rate;
        *loopMs = static_cast<double>((static_cast<std::uint64_t>(high) << 32) | low) * 8 / rate * 1000;
        return 0;
    }
};

void makeScriptedReader(ITsrelo** reader) {
    *reader = new (std::nothrow) ScriptedReader;
}

using namespace ruletest;

class PlayerRulesTest : public RuleDatabaseTest {
protected:
    PlayerRulesTest() : RuleDatabaseTest(kPlayerRulesDescription) {}
    void TearDown() override {
        RuleDatabaseTest::TearDown();
        SetTsreloFactory(nullptr);
    }

    testing_support::TempHome m_home{"pavex-player-rules"};
};

TEST_F(PlayerRulesTest, NewPlayFileIsDescribed) {
    struct FileCase {
        Script script;
        Case c;
        double loopTimeRate;  // -1: no loop time asked for
    };
    const FileCase cases[] = {
        // 12,500,000 us = 12.5 s; 2,000,000 bit/s = 2000 kbit/s = 2 Mbit/s.
        {{.fileType = TSRELO_FILE_TS, .size = 1536, .tsRate = 2000000, .tsLoopUs = 12500000},
         {"a transport stream", {}, {text("Player:Absolute", "D:\\streams\\news.ts")},
          {{"Player:FileType", 1}, {"Player:LoopTime", 12.5}, {"Player:Command", 1}, {"Player:Softkey", 4}},
          {{"Player:Absolute", "D:/streams/news.ts"}, {"Player:Name", "news.ts"},
           {"Player:RateInfo", "12.5 s / 2 Mbit/s"}, {"Player:FileInfo", "2026-12-14 / 1.5 kByte"}}},
         -1},
        // 3,221,225,472 = 3 * 1024^3.
        {{.fileType = TSRELO_FILE_AV, .size = 3221225472ULL, .avRate = 1500000000, .avLoopMs = 250},
         {"an AV file of 3 GByte", {}, {text("Player:Absolute", "big.avf")},
          {{"Player:FileType", 2}, {"Player:LoopTime", 0.25}, {"Player:Command", 1}},
          {{"Player:FileInfo", "2026-12-14 / 3 GByte"}, {"Player:RateInfo", "0.25 s / 1.5 Gbit/s"}}},
         -1},
        // 1,250,000 bytes = 10,000,000 bit; at the slowest rate of 100,000 bit/s that is 100 s.
        {{.fileType = TSRELO_FILE_AV, .size = 1250000, .avResult = TSRELO_ERR_NO_LOOP_TIME, .avRate = 0},
         {"an AV file without a loop time plays as long as its size takes", {},
          {text("Player:Absolute", "still.avf")},
          {{"Player:FileType", 2}, {"Player:LoopTime", 100}, {"Player:Command", 1}},
          {{"Player:RateInfo", " --- s /  --- bit/s"}, {"Player:FileInfo", "2026-12-14 / 1.19209 MByte"}}},
         100000},
        {{.fileType = TSRELO_FILE_AV, .size = 1250000, .avResult = TSRELO_ERR_AV_LAYOUT, .avRate = 400000},
         {"an AV file of another layout at its own rate", {}, {text("Player:Absolute", "old.avf")},
          {{"Player:LoopTime", 25}}, {{"Player:RateInfo", " --- s /  --- bit/s"}}},
         400000},
        {{.fileType = TSRELO_FILE_AV, .size = 1250000, .avResult = TSRELO_ERR_UNREADABLE},
         {"an AV file that cannot be read again", {num("Player:LoopTime", 7)}, {text("Player:Absolute", "gone.avf")},
          {{"Player:FileType", 2}, {"Player:LoopTime", 0}, {"Player:Command", 1}},
          {{"Player:RateInfo", " --- s /  --- bit/s"}}},
         -1},
        {{.fileType = 5, .size = 2048},
         {"another kind of play file", {}, {text("Player:Absolute", "other.bin")},
          {{"Player:FileType", 0}, {"Player:Command", 0}},
          {{"Player:RateInfo", " --- s /  --- bit/s"}, {"Player:FileInfo", "2026-12-14 / 2 kByte"}}},
         -1},
        {{.openResult = TSRELO_ERR_CANNOT_OPEN},
         {"a failed open", {en("Player:Command", 1), num("Player:LoopTime", 7)}, {text("Player:Absolute", "none.ts")},
          {{"Player:FileType", 0}, {"Player:Command", 0}, {"Player:LoopTime", 0}},
          {{"Player:RateInfo", " --- / --- "}, {"Player:FileInfo", " "}, {"Player:Name", "none.ts"}}},
         -1},
        {{.fileType = TSRELO_FILE_TS, .infoResult = TSRELO_ERR_NO_TABLES},
         {"a stream without tables", {}, {text("Player:Absolute", "bare.ts")},
          {{"Player:FileType", 1}, {"Player:LoopTime", 0}, {"Player:Command", 1}}, {{"Player:RateInfo", " "}}},
         -1},
    };
    SetTsreloFactory(makeScriptedReader);
    // The texts keep their decimal points under a comma-decimal locale.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        const std::string previous = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, locale) == nullptr) GTEST_SKIP() << locale << " is not installed (scripts/setup generates it)";
        SCOPED_TRACE(locale);
        for (const FileCase& fc : cases) {
            g_script = fc.script;
            g_loopTimeRate = -1;
            Run(fc.c);
            EXPECT_EQ(g_loopTimeRate, fc.loopTimeRate) << fc.c.name;
        }
        std::setlocale(LC_ALL, previous.c_str());
    }
}

TEST_F(PlayerRulesTest, RealReaderDescribesAnAvFile) {
    const std::filesystem::path clips = std::filesystem::path(BtMediaFolder()) / "clips";
    std::filesystem::create_directories(clips);
    // An AV file of the generator's rule tests: 3000 frames at 25 per second, a loop of 120 s.
    std::filesystem::copy_file(std::filesystem::path(PAVEX_AV_FIXTURES) / "long_44100.avf",
                               clips / "long_44100.avf");
    Run({"AV file", {}, {text("Player:Absolute", "clips/long_44100.avf")},
         {{"Player:FileType", 2}, {"Player:LoopTime", 120}, {"Player:Command", 1}}});
}

TEST_F(PlayerRulesTest, IdlePlayerStopsTheCommand) {
    Run({"idle while playing", {en("Player:Command", 1), en("Player:Status", 1)}, {en("Player:Status", 0)},
         {{"Player:Command", 0}}});
}

TEST_F(PlayerRulesTest, WindowIsActiveUnlessAStreamPlays) {
    const Case cases[] = {
        {"an AV file while idle", {}, {en("Player:FileType", 2), en("Player:Status", 1)}, {{"Window:Active", 1}}},
        {"a transport stream", {}, {en("Player:FileType", 1), en("Player:Status", 1)}, {{"Window:Active", 0}}},
        {"an AV file while loading", {en("Player:FileType", 2)}, {en("Player:Status", 2)}, {{"Window:Active", 0}}},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerRulesTest, SoftKeysMoveTheWindowWithinTheLoop) {
    const Case cases[] = {
        {"reset in a loop of 0.5 s", {num("Player:LoopTime", 0.5), num("Window:Current", 0.3)},
         {en("Player:Softkey", 2)},
         {{"Window:Start", 0}, {"Window:Stop", 0.5}, {"Window:Current", 0}, {"Player:Softkey", 4}}},
        // maxStart = stop - 1 = 59.
        {"start from a current time past the stop",
         {num("Player:LoopTime", 100), num("Window:Stop", 60), num("Window:Start", 30), num("Window:Current", 70)},
         {en("Player:Softkey", 0)},
         {{"Window:Start", 59}, {"Window:Current", 59}, {"Window:Stop", 60}, {"Player:Softkey", 4}}},
        {"start from a current time inside",
         {num("Player:LoopTime", 100), num("Window:Stop", 60), num("Window:Start", 30), num("Window:Current", 40)},
         {en("Player:Softkey", 0)},
         {{"Window:Start", 40}, {"Window:Current", 40}, {"Player:Softkey", 4}}},
        // minStop = start + 1 = 31.
        {"stop from a current time below the start",
         {num("Player:LoopTime", 100), num("Window:Stop", 60), num("Window:Start", 30), num("Window:Current", 10)},
         {en("Player:Softkey", 1)},
         {{"Window:Stop", 31}, {"Window:Current", 31}, {"Window:Start", 30}, {"Player:Softkey", 4}}},
        {"reset in a loop of 100 s",
         {num("Player:LoopTime", 100), num("Window:Stop", 60), num("Window:Start", 30), num("Window:Current", 40)},
         {en("Player:Softkey", 2)},
         {{"Window:Start", 0}, {"Window:Stop", 100}, {"Window:Current", 0}, {"Player:Softkey", 4}}},
        // A window shorter than a second at the end of the loop: the start stays a second below the stop,
        // maxStart = 99.8 - 1.
        {"a start at the end of the loop",
         {num("Player:LoopTime", 100), num("Window:Stop", 99.8), num("Window:Start", 99.5),
          num("Window:Current", 100)},
         {en("Player:Softkey", 0)},
         {{"Window:Start", 98.8}, {"Window:Current", 98.8}, {"Window:Stop", 99.8}, {"Player:Softkey", 4}}},
        // A stop before the first second of the loop: the stop comes a second after the start.
        {"a stop at the beginning of the loop",
         {num("Player:LoopTime", 100), num("Window:Stop", 0.5), num("Window:Start", 0), num("Window:Current", 0.2)},
         {en("Player:Softkey", 1)},
         {{"Window:Start", 0}, {"Window:Stop", 1}, {"Window:Current", 1}, {"Player:Softkey", 4}}},
        {"a value that is no key", {num("Player:LoopTime", 100), num("Window:Current", 40)},
         {en("Player:Softkey", 3)},
         {{"Window:Start", 0}, {"Window:Current", 40}, {"Player:Softkey", 3}}},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerRulesTest, StopTimeLimitsFollowTheWindow) {
    Run({"reset in a loop of 100 s",
         {num("Player:LoopTime", 100), num("Window:Stop", 60), num("Window:Start", 30)},
         {en("Player:Softkey", 2)}});
    CDbParNumScalar<double> start(m_navigation, CBtString("Window:Start"), 0);
    CDbParNumScalar<double> stop(m_navigation, CBtString("Window:Stop"), 0);
    EXPECT_DOUBLE_EQ(start.Min(), 0);
    // The limits come from the window the key made, 0 to 100: stop - 1 and start + 1.
    EXPECT_DOUBLE_EQ(start.Max(), 99);
    EXPECT_DOUBLE_EQ(stop.Min(), 1);
    EXPECT_DOUBLE_EQ(stop.Max(), 100);
    EXPECT_DOUBLE_EQ(stop.Default(), 100);
}

// A play file chosen, then the window's start and stop set one after the other, as a client sets them: the
// start stays at least a second below the stop whatever is asked.
TEST_F(PlayerRulesTest, TheWindowNeverStartsAfterItStops) {
    // tools/tsfixtures/two_programs.ts: 379,572 bytes at ffmpeg's mux rate of 1,000,000 bit/s, 3.036576 s.
    constexpr double kLoop = 379572 * 8 / 1000000.0;
    g_script = {.fileType = TSRELO_FILE_TS, .size = 379572, .tsRate = 1000000, .tsLoopUs = kLoop * 1000000};
    SetTsreloFactory(makeScriptedReader);
    Open();
    ASSERT_NE(m_navigation, nullptr);
    ASSERT_EQ(Commit({text("Player:Absolute", "two_programs.ts")}), nullptr);
    CDbParNumScalar<double> start(m_navigation, CBtString("Window:Start"), 0);
    CDbParNumScalar<double> stop(m_navigation, CBtString("Window:Stop"), 0);
    EXPECT_DOUBLE_EQ(Read("Player:LoopTime"), kLoop);
    EXPECT_DOUBLE_EQ(start.Val(), 0);
    EXPECT_DOUBLE_EQ(stop.Val(), kLoop);
    EXPECT_DOUBLE_EQ(start.Max(), kLoop - 1);
    EXPECT_DOUBLE_EQ(stop.Min(), 1);

    // The database takes a value beyond the limits as the limit.
    struct Step {
        const char* path;
        double value;
        double start, stop;
    };
    const Step steps[] = {
        {"Window:Start", 3, kLoop - 1, kLoop},  // past the last second of the loop
        {"Window:Start", 1.5, 1.5, kLoop},
        {"Window:Stop", 2.2, 1.5, 2.5},  // less than a second after the start
        {"Window:Stop", 2.8, 1.5, 2.8},
        {"Window:Start", 2, 1.8, 2.8},  // less than a second before the stop
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.path << " " << step.value);
        ASSERT_EQ(Commit({num(step.path, step.value)}), nullptr);
        EXPECT_DOUBLE_EQ(Read("Window:Start"), step.start);
        EXPECT_DOUBLE_EQ(Read("Window:Stop"), step.stop);
        EXPECT_LE(Read("Window:Start") + 1, Read("Window:Stop"));
    }
}

TEST_F(PlayerRulesTest, SharedRulesAnswerAsInTheGenerator) {
    const std::filesystem::path clips = std::filesystem::path(BtMediaFolder()) / "clips";
    std::filesystem::create_directories(clips);
    std::filesystem::copy_file(std::filesystem::path(PAVEX_AV_FIXTURES) / "long_44100.avf",
                               clips / "long_44100.avf");
    const Case cases[] = {
        {"the third history entry", {}, {text("File:Absolute", "clips/long_44100.avf")}, {{"File:Select", 3}}},
        {"a missing file", {text("File:Absolute", "clips/long_44100.avf")}, {text("File:Absolute", "clips/missing.avf")},
         {{"File:Select", 0}}, {{"File:Absolute", ""}}},
        {"the component colour leads", {}, {en("Interface:ComponentColor", 2)},
         {{"Interface:ComponentColor", 2}, {"Interface:VgaColor", 2}}},
        {"the colour-system check changes nothing", {}, {num("Check:Other", 5)},
         {{"Check:ColorSystem", 1}, {"Check:Other", 5}}},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerRulesTest, MissingReaderIsAPlatformError) {
    SetTsreloFactory([](ITsrelo** reader) { *reader = nullptr; });
    Open();
    ASSERT_NE(m_navigation, nullptr);
    try {
        Commit({text("Player:Absolute", "news.ts")});
        ADD_FAILURE() << "no error raised";
    } catch (const CBtError& error) {
        EXPECT_EQ(error.GetCondition(), "m_pIAvrelo == NULL");
        EXPECT_EQ(error.GetHResult(), E_POINTER);
        EXPECT_EQ(std::filesystem::path(error.GetSourceFile()).filename(), "DepGenerator.cpp");
    }
}

}  // namespace

}  // namespace player_rules_test_file
