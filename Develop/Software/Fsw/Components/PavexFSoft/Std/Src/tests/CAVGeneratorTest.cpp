/*
 * Runs the CAVGenerator task against real parameter databases and the simulated board, and checks
 * the path from a written value to a board call and back to a published value. A Write commits to
 * the database, whose notification reaches the task through a forwarding sink; the task posts
 * board work to its workers, and OnTimer publishes the outcome. That publishing can raise new
 * notifications, so tests call Settle to repeat these steps until nothing moves. In the tests,
 * command 1 plays, 2 pauses and 0 stops.
 */
#include "CAVGenerator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "BoundBoard.h"
#include "GeneratorDatabase.h"
#include "Settling.h"
#include "TempHome.h"
#include "WorkerSync.h"
#include "generator/CSmartPtr.h"
#include "generator/DriverServices.h"
#include "generator/KorrinCommon.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/board/OrlixBoard.h"
#include "generator/media/MediaFolder.h"

namespace {

using Values = std::vector<std::pair<std::string, CParValue>>;

constexpr std::uint64_t kHeader = 4096;
constexpr std::uint64_t kVideoSize = 4 * 8192;  // tests/fixtures/pal.avf: four frames of 8192 bytes

// The empty braces make the end-of-stream iterator. A file that cannot be opened gives an empty
// vector, so a missing file shows up as a failed comparison.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The application on the simulated board, as the component drives it: its database's notifications go to
// OnNotification, those of the current application to OnForeignNotification(2099). The task's own timer
// is held back; the test publishes with OnTimer once the hardware's worker is done.
class CAVGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { Start("64"); }
    // Kept apart from SetUp so that a test can tear everything down and begin again with another
    // RAM size. A failed ASSERT leaves this method early with some members still null, which
    // TearDown has to cope with.
    void Start(const char* pszAvRamMiB) {
        {
            // The inner block writes the setting and closes the store before anything below reads
            // it. Simulation is off so that the task really calls the board.
            CBtSettings settings;
            settings.setValue(kHardwareKey + "Simulation", false);
            settings.sync();
        }
        KorrinCommon::Reset();
        BindNewBoard(m_pci, pszAvRamMiB);
        const char* source = std::getenv("LUMETRA_TEST_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        m_media = BtMediaFolder();
        std::filesystem::create_directories(m_media / "clips");
        std::filesystem::create_directories(m_media / "edid");
        // Overwriting is needed because a second Start in the same test finds the file from the
        // first one in the same temporary home.
        std::filesystem::copy_file(std::filesystem::path(source) / "tests/fixtures/pal.avf", m_media / "clips/pal.avf",
                                   std::filesystem::copy_options::overwrite_existing);

        m_generator = LoadGeneratorDatabase();
        ASSERT_NE(m_generator, nullptr);
        m_applications = CreateApplicationsDatabase("AV PLAYER");
        ASSERT_NE(m_applications, nullptr);

        m_pTask = new CAVGenerator;
        // The fixture holds its own reference until TearDown releases it, because the sinks use
        // the plain pointer.
        m_pTask->AddRef();
        // Has to precede Initialize, or the task's timer could publish at moments the test does
        // not control.
        m_pTask->SetTimeout(INFINITE);
        m_bForward = true;
        m_toTask.Attach(new ForwardingSink([this](TaNotificationData* pData) {
            if (!m_bForward) return;
            // Counts the notification for as long as this scope lasts; Settle uses the counter to
            // tell whether the application caused further ones.
            const CountHandled counted(m_handled);
            // Recorded before the task reacts, so the history keeps the order in which the values
            // were committed.
            RecordStatus(pData);
            m_pTask->OnNotification(pData);
        }));
        m_toTaskForeign.Attach(new ForwardingSink([this](TaNotificationData* pData) {
            if (!m_bForward) return;
            m_pTask->OnForeignNotification(pData, CAVGenerator::kCurrentApplicationKey);
        }));
        // Both sinks are connected before the task starts, so the application switch below is not
        // missed.
        Database()->Advise(m_toTask, 10);
        m_applications->GetDatabase()->Advise(m_toTaskForeign, 2099);

        m_pTask->Initialize(0);
        // The task must learn that it is the current application before it is activated.
        SwitchTo("AV GENER.");
        m_pTask->ActivateTask(Database()->ReadControl(), Database()->WriteControl());
        Settle();
    }
    // Also runs after a Start that failed halfway and, in one test, twice; hence the null checks
    // and the clearing of each pointer.
    void TearDown() override {
        if (m_pTask != nullptr) {
            m_pTask->DeactivateTask();
            m_pTask->Uninitialize();
        }
        // Notifications still queued reach no task.
        m_bForward = false;
        if (m_generator != nullptr) {
            // Lets the queued notifications run into the closed forwarding flag before the sinks
            // are disconnected.
            Flush();
            Database()->Unadvise(10);
        }
        if (m_applications != nullptr) m_applications->GetDatabase()->Unadvise(2099);
        // Released only after both Unadvise calls, since a notification still under way would use
        // m_pTask.
        if (m_pTask != nullptr) m_pTask->Release();
        m_pTask = nullptr;
        m_toTask = nullptr;
        m_toTaskForeign = nullptr;
        m_generator = nullptr;
        m_applications = nullptr;
        PavexCommon::Reset();
        KorrinCommon::Reset();
        OrlixBoard::ResetBoard();
    }

    CParameterDatabase* Database() { return m_generator->GetDatabase(); }
    void Write(const Values& values) { Commit(Database()->WriteControl(), values); }
    void SwitchTo(const char* pszApplication) { SwitchApplication(m_applications, pszApplication); }
    // Waits for the board work and publishes it, as the task's timer would, until the application is at
    // rest (Settling.h): whatever it wrote in answer to a change has been handled, the board work that
    // handling posted is done, and it wrote nothing more.
    void Settle() { EXPECT_TRUE(SettleUntilQuiet()); }
    ::testing::AssertionResult SettleUntilQuiet() {
        const auto drain = [this] {
            Drain(m_pTask->GetHardware().GetWorker());
            Drain(m_pTask->GetHardware().GetInterfaces().GetWorker());
        };
        // Publishing has to follow the drain: OnTimer passes on only what the workers have
        // finished.
        const auto round = [&] {
            drain();
            m_pTask->OnTimer();
        };
        return RunUntilQuiet(round, drain, [this] { Flush(); }, m_handled);
    }
    // Returns when every notification committed so far has run: a write the application ignores is
    // committed behind them.
    void Flush() {
        Commit(Database()->WriteControl(), {{"InterfaceSettings:TSAvailable", CParValue(-4L)}});
    }
    bool AnySettingPending() {
        CSectionLock lock(m_pTask->GetBinding().Lock());
        // Clears the changed marks in a copy and compares it with the original. The copy is
        // otherwise identical, so a difference means that at least one setting has not been
        // applied yet. The lock keeps the task from altering the record in between.
        CDBInterfaceSettings settled = m_pTask->GetBinding().m_avSettings;
        settled.SetAllChanged(false);
        return !(settled == m_pTask->GetBinding().m_avSettings);
    }
    void Play(const char* pszFile = "clips/pal.avf") {
        // File name and command go into one commit, so the task sees both in the same notification
        // and does not start with the previous file.
        Write({{"AVGenerator:AbsoluteFileName", CParValue(std::string(pszFile))}, {"Command", CParValue(1L)}});
        Settle();
    }
    CParValue Value(const std::string& path) { return ReadValue(m_generator, path); }
    long Status() { return std::get<long>(Value("CommandStatus")); }
    std::vector<long> StatusHistory() {
        std::lock_guard lock(m_lock);
        return m_statuses;
    }
    void RecordStatus(TaNotificationData* pData) {
        // Notifications that leave CommandStatus unchanged are skipped, so the history lists
        // changes and not mere repeats.
        const CTaNotification notification(pData);
        if (!notification["CommandStatus"].ValueChanged()) return;
        // The sink appends while the test may be reading the list, so both sides take m_lock.
        std::lock_guard lock(m_lock);
        m_statuses.push_back(std::get<long>(notification.Transaction()->Read("CommandStatus").value));
    }
    static std::vector<std::uint8_t> Ram(std::uint64_t address, std::uint64_t length) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(OrlixBoard::ReadRam(address, length, bytes));
        return bytes;
    }

    testing_support::TempHome m_home{"pavex-avgenerator"};
    CSmartPtr<IBTDriverAdapterControl> m_pci;
    std::filesystem::path m_media;
    CSmartPtr<IBTDatabaseGroupNavigation> m_generator;
    CSmartPtr<IBTDatabaseGroupNavigation> m_applications;
    CSmartPtr<ForwardingSink> m_toTask;
    CSmartPtr<ForwardingSink> m_toTaskForeign;
    CAVGenerator* m_pTask = nullptr;
    // Atomic because the test switches it while notifications may be arriving in the sinks.
    std::atomic<bool> m_bForward{false};
    std::atomic<int> m_handled{0};
    std::mutex m_lock;
    std::vector<long> m_statuses;
};

TEST_F(CAVGeneratorTest, PlayLoadsTheFilesVideoAndPublishesStatusFormatAndOutputs) {
    EXPECT_EQ(m_pTask->GetCurrentApplication(), 10104);
    EXPECT_EQ(OrlixBoard::GetState().avMode, 2);
    Play();
    // Exactly these two changes: 3 first and then 2, the running state. An extra entry would mean
    // that the status flickered on the way.
    EXPECT_EQ(StatusHistory(), (std::vector<long>{3, 2}));
    EXPECT_EQ(std::get<double>(Value("AVGenerator:Progress")), -1.0);
    EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Running);
    const auto file = FileBytes(m_media / "clips/pal.avf");
    // The file's 4096 header bytes are left out; the remaining 32768 start at RAM address 0.
    EXPECT_EQ(Ram(0, kVideoSize), std::vector<std::uint8_t>(file.begin() + kHeader, file.end()));
    EXPECT_EQ(std::get<std::string>(Value("AVGenerator:VideoFormat")), "720 x 576i 25Hz");
    // 576 lines interlaced: HDMI, composite, Y/C and SCART on; component off without RGB sync; no VGA.
    const std::pair<const char*, long> outputs[] = {
        {"InterfaceSettings:HDMIAvailable", -2},      {"InterfaceSettings:SDIAvailable", -4},
        {"InterfaceSettings:CompositeAvailable", -2}, {"InterfaceSettings:ComponentAvailable", -3},
        {"InterfaceSettings:YCAvailable", -2},        {"InterfaceSettings:SCARTAvailable", -2},
        {"InterfaceSettings:VGAAvailable", -4},       {"InterfaceSettings:TSAvailable", -4},
        {"InterfaceSettings:Composite:ColorSystem", 0},
    };
    for (const auto& [path, value] : outputs) {
        SCOPED_TRACE(path);
        EXPECT_EQ(std::get<long>(Value(path)), value);
    }
    EXPECT_TRUE(PavexCommon::GetErrors().empty());

    // Choosing no file stops, and is no error.
    Write({{"AVGenerator:AbsoluteFileName", CParValue(std::string("OpenFile"))}});
    Settle();
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Stopped);
    EXPECT_TRUE(PavexCommon::GetErrors().empty());
}

TEST_F(CAVGeneratorTest, PlayAfterPauseContinuesWithoutReloading) {
    Play();
    Write({{"Command", CParValue(2L)}});
    Settle();
    EXPECT_EQ(Status(), 1);
    EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Paused);
    // Emptied after the pause, so that the checks below see only the calls made by the second play
    // command.
    OrlixBoard::ClearCallLog();
    Write({{"Command", CParValue(1L)}});
    Settle();
    EXPECT_EQ(Status(), 2);
    EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Running);
    // Neither a new configuration nor a reload may occur: the one board call checked for resumes
    // the paused picture.
    EXPECT_TRUE(OrlixBoard::GetCallTexts("SetStopCC").empty());
    EXPECT_TRUE(OrlixBoard::GetCallTexts("CCAVGenConf").empty());
    EXPECT_EQ(OrlixBoard::GetCallTexts("CCAVGenWindowPlay"), std::vector<std::string>{"CCAVGenWindowPlay(0, 0, 0)"});
}

TEST_F(CAVGeneratorTest, FilesThatCannotPlayReturnTheCommandToStop) {
    std::filesystem::copy_file(std::filesystem::path(std::getenv("LUMETRA_TEST_SOURCE_DIR")) / "tests/fixtures/odd.avf",
                               m_media / "clips/odd.avf");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // first case plays it.
    std::ofstream(m_media / "clips/text.avf") << "not an AV file";
    struct Case { const char* file; int error; };
    const Case cases[] = {
        {"clips/text.avf", 303752},
        {"clips/odd.avf", 303754},  // 100 lines: no output carries it
        {"OpenFile", 303750},       // no file chosen: none can be opened
        {"", 303750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Starts each case with an empty error list; the comparison below expects exactly one
        // entry.
        PavexCommon::Reset();
        Play(c.file);
        EXPECT_EQ(Status(), 0);
        EXPECT_EQ(PavexCommon::GetErrors(), std::vector<int>{c.error});
        EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Stopped);
        // Puts the stored command back to 0, so that the 1 written by the next case is a change
        // again.
        Write({{"Command", CParValue(0L)}});
    }
}

TEST_F(CAVGeneratorTest, VideoLargerThanTheAvRamIsRefused) {
    TearDown();
    // With 0 MiB even the 32768-byte fixture is too large. The first Start has to be torn down
    // completely before this one.
    Start("0");
    Play();
    EXPECT_EQ(PavexCommon::GetErrors(), std::vector<int>{303756});
    EXPECT_EQ(Status(), 0);
    // The size is compared before the board is touched, so no transfer was even prepared.
    EXPECT_TRUE(OrlixBoard::GetCallTexts("SetStopCC").empty());
    CSectionLock lock(m_pTask->GetBinding().Lock());
    // The refusal also resets the command held in the binding; otherwise it would go on asking for
    // play.
    EXPECT_EQ(m_pTask->GetBinding().m_command.value, 0);
}

TEST_F(CAVGeneratorTest, DuringAnUpdateValuesAreOnlyReadAndItsEndAppliesThem) {
    m_pTask->SetUpdateInProgress(true);
    Write({{"DisplayData:Hdmi:AbsoluteFileName", CParValue(std::string("edid/during.bin"))}});
    Play();
    EXPECT_EQ(Status(), 0);
    EXPECT_TRUE(OrlixBoard::GetCallTexts("CCAVGenConf").empty());
    {
        // The block gives the lock back before the update ends and the task is called again below.
        CSectionLock lock(m_pTask->GetBinding().Lock());
        EXPECT_EQ(m_pTask->GetBinding().m_command.value, 1);  // read all the same
    }
    m_pTask->SetUpdateInProgress(false);
    // A null notification carries no new values; it makes the task act on those it read during the
    // update.
    m_pTask->OnNotification(nullptr);
    Settle();
    EXPECT_EQ(Status(), 2);
    EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Running);
    // The held-back play command is carried out, but the file request made during the update is
    // not caught up on.
    EXPECT_FALSE(std::filesystem::exists(m_media / "edid/during.bin"));
}

TEST_F(CAVGeneratorTest, LosingTheCurrentPlaceStopsAndOnlyTheTsPlayerTakesTheAvMode) {
    struct Case { const char* application; int avMode; };
    const Case cases[] = {
        {"TS PLAYER", 0},
        {"AV PLAYER", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        // Each round takes the place back and plays again, so both cases begin from a running
        // generator.
        SwitchTo("AV GENER.");
        Play();
        ASSERT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Running);
        SwitchTo(c.application);
        Settle();
        EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Stopped);
        EXPECT_EQ(OrlixBoard::GetState().avMode, c.avMode);
        EXPECT_EQ(Status(), 0);
        // 10102 goes with the TS player, which leaves AV mode 0, and 10103 with the AV player,
        // which keeps mode 2.
        EXPECT_EQ(PavexCommon::GetCurrentApplication(), c.avMode == 0 ? 10102 : 10103);
    }
}

TEST_F(CAVGeneratorTest, TheHdmiEdidIsPublishedAndWrittenToTheRequestedFile) {
    Tick(m_pTask->GetHardware().GetInterfaces().GetWorker());  // the first poll finds the sink
    Settle();
    const auto edid = OrlixBoard::GetSinkEdid(OrlixBoard::Sink::Hdmi);
    const std::vector<std::uint8_t> block(edid.begin(), edid.end());
    const auto published = std::get<std::vector<signed char>>(Value("DisplayData:Hdmi:EdidBinary"));
    // The database stores signed bytes; converting -1 gives 0xFF, so the comparison is made on the
    // original byte values.
    EXPECT_EQ(std::vector<std::uint8_t>(published.begin(), published.end()), block);
    EXPECT_EQ(std::get<std::string>(Value("DisplayData:Hdmi:EdidString")),
              OrlixBoard::GetSinkEdidText(OrlixBoard::Sink::Hdmi));

    Write({{"DisplayData:Hdmi:AbsoluteFileName", CParValue(std::string("edid/monitor.bin"))}});
    // Read straight after the write without Settle, so the file must be complete by the time Write
    // returns.
    EXPECT_EQ(FileBytes(m_media / "edid/monitor.bin"), block);
    const std::string command = "edid-decode '" + (m_media / "edid/monitor.bin").string() + "' > /dev/null";
    // The external edid-decode tool has to accept the file; its exit code 0 is the check, and its
    // output is thrown away.
    EXPECT_EQ(std::system(command.c_str()), 0);

    // The extension chooses the content: .bin receives the raw block and .TXT the readable text.
    // Upper case shows that the comparison ignores case.
    Write({{"DisplayData:Hdmi:AbsoluteFileName", CParValue(std::string("edid/monitor.TXT"))}});
    const auto text = FileBytes(m_media / "edid/monitor.TXT");
    EXPECT_EQ(std::string(text.begin(), text.end()), OrlixBoard::GetSinkEdidText(OrlixBoard::Sink::Hdmi));

    Write({{"DisplayData:Hdmi:AbsoluteFileName", CParValue(std::string("../outside.bin"))}});
    // A path that leads out of the media folder signals 303750, the code also used when no file
    // can be opened.
    EXPECT_EQ(PavexCommon::GetSignalledErrors(), std::vector<int>{303750});
}

TEST_F(CAVGeneratorTest, AnOutputSettingIsAppliedOnceAndTheApplicationFallsQuiet) {
    struct Case {
        const char* path;
        long value;
        bool bReloads;  // the HDMI record and the component colour shape the configuration the file loads with
    };
    const Case cases[] = {
        {"InterfaceSettings:Hdmi:Dvi", 1, true},
        {"InterfaceSettings:Hdmi:DataChannel", 1, true},
        {"InterfaceSettings:Hdmi:DeepColor", 1, true},
        {"InterfaceSettings:Component:Color", 0, true},
        {"InterfaceSettings:Component:RGBSync", 1, false},
        {"InterfaceSettings:Hdmi:Hdcp", 1, false},
        {"InterfaceSettings:Composite:MacroVision", 1, false},
        {"InterfaceSettings:Composite:NtscPedestal", 1, false},
        {"InterfaceSettings:Scart:Format", 1, false},
        {"InterfaceSettings:Scart:MonitorInputSelect", 1, false},
    };
    // Played once for all cases; the settings add up from one case to the next while the generator
    // keeps running.
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared before each write, so the CCAVGenConf count belongs to this case alone.
        OrlixBoard::ClearCallLog();
        Write({{c.path, CParValue(c.value)}});
        // Fails if the application keeps answering its own writes, which is how a setting applied
        // over and over would show.
        EXPECT_TRUE(SettleUntilQuiet());
        EXPECT_FALSE(AnySettingPending());
        // Exactly one configuration for a setting that reloads: 0 would mean it never reached the
        // board, 2 that it was applied twice.
        EXPECT_EQ(OrlixBoard::GetCallTexts("CCAVGenConf").size(), c.bReloads ? 1u : 0u);
        EXPECT_EQ(Status(), 2);
        EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Running);
    }
}

TEST_F(CAVGeneratorTest, AnOutputSettingDuringAPauseWaitsForThePlayThatReloads) {
    Play();
    Write({{"Command", CParValue(2L)}});
    Settle();
    OrlixBoard::ClearCallLog();
    Write({{"InterfaceSettings:Hdmi:Dvi", CParValue(1L)}});
    EXPECT_TRUE(SettleUntilQuiet());
    // The setting stays marked as changed during the pause; that mark is what turns the next play
    // into a reload.
    EXPECT_TRUE(AnySettingPending());
    EXPECT_EQ(Status(), 1);
    EXPECT_TRUE(OrlixBoard::GetCallTexts("CCAVGenConf").empty());

    Write({{"Command", CParValue(1L)}});
    EXPECT_TRUE(SettleUntilQuiet());
    EXPECT_FALSE(AnySettingPending());
    // Without the pending setting, play after a pause makes no CCAVGenConf call; here the single
    // call shows that the file was loaded again with the new value.
    EXPECT_EQ(OrlixBoard::GetCallTexts("CCAVGenConf").size(), 1u);
    EXPECT_EQ(Status(), 2);
}

}  // namespace
