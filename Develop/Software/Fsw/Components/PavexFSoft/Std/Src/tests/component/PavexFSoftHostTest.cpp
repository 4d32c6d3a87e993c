// End to end through the host wiring on the simulated board: the applications follow the global database's
// current application and their own databases' commands.

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "CDbTa.h"
#include "CPavexFSoftHost.h"
#include "CTaNotification.h"
#include "TempHome.h"
#include "generator/BtLogSink.h"
#include "generator/KorrinCommon.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/board/OrlixBoard.h"
#include "generator/media/MediaFolder.h"
#include "win32/Registry.h"

namespace {

using Values = std::vector<std::pair<std::string, CParValue>>;

constexpr const char* kHardwareRegistryKey = "SOFTWARE\\Brantel\\Hardware";

// Gives "(none)" for a missing key as well as for a missing value, so a test can compare the
// result without handling errors.
std::string MachineDeviceName() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kHardwareRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "(none)";
    char buffer[64] = {};
    // One byte less than the zeroed buffer holds, so the text ends in a zero even if the stored
    // value has none. A value longer than 63 bytes makes the query fail and gives "(none)".
    DWORD size = sizeof buffer - 1;
    const LONG result = RegQueryValueEx(key, "DeviceName", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? buffer : "(none)";
}

// The file's frames start after this many bytes; only what follows is expected in the board's RAM.
constexpr std::uint64_t kHeader = 4096;
constexpr std::uint64_t kVideoSize = 4 * 8192;  // tests/fixtures/pal.avf: four frames of 8192 bytes

// Every "CommandStatus" the AV generator's database commits; a test waits for the one it expects.
class StatusRecorder : public CBTaNotificationSink {
public:
    void WaitFor(long iStatus) {
        std::unique_lock lock(m_lock);
        // Looks at the latest status only: with 2 and then 0 recorded, a wait for 2 would go on.
        // The condition is tested under the lock before sleeping, so a status that came before the
        // call is not missed.
        m_changed.wait(lock, [&] { return !m_statuses.empty() && m_statuses.back() == iStatus; });
    }
    std::vector<long> Statuses() {
        std::lock_guard lock(m_lock);
        return m_statuses;
    }

protected:
    void DoExecute(long, TaNotificationData* pData) override {
        const CTaNotification notification(pData);
        // Transactions that leave the status as it was are not recorded.
        if (!notification["CommandStatus"].ValueChanged()) return;
        // Read through the notification's own transaction, and before the lock is taken, so a
        // waiting test is not held up by the read.
        const long status = std::get<long>(notification.Transaction()->Read("CommandStatus").value);
        std::lock_guard lock(m_lock);
        m_statuses.push_back(status);
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<long> m_statuses;
};

// Writes all values in one transaction, so a file name and the command that uses it arrive
// together. The assertion ends this helper only; the calling test runs on after a failure.
void Commit(CParameterDatabase* pDatabase, const Values& values) {
    CDbTaWrite write{CSmartPtr<IBTTransactionControl>(pDatabase->WriteControl())};
    for (const auto& [path, value] : values) write->Write(path, value, 0);
    ASSERT_EQ(write.FinishSync(), S_OK);
}

// Starts the whole host on the simulated board for each test and records the generator's statuses
// from then on.
class PavexFSoftHostTest : public ::testing::Test {
protected:
    static constexpr long kRecorderCookie = 77;

    void SetUp() override {
        BtErrorLog().UseMemory();
        {
            // The simulated board driven as the hardware is.
            CBtSettings settings;
            settings.setValue(kHardwareKey + "Simulation", false);
            settings.setValue(kHardwareKey + "Board/DmaBufferSize", "1");
            settings.setValue(kHardwareKey + "Board/AvRamSize", "64");
            settings.sync();
        }
        // The resets follow the settings block, so that state left by an earlier test is dropped
        // and the values just written apply when the host starts.
        KorrinCommon::Reset();
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
        const char* source = std::getenv("LUMETRA_TEST_SOURCE_DIR");
        // The tests need this environment variable to name the source tree, where the sample clip
        // is taken from.
        ASSERT_NE(source, nullptr);
        const std::filesystem::path media = BtMediaFolder();
        std::filesystem::create_directories(media / "clips");
        std::filesystem::create_directories(media / "edid");
        std::filesystem::copy_file(std::filesystem::path(source) / "tests/fixtures/pal.avf", media / "clips/pal.avf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ifstream file(media / "clips/pal.avf", std::ios::binary);
        // The whole file is kept in memory, to be compared with the board's RAM later.
        m_file.assign(std::istreambuf_iterator<char>(file), {});

        std::string error;
        ASSERT_TRUE(m_host.Start(pavexhost::HostOptions{PAVEX_DATABASE_FOLDER, true}, error)) << error;
        m_recorder.Attach(new StatusRecorder);
        // Possible only after Start, as the database comes from the host; statuses committed while
        // it was starting are not recorded.
        Generator()->Advise(m_recorder, kRecorderCookie);
    }
    void TearDown() override {
        // The database is null once a test has stopped the host, or when SetUp ended before the
        // start.
        if (Generator() != nullptr) Generator()->Unadvise(kRecorderCookie);
        m_host.Stop();
        m_recorder = nullptr;
        PavexCommon::Reset();
        KorrinCommon::Reset();
        OrlixBoard::ResetBoard();
        BtErrorLog().UseFile();
    }

    // Looked up on each call, not stored, because Stop takes the databases away and a restart
    // brings new ones.
    CParameterDatabase* Generator() { return m_host.Database(pavexhost::kAvGeneratorKey); }
    void SwitchTo(const char* pszApplication) {
        Commit(m_host.Database(pavexhost::kCurrentApplicationKey),
               {{"CurrentApplication", CParValue(std::string(pszApplication))}});
    }

    testing_support::TempHome m_home{"pavex-fsoft-host"};
    pavexhost::CPavexFSoftHost m_host;
    CSmartPtr<StatusRecorder> m_recorder;
    std::vector<std::uint8_t> m_file;
};

TEST_F(PavexFSoftHostTest, TheGeneratorPlaysItsFileFromTheAvRamAndGivesWayToThePlayer) {
    // The generator is made the current application before it is given its command.
    SwitchTo("AV GENER.");
    // The name is relative to the media folder that SetUp filled.
    Commit(Generator(), {{"AVGenerator:AbsoluteFileName", CParValue(std::string("clips/pal.avf"))},
                         {"Command", CParValue(1L)}});
    m_recorder->WaitFor(2);
    std::vector<std::uint8_t> ram;
    ASSERT_TRUE(OrlixBoard::ReadRam(0, kVideoSize, ram));
    // The RAM holds the frames from offset 0 without the header. Four frames make 32768 bytes, so
    // the comparison also expects a file of 4096 + 32768 = 36864 bytes.
    EXPECT_EQ(ram, std::vector<std::uint8_t>(m_file.begin() + kHeader, m_file.end()));
    EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Running);

    // The generator's command is stopped (the board follows on the generator's worker).
    SwitchTo("AV PLAYER");
    // The last status was 2 until now, so this returns only once the switch has brought the
    // generator's command back to 0.
    m_recorder->WaitFor(0);
    EXPECT_EQ(PavexCommon::GetCurrentApplication(), 10103);
}

TEST_F(PavexFSoftHostTest, StopEndsTheComponentAndFreesItsTasks) {
    SwitchTo("AV PLAYER");
    EXPECT_TRUE(PavexCommon::IsInitialized());
    // Must come before Stop, after which Generator() returns null.
    Generator()->Unadvise(kRecorderCookie);
    m_host.Stop();
    EXPECT_FALSE(PavexCommon::IsInitialized());
    EXPECT_EQ(m_host.Command(), nullptr);
    EXPECT_EQ(m_host.Database(pavexhost::kAvGeneratorKey), nullptr);
}

TEST_F(PavexFSoftHostTest, TheHostGivesTheMachineTheDeviceNameOnceAndKeepsOneThatIsThere) {
    EXPECT_EQ(MachineDeviceName(), "PAVEX");  // the settings store's device name
    // The recorder is detached while its database still exists; the host is then started a second
    // time with another name in the registry.
    Generator()->Unadvise(kRecorderCookie);
    m_host.Stop();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kHardwareRegistryKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    const char other[] = "PAVEX-B";
    // The size includes the closing zero, as REG_SZ data requires: 8 bytes for seven characters.
    ASSERT_EQ(RegSetValueEx(key, "DeviceName", 0, REG_SZ, reinterpret_cast<const BYTE*>(other), sizeof other),
              ERROR_SUCCESS);
    RegCloseKey(key);
    std::string error;
    ASSERT_TRUE(m_host.Start(pavexhost::HostOptions{PAVEX_DATABASE_FOLDER, true}, error)) << error;
    // The second start found a name and left it alone; had it written its own again, this would
    // read "PAVEX".
    EXPECT_EQ(MachineDeviceName(), "PAVEX-B");
}

}  // namespace
