/*
 * Runs the setup task on a simulated platform and board and checks the values it publishes:
 * firmware and hardware rows, options, power-on count, operation time and computer name. A test
 * chooses the platform, starts the task, and then reads the "Setup:" values; where something must
 * be prepared before activation, the task is started without it and activated by hand. Values
 * written by a test are handled by the task, so Flush comes before their effect is checked.
 * Reading the history file is tested without a task.
 */
#include "CSetup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SetupFixture.h"
#include "generator/BtError.h"
#include "generator/board/Orlix.h"
#include "win32/ComputerName.h"

namespace {

using Strings = std::vector<std::string>;

// Binary mode keeps the line ends as they are stored. A file that cannot be opened gives an empty
// string.
std::string FileText(const char* pszPath) {
    std::ifstream file(pszPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class CSetupTest : public SetupFixture {};

// EXPECT instead of ASSERT, because an ASSERT cannot be used in a function that returns a value.
// After a failed read the result is 0.
std::uint32_t BoardWord() {
    std::uint32_t uWord = 0;
    EXPECT_NE(GetBBConfigEpromBlock300(&uWord), 0);
    return uWord;
}

}  // namespace

TEST_F(CSetupTest, InSimulationTheInformationShowsTheSimulatedBoard) {
    UsePlatform(true, "2048", {{"StockNo", "2110.4400.02"}, {"SerialNo", "101234"}});
    StartTask();
    EXPECT_TRUE(m_pTask->HasPartnerNavigation());

    EXPECT_EQ(
        Rows(Value("Setup:InfoFirmware:Module")),
        (Strings{"Brantel PAVEX BASE SOFTWARE", "Brantel VESTRAL SOFTWARE", "PIF FPGA VERSION", "GBB FPGA VERSION"}));
    // The columns are parallel lists: row n of each belongs to the same module.
    EXPECT_EQ(Rows(Value("Setup:InfoFirmware:Version")),
              (Strings{"02.00.00.00", "02.01.89.00", "01.03.05.00", "02.04.06.00"}));
    EXPECT_EQ(Text(Value("Setup:InfoFirmware:HistoryData")), FileText(SETUP_HISTORY));

    EXPECT_EQ(Text(Value("Setup:InfoHardware:DeviceName")), KorrinCommon::GetDevice());
    // The stock number splits after nine characters and after the tenth.
    EXPECT_EQ(Rows(Value("Setup:InfoHardware:Name")), (Strings{"PAVEX", "2GB AV MEMORY"}));
    // From "2110.4400.02" the first nine characters give "2110.4400", the tenth is the point, and
    // the rest gives the "02" of the next column. The memory row has no number and shows "-".
    EXPECT_EQ(Rows(Value("Setup:InfoHardware:IdentNo")), (Strings{"2110.4400", "-"}));
    EXPECT_EQ(Rows(Value("Setup:InfoHardware:Var")), (Strings{"02", "-"}));
    EXPECT_EQ(Rows(Value("Setup:InfoHardware:SerialNo")), (Strings{"101234", "-"}));
    EXPECT_EQ(Rows(Value("Setup:InfoHardware:Ci")), (Strings{"00.00", "-"}));
    EXPECT_EQ(Rows(Value("Setup:InfoHardware:HwCode")), (Strings{"0", "-"}));
    const long count = std::get<long>(Value("Setup:InfoHardware:PowerOnCount"));
    // The simulated count is not a fixed number, so only its range of 0 to 99 is checked.
    EXPECT_GE(count, 0);
    EXPECT_LT(count, 100);

    // A simulated instrument has the decoder.
    EXPECT_TRUE(KorrinCommon::OptionInstalled(CSetup::kDecoderOption));
    EXPECT_TRUE(KorrinCommon::OptionInstalled(CSetup::kOption2050));
    EXPECT_EQ(Rows(Value("Setup:HardwareOptions:Type")), (Strings{"PAVEX-B30"}));
    EXPECT_EQ(Rows(Value("Setup:HardwareOptions:Designation")), (Strings{"HD/SD DECODER"}));
    EXPECT_EQ(Rows(Value("Setup:HardwareOptions:OrderNo")).size(), 1u);
    // Nothing was renamed or reported on the way.
    EXPECT_TRUE(PavexCommon::GetErrors().empty());
}

TEST_F(CSetupTest, TheBoardGivesTheFpgaRowsAndTheMemoryRow) {
    struct Case {
        const char* pszAvRamMiB;
        Strings names;
        Strings identNos;
        bool bMemoryOption;
    };
    // The size decides the second hardware row: 0 leaves it out, and 4096 is the one case here
    // that brings an identification number and a second option. With no stock number given, the
    // first row shows "0000.0000".
    const Case cases[] = {
        {"1024", {"PAVEX", "1024MB AVG RAM"}, {"0000.0000", "-"}, false},
        {"2048", {"PAVEX", "2GB AV MEMORY"}, {"0000.0000", "-"}, false},
        {"4096", {"PAVEX", "4GB AV MEMORY EXTENSION"}, {"0000.0000", "2110.8006"}, true},
        {"0", {"PAVEX"}, {"0000.0000"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszAvRamMiB);
        UsePlatform(false, c.pszAvRamMiB);
        StartTask();
        // Board settings of the simulated board: FPGA 0 "3.2.17", FPGA 1 "2.8.4".
        EXPECT_EQ(Rows(Value("Setup:InfoFirmware:Version")),
                  (Strings{"02.00.00.00", "02.01.89.00", "03.02.17.00", "02.08.04.00"}));
        EXPECT_EQ(Rows(Value("Setup:InfoHardware:Name")), c.names);
        EXPECT_EQ(Rows(Value("Setup:InfoHardware:IdentNo")), c.identNos);
        // The analyzer library beside the program says the decoder can be used.
        EXPECT_TRUE(KorrinCommon::OptionInstalled(CSetup::kDecoderOption));
        const Strings types = Rows(Value("Setup:HardwareOptions:Type"));
        Strings expected = {"PAVEX-B30"};
        if (c.bMemoryOption)
            expected.push_back("PAVEX-B10");
        EXPECT_EQ(types, expected);
        if (!c.bMemoryOption) {
            EXPECT_LE(types.size(), 1u);
        }
        // Ends the task before the next case sets up another platform.
        StopTask();
    }
}

TEST_F(CSetupTest, AnFpgaThatDoesNotAnswerHasNoRow) {
    UsePlatform(false);
    // One query fails, and only the PIF row drops out. The GBB row stays, and the module and
    // version columns shorten together, so the rows still match.
    ASSERT_TRUE(OrlixBoard::InjectFault("CCGetFPGAVersion", 1));
    StartTask();
    EXPECT_EQ(Rows(Value("Setup:InfoFirmware:Module")),
              (Strings{"Brantel PAVEX BASE SOFTWARE", "Brantel VESTRAL SOFTWARE", "GBB FPGA VERSION"}));
    EXPECT_EQ(Rows(Value("Setup:InfoFirmware:Version")), (Strings{"02.00.00.00", "02.01.89.00", "02.08.04.00"}));
}

TEST_F(CSetupTest, EachActivationCountsOnePowerOnInTheTopFourteenBits) {
    struct Case {
        std::uint32_t uWord;
        long iCount;
        std::uint32_t uWordAfter;
    };
    // The count is the word shifted right by 18 bits, so one power-on adds 0x00040000. From
    // 0x00041234, count 1 becomes 2 and the word 0x00081234. 0xFFF80000 holds 16382 and can take
    // one more; 16383 is the largest value of 14 bits and stays, because another step would wrap
    // to 0.
    const Case cases[] = {
        {0x00000000u, 1, 0x00040000u},
        {0x00041234u, 2, 0x00081234u},      // the low 18 bits are kept
        {0xFFF80000u, 16383, 0xFFFC0000u},  // 16382 + 1
        {0xFFFC0005u, 16383, 0xFFFC0005u},  // full: not written back
    };
    UsePlatform(false);
    // Started without activation, since each case has to set the word first.
    StartTask(true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uWord);
        ASSERT_NE(SetBBConfigEpromBlock300(c.uWord), 0);
        // Cleared after the test's own write, which would otherwise be counted below.
        OrlixBoard::ClearCallLog();
        Activate();
        EXPECT_EQ(std::get<long>(Value("Setup:InfoHardware:PowerOnCount")), c.iCount);
        EXPECT_EQ(BoardWord(), c.uWordAfter);
        EXPECT_EQ(OrlixBoard::GetCallTexts("SetBBConfigEpromBlock300").size(), c.uWord == c.uWordAfter ? 0u : 1u);
        // Without this the next case would not begin with a new activation.
        m_pTask->DeactivateTask();
    }
}

TEST_F(CSetupTest, ThePowerOnCountIsKeptAcrossARestartOfTheBoard) {
    UsePlatform(false);
    // Starts from a known count of 0, so that the activation inside StartTask gives 1.
    ASSERT_NE(SetBBConfigEpromBlock300(0), 0);
    StartTask();
    EXPECT_EQ(std::get<long>(Value("Setup:InfoHardware:PowerOnCount")), 1);
    StopTask();

    BindNewBoard(m_pci);  // a power cycle: the board reads its EEPROM again
    StartTask();
    // A 2 is reached only if the first count was stored on the board and not just kept in the
    // task.
    EXPECT_EQ(std::get<long>(Value("Setup:InfoHardware:PowerOnCount")), 2);
}

TEST_F(CSetupTest, AnUnreadableConfigurationBlockLeavesTheCountAlone) {
    UsePlatform(false);
    ASSERT_TRUE(OrlixBoard::InjectFault("GetBBConfigEpromBlock300"));
    StartTask(true, false);
    // A marker value: if it is still there after activation, no count was published.
    Write({{"Setup:InfoHardware:PowerOnCount", CParValue(77L)}});
    Activate();
    EXPECT_EQ(std::get<long>(Value("Setup:InfoHardware:PowerOnCount")), 77);
    // Nothing may be written back either, since a word built without the old one would lose the
    // stored count.
    EXPECT_TRUE(OrlixBoard::GetCallTexts("SetBBConfigEpromBlock300").empty());
}

TEST_F(CSetupTest, ActivationWithoutThePartnerFailsBeforeTheThreadStarts) {
    UsePlatform(true);
    // The first argument leaves the partner out; the second leaves the activation to the try
    // block.
    StartTask(false, false);
    try {
        Activate();
        FAIL() << "activation went on without its partner";
    } catch (const CBtError& error) {
        EXPECT_EQ(error.GetCondition(), "HResult was invalid");
    }
    // A failed activation leaves no thread running and, as the next check shows, no hardware rows.
    EXPECT_EQ(m_pTask->GetThreadState(), CFSoftTask::kNotRunning);
    EXPECT_TRUE(Rows(Value("Setup:InfoHardware:Name")).empty());
}

TEST_F(CSetupTest, TheTimerRefreshesEveryTenthAndWritesTheTimeEveryHour) {
    UsePlatform(true);
    // Atomic, because the adapter source may be called from the task's thread as well as from this
    // one.
    std::atomic<int> refreshes{0};
    setNetworkAdapterSource([&refreshes] {
        ++refreshes;
        return std::vector<NetworkAdapter>{};
    });
    StartTask();
    std::vector<std::uint32_t> refreshedAt;
    std::vector<std::pair<std::uint32_t, std::string>> timeWritten;
    for (std::uint32_t n = 0; n <= 3610; ++n) {
        // A marker before each time-out, so that a time is noticed whenever it is written, even if
        // it equals the last one.
        Write({{"Setup:InfoHardware:OperationTime", CParValue(std::string("-"))}});
        // Taken anew for each time-out, so calls made while the task was starting do not count.
        const int before = refreshes;
        m_pTask->OnTimer();
        if (refreshes != before)
            refreshedAt.push_back(n);
        const std::string time = Text(Value("Setup:InfoHardware:OperationTime"));
        if (time != "-")
            timeWritten.emplace_back(n, time);
    }
    // Refreshes at 0, 10, 20 and so on up to 3610 make 361 + 1 = 362.
    ASSERT_EQ(refreshedAt.size(), 362u);
    EXPECT_EQ(refreshedAt[0], 0u);
    EXPECT_EQ(refreshedAt[1], 10u);
    EXPECT_EQ(refreshedAt.back(), 3610u);
    // In simulation the hours count the time-outs: (3600 + 1) / 3600 = 1.
    const std::vector<std::pair<std::uint32_t, std::string>> expected = {{0, "0 h"}, {3600, "1 h"}};
    // The first entry follows the same formula: at n = 0 it is (0 + 1) / 3600 = 0 in whole
    // numbers.
    EXPECT_EQ(timeWritten, expected);
    EXPECT_EQ(m_pTask->GetTimerCount(), 3611u);
}

TEST_F(CSetupTest, OutOfSimulationTheTimeIsThePlatformsOperationTime) {
    UsePlatform(false, "2048", {{"OperationTime", 12}});
    StartTask();
    m_clock.advance(2 * 3600 * 1000);
    // The first time-out already writes the time, so a single call is enough after moving the
    // clock.
    m_pTask->OnTimer();
    EXPECT_EQ(Text(Value("Setup:InfoHardware:OperationTime")), KorrinCommon::GetOperationTime());
    EXPECT_EQ(Text(Value("Setup:InfoHardware:OperationTime")).back(), 'h');
}

TEST_F(CSetupTest, OnlyTheComputerNameTriggerRenamesTheComputer) {
    UsePlatform(false, "2048", {{"SerialNo", "123456"}});
    PavexCommon::SetCurrentApplication(10104);
    StartTask();
    Write({{"Setup:InfoHardware:DeviceName", CParValue(std::string("other"))}});
    // Lets the task handle the write first; without it an empty error list would prove nothing.
    Flush();
    EXPECT_TRUE(PavexCommon::GetErrors().empty());

    Write({{"Setup:Communication:SetDefaultComputername", CParValue(1L)}});
    Flush();
    // The rename is reported through the error list, so exactly one entry shows that the trigger
    // acted once and the device name before it did not.
    EXPECT_EQ(PavexCommon::GetErrors(), (std::vector<int>{303753}));
    WCHAR name[100] = {};
    DWORD size = 100;
    ASSERT_TRUE(GetComputerNameExW(ComputerNamePhysicalNetBIOS, name, &size));
    // No device name in the registry: "BT" + "" + "-" + serial number.
    EXPECT_EQ(std::u16string(name), u"BT-123456");
}

// ReadHistory is static and needs neither platform nor task, so this test does without the
// fixture.
TEST(CSetupHistory, TheHistoryIsReadWholeInPiecesAndAMissingFileIsNoText) {
    testing_support::TempHome home{"pavex-history"};
    const std::string path = (home / "history.htm").string();
    std::string written;
    for (int i = 0; written.size() < 40000; ++i)
        written += "<p>line " + std::to_string(i) + "</p>\n";
    // The temporary stream is closed at the end of the statement, so the whole text is in the file
    // before it is read.
    std::ofstream(path, std::ios::binary) << written;
    // Old content shows that a successful read replaces the text instead of adding to it, and
    // below that a failed one leaves it untouched.
    std::string text = "old";
    ASSERT_TRUE(CSetup::ReadHistory(path, text));
    EXPECT_EQ(text, written);
    text = "old";
    EXPECT_FALSE(CSetup::ReadHistory((home / "missing.htm").string(), text));
    EXPECT_EQ(text, "old");
}
