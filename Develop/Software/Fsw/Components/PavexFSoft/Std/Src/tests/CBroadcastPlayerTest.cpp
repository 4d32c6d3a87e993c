#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "PlayerHarness.h"
#include "generator/media/Tsrelo.h"

namespace {

using playertest::PlayerHarness;

// A file reader whose answers the test sets; it counts the files it was asked to open.
struct ReaderScript {
    std::int32_t openResult = 0;
    std::int32_t fileType = TSRELO_FILE_TS;
    std::int32_t subKind = TSRELO_TS_188;
    std::int32_t infoResult = 0;
    int opens = 0;
};
ReaderScript g_reader;

class ScriptedReader : public ITsrelo {
public:
    std::int32_t Open(const char* pszPath, TSRELO_FILE_RECORD* pRecord) override {
        ++g_reader.opens;
        *pRecord = TSRELO_FILE_RECORD{};
        std::strncpy(pRecord->szName, pszPath, sizeof pRecord->szName - 1);
        pRecord->iFileType = g_reader.fileType;
        pRecord->iSubKind = g_reader.subKind;
        return g_reader.openResult;
    }
    // A block without tables: no services.
    std::int32_t GetInfo(TSRELO_FILE_RECORD, TSRELO_TS_INFO* pInfo) override {
        std::memset(pInfo->abData, 0, sizeof pInfo->abData);
        return g_reader.infoResult;
    }
    std::int32_t GetAvInfo(TSRELO_FILE_RECORD, TSRELO_AV_INFO*) override { return 0; }
    std::int32_t GetLoopTime(std::uint32_t, std::uint32_t, double, double*) override { return 0; }
};

void CreateScriptedReader(ITsrelo** ppReader) {
    *ppReader = new ScriptedReader;
}

class BroadcastPlayer : public PlayerHarness {
protected:
    void SetUp() override {
        g_reader = ReaderScript{};
        SetTsreloFactory(CreateScriptedReader);
    }
    void TearDown() override {
        PlayerHarness::TearDown();
        SetTsreloFactory(nullptr);
    }
    void StopAndClear() {
        Write({{"Command", CParValue(0L)}});
        Settle();
        PavexCommon::Reset();
    }
    std::int32_t BoundCommand() {
        CSectionLock lock(m_pTask->GetBinding().Lock());
        return m_pTask->GetBinding().m_command.value;
    }
};

TEST_F(BroadcastPlayer, TheLiveInputWithPlayStopsWithoutOpeningAFile) {
    Start(true);
    Play("Asi");
    EXPECT_EQ(Number("CommandStatus"), 0);
    EXPECT_EQ(BoundCommand(), 0);
    EXPECT_EQ(g_reader.opens, 0);
    EXPECT_TRUE(PavexCommon::GetErrors().empty());
}

TEST_F(BroadcastPlayer, APlayWithoutAChosenFileStopsAndSaysNoFileCanBeOpened) {
    Start(true);
    for (const char* name : {"OpenFile", ""}) {
        SCOPED_TRACE(name);
        Play(name);
        EXPECT_EQ(Number("CommandStatus"), 0);
        EXPECT_EQ(BoundCommand(), 0);
        EXPECT_EQ(g_reader.opens, 0);
        EXPECT_EQ(PavexCommon::GetErrors(), std::vector<int>{303510});
        StopAndClear();
    }
}

TEST_F(BroadcastPlayer, FilesTheReaderRefusesLeaveThePlayerStopped) {
    Start(true);
    struct Case {
        const char* what;
        std::int32_t openResult;
        std::int32_t infoResult;
        int error;
    };
    const Case cases[] = {
        {"cannot be opened", TSRELO_ERR_CANNOT_OPEN, 0, 303511},
        {"not a transport stream", TSRELO_ERR_NOT_TS, 0, 303512},
        {"another open failure", TSRELO_ERR_BAD_ARGUMENT, 0, 303510},
        {"no tables", 0, TSRELO_ERR_NO_TABLES, 303512},
        {"unreadable when described", 0, TSRELO_ERR_UNREADABLE, 303511},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StopAndClear();
        g_reader.openResult = c.openResult;
        g_reader.infoResult = c.infoResult;
        const int opensBefore = g_reader.opens;
        Play("streams/refused.ts");
        EXPECT_EQ(g_reader.opens, opensBefore + 1);
        EXPECT_EQ(PavexCommon::GetErrors(), std::vector<int>{c.error});
        EXPECT_EQ(Number("CommandStatus"), 0);
        EXPECT_EQ(BoundCommand(), 0);
    }
}

TEST_F(BroadcastPlayer, ANameLongerThanThePlayControlRecordHoldsIsRefusedUncut) {
    Start(true);
    const std::string name = "streams/" + std::string(252, 'a') + ".ts";  // 262 characters
    Play(name.c_str());
    EXPECT_EQ(g_reader.opens, 0);
    EXPECT_EQ(PavexCommon::GetErrors(), std::vector<int>{303510});
    EXPECT_EQ(Number("CommandStatus"), 0);
    m_pTask->Analyzer().Drain();
    EXPECT_EQ(std::get<std::string>(PartnerValue("ReadTAPlay:Play:AVPlayerAbsoluteFileName")), "");
}

TEST_F(BroadcastPlayer, StreamsOf208BytePacketsCannotUseTheTransportStreamOutput) {
    Start(true);
    EXPECT_EQ(Number("InterfaceSettings:TSAvailable"), -2);
    struct Case {
        std::int32_t fileType;
        std::int32_t subKind;
        long available;
    };
    const Case cases[] = {
        {TSRELO_FILE_TS, TSRELO_TS_208, -4},
        {TSRELO_FILE_TS, TSRELO_TS_204, -2},
        {TSRELO_FILE_TS, TSRELO_TS_208, -4},
        {TSRELO_FILE_AV, TSRELO_TS_208, -2},  // only a transport stream's sub-kind counts
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(file);
        g_reader.fileType = c.fileType;
        g_reader.subKind = c.subKind;
        Play(("streams/file" + std::to_string(++file) + ".ts").c_str());
        EXPECT_EQ(Number("CommandStatus"), 2);
        EXPECT_EQ(Number("InterfaceSettings:TSAvailable"), c.available);
    }
}

TEST_F(BroadcastPlayer, AStreamWithoutServicesShowsOneEntryInEachList) {
    Start(true);
    Write({{"AVPlayer:Source:ServiceList", CParValue(std::vector<std::string>{"old one", "old two"})},
           {"AVPlayer:Service:VideoServiceList", CParValue(std::vector<std::string>{"PID 1 MPEG-2"})},
           {"AVPlayer:Service:AudioServiceList", CParValue(std::vector<std::string>{"PID 2 MPEG-1", "PID 3 MPEG-1"})}});
    Play("streams/empty.ts");
    Tick();  // the analyzer's new (empty) tree
    EXPECT_EQ(List("AVPlayer:Source:ServiceList"), std::vector<std::string>{"No Service available"});
    EXPECT_EQ(List("AVPlayer:Service:VideoServiceList"), std::vector<std::string>{"No Video"});
    EXPECT_EQ(List("AVPlayer:Service:AudioServiceList"), std::vector<std::string>{"No Audio"});
}

TEST_F(BroadcastPlayer, OnlyTheTsPlayerTakesTheAvModeAndNeverInSimulation) {
    struct Step {
        const char* application;
        std::optional<int> avMode;  // on the board
    };
    const Step steps[] = {
        {"AV PLAYER", 1},
        {"TS PLAYER", 0},
        {"AV PLAYER", 1},
        {"AV GENER.", 1},  // the generator sets its own mode; the player leaves it
        {"AV PLAYER", 1},
    };
    for (const bool bSimulation : {false, true}) {
        SCOPED_TRACE(bSimulation ? "simulation" : "board");
        Start(bSimulation, "AV GENER.");
        EXPECT_FALSE(OrlixBoard::GetState().avMode.has_value());
        for (const Step& step : steps) {
            SCOPED_TRACE(step.application);
            SwitchTo(step.application);
            EXPECT_EQ(OrlixBoard::GetState().avMode, bSimulation ? std::nullopt : step.avMode);
            EXPECT_EQ(PavexCommon::GetCurrentApplication(), ApplicationTracker::IdOf(step.application));
        }
        if (bSimulation) {
            EXPECT_TRUE(OrlixBoard::GetCallTexts("CCSetAVMode").empty());
        }
        TearDown();
    }
}

TEST_F(BroadcastPlayer, TicksCountOnlyWhileActiveAndThePlayStateIsPolledFromTheFourth) {
    Start(true);
    m_pTask->DeactivateTask();
    m_pTask->OnTimer();
    EXPECT_EQ(m_pTask->GetTickCount(), 0u);
    m_pTask->ActivateTask(Database()->ReadControl(), Database()->WriteControl());
    // Active again, the stopped player applies its settings at its next notification and tells the partner
    // to stop: that has reached the partner before the test writes it.
    Settle();
    // The partner plays at 7.5 s; the player's time shows it only when it polls. Its serial output is the
    // player's own setting, so the poll changes nothing the player would send back.
    WritePartner({{"ReadTAPlay:Play:AVPlayerCommand", CParValue(1L)},
                  {"ReadTAPlay:Play:CurrentTime", CParValue(7.5)},
                  {"ReadTAPlay:Play:TsSerialOutput", CParValue(1L)}});
    const double expected[] = {0.0, 0.0, 0.0, 7.5, 7.5, 8.5, 8.5, 9.5};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        if (i == 4) WritePartner({{"ReadTAPlay:Play:CurrentTime", CParValue(8.5)}});
        if (i == 6) WritePartner({{"ReadTAPlay:Play:CurrentTime", CParValue(9.5)}});
        Tick();
        EXPECT_EQ(m_pTask->GetTickCount(), i + 1);
        EXPECT_EQ(std::get<double>(Value("AVPlayer:CurrentTime")), expected[i]);
    }
}

TEST_F(BroadcastPlayer, ThePartnersPacketLengthAndSerialOutputReachTheInterfaceParameters) {
    Start(true);
    struct Case {
        long packetCode;  // ReadTAPlay:Play:TsPacketLength
        long serial;      // ReadTAPlay:Play:TsSerialOutput
        long asi;         // InterfaceSettings:Ts:Asi
    };
    const Case cases[] = {{1, 1, 0}, {2, 0, 1}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packetCode);
        WritePartner({{"ReadTAPlay:Play:TsPacketLength", CParValue(c.packetCode)},
                      {"ReadTAPlay:Play:TsSerialOutput", CParValue(c.serial)}});
        m_pTask->PollPlayState();
        Settle();
        EXPECT_EQ(Number("InterfaceSettings:Ts:PacketLength"), c.packetCode);
        EXPECT_EQ(Number("InterfaceSettings:Ts:Asi"), c.asi);
    }
}

// The board's SCART setting {first flag, second flag, format} from the component colour and the monitor
// input: the same whether the player found the settings when it started or they were made while it ran.
TEST_F(BroadcastPlayer, TheScartOutputIsTheSameLiveAsAfterARestart) {
    using playertest::Values;
    struct Case {
        long colour;  // InterfaceSettings:Component:Color: 0 RGB, 1 YPbPr
        long select;  // InterfaceSettings:Scart:MonitorInputSelect: 0 composite, 1 component, 2 Y/C
        std::array<int, 3> board;
    };
    // As the AV generator drives it: component sets the second flag, Y/C the first.
    const Case cases[] = {
        {0, 1, {0, 1, 0}},
        {1, 1, {0, 1, 0}},
        {1, 2, {1, 0, 0}},
        {0, 2, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << ", select " << c.select);
        const Values settings = {{"InterfaceSettings:Component:Color", CParValue(c.colour)},
                                 {"InterfaceSettings:Scart:MonitorInputSelect", CParValue(c.select)}};
        Start(false, "AV PLAYER", settings);
        EXPECT_EQ(OrlixBoard::GetState().scart, c.board) << "found at the start";
        TearDown();

        Start(false);
        Write({settings[1]});
        Settle();
        Write({{"InterfaceSettings:Component:Color", CParValue(1 - c.colour)}});
        Settle();
        Write({settings[0]});
        Settle();
        EXPECT_EQ(OrlixBoard::GetState().scart, c.board) << "made while it ran";
        TearDown();
    }
}

TEST_F(BroadcastPlayer, AnEdidFileRequestOutsideTheMediaFolderIsSignalled) {
    Start(true);
    Write({{"DisplayData:Vga:AbsoluteFileName", CParValue(std::string("edid/vga.bin"))}});
    EXPECT_TRUE(std::filesystem::exists(m_media / "edid/vga.bin"));
    EXPECT_TRUE(PavexCommon::GetSignalledErrors().empty());
    Write({{"DisplayData:Hdmi:AbsoluteFileName", CParValue(std::string("/tmp/../etc/hdmi.txt"))}});
    EXPECT_EQ(PavexCommon::GetSignalledErrors(), std::vector<int>{303750});
}

}  // namespace
