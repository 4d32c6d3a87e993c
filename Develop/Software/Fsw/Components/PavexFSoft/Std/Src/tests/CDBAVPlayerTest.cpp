#include "CDBAVPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PlayerHarness.h"

namespace {

using playertest::Values;

// The binding on the player's shipped database; a sink hands each commit to ReadChanges, as the player does.
class AVPlayerBinding : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
    void Open() {
        m_database = playertest::LoadPlayerDatabase();
        ASSERT_NE(m_database, nullptr);
        m_binding = std::make_unique<CDBAVPlayer>();
        m_sink.Attach(new ForwardingSink([this](TaNotificationData* pData) {
            if (!m_bFollow) return;
            const CTaNotification notification(pData);
            CSectionLock lock(m_binding->Lock());
            m_binding->ReadChanges(notification);
        }));
        Database()->Advise(m_sink, 1);
    }
    void Close() {
        if (m_database == nullptr) return;
        // Notifications still queued run before this one's sinks return, and reach no binding.
        m_bFollow = false;
        Write({{"InterfaceSettings:Yc:ColorSystem", CParValue(0L)}});
        Database()->Unadvise(1);
        m_binding.reset();
        m_sink = nullptr;
        m_database = nullptr;
    }
    CParameterDatabase* Database() { return m_database->GetDatabase(); }
    void Write(const Values& values) { Commit(Database()->WriteControl(), values); }
    void Attach() {
        m_binding->AttachReadTransaction(Database()->ReadControl());
        m_binding->AttachWriteTransaction(Database()->WriteControl());
        m_bFollow = true;
    }
    CParValue Value(const std::string& path) { return ReadValue(m_database, path); }
    long Number(const std::string& path) { return std::get<long>(Value(path)); }
    // Runs ReadChanges on a notification that names only `changed`.
    void Notify(const std::vector<std::string>& changed) {
        CDbTaRead read;
        ASSERT_EQ(read.Create(CSmartPtr<IBTTransactionControl>(Database()->ReadControl())), S_OK);
        TaNotificationData data;
        for (const std::string& path : changed) data.changes.push_back({path, true});
        data.transaction = read.Transaction();
        const CTaNotification notification(&data);
        {
            CSectionLock lock(m_binding->Lock());
            m_binding->ReadChanges(notification);
        }
        read.Finish();
    }

    testing_support::TempHome m_home{"pavex-avplayer-binding"};
    CSmartPtr<IBTDatabaseGroupNavigation> m_database;
    std::unique_ptr<CDBAVPlayer> m_binding;
    CSmartPtr<ForwardingSink> m_sink;
    std::atomic<bool> m_bFollow{false};
};

TEST_F(AVPlayerBinding, CommandThreeIsKeptAsStop) {
    Write({{"Command", CParValue(3L)}});
    Attach();
    {
        CSectionLock lock(m_binding->Lock());
        EXPECT_EQ(m_binding->m_command.value, 0);
        EXPECT_TRUE(m_binding->m_command.changed);  // everything counts as changed after the full read
        EXPECT_TRUE(m_binding->m_selection.changed);
        EXPECT_EQ(m_binding->m_avSettings.m_video.changeMask, AvVideoRecord::kAllChanged);
        m_binding->m_command.changed = false;
    }
    struct Step { long written; std::int32_t value; std::int32_t previous; bool changed; };
    const Step steps[] = {
        {1, 1, 0, true},
        {3, 0, 1, true},
        {2, 2, 0, true},
        {2, 2, 0, false},  // the same command again is no change
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.written);
        Write({{"Command", CParValue(step.written)}});
        CSectionLock lock(m_binding->Lock());
        EXPECT_EQ(m_binding->m_command.value, step.value);
        EXPECT_EQ(m_binding->m_command.previous, step.previous);
        EXPECT_EQ(m_binding->m_command.changed, step.changed);
        m_binding->m_command.changed = false;
    }
}

TEST_F(AVPlayerBinding, NothingIsWrittenWhileInactiveButTheFirstStreamInformation) {
    Write({{"AVPlayer:Service:VideoCoding", CParValue(std::string("MPEG-2"))},
           {"AVPlayer:VideoFormat", CParValue(std::string("720 x 576i 25Hz"))}});
    Attach();
    EXPECT_EQ(std::get<std::string>(Value("AVPlayer:Service:VideoCoding")), "---");
    EXPECT_EQ(std::get<std::string>(Value("AVPlayer:VideoFormat")), "---");

    const std::vector<std::string> paths = {
        "CommandStatus", "AVPlayer:Source:Standard", "AVPlayer:CurrentTime", "InterfaceSettings:TSAvailable",
        "InterfaceSettings:HDMIAvailable", "AVPlayer:Service:AudioSamplingRate", "AVPlayer:Source:ServiceList",
        "AVPlayer:Source:ServiceSelect", "DisplayData:Hdmi:EdidString", "DisplayData:Vga:EdidBinary",
    };
    std::vector<CParValue> before;
    for (const std::string& path : paths) before.push_back(Value(path));
    const auto writeAll = [&] {
        DecoderInformation info;
        info.audio.samplingRate = 48000;
        const std::uint8_t bytes[] = {0x00, 0xFF, 0xFF};
        PlayerServiceLists lists;
        lists.services = std::vector<std::string>{"Service 1: A."};
        lists.serviceSelect = 3;
        m_binding->WriteCommandStatus(1);
        m_binding->WriteStandard(1);
        m_binding->WriteCurrentTime(3.5);
        m_binding->WriteTsInterface();
        m_binding->WriteInterfaceAvailability();
        m_binding->WriteStreamInfo(&info);
        m_binding->WriteServiceLists(lists);
        m_binding->WriteEdidText(CDBAVPlayer::Sink::Hdmi, "00 FF FF");
        m_binding->WriteEdidBytes(CDBAVPlayer::Sink::Vga, bytes, sizeof bytes);
    };
    writeAll();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(Value(paths[i]), before[i]);
    }

    m_binding->SetActive();
    writeAll();
    EXPECT_EQ(Number("CommandStatus"), 2);
    EXPECT_EQ(Number("AVPlayer:Source:Standard"), 1);
    EXPECT_EQ(std::get<double>(Value("AVPlayer:CurrentTime")), 3.5);
    EXPECT_EQ(std::get<std::string>(Value("AVPlayer:Service:AudioSamplingRate")), "48000 Hz");
    EXPECT_EQ(std::get<std::vector<std::string>>(Value("AVPlayer:Source:ServiceList")),
              std::vector<std::string>{"Service 1: A."});
    EXPECT_EQ(Number("AVPlayer:Source:ServiceSelect"), 3);
    EXPECT_EQ(std::get<std::string>(Value("DisplayData:Hdmi:EdidString")), "00 FF FF");
    EXPECT_EQ(std::get<std::vector<signed char>>(Value("DisplayData:Vga:EdidBinary")),
              (std::vector<signed char>{0, -1, -1}));
}

TEST_F(AVPlayerBinding, CommandStatusOfEachCommand) {
    Attach();
    m_binding->SetActive();
    struct Case { std::int32_t command; long status; };
    const Case cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 2}, {4, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        m_binding->WriteCommandStatus(c.command);
        EXPECT_EQ(Number("CommandStatus"), c.status);
    }
}

// The two monitor flags follow the select as the AV generator reads it (component: the second, Y/C: the
// first), at activation, on a notification of the select and after a change of the colour alone, so that
// the same settings drive the SCART output the same live and after a restart.
TEST_F(AVPlayerBinding, MonitorInputGivesTheSameFlagsAtActivationAndOnNotification) {
    struct Case {
        long colour;   // InterfaceSettings:Component:Color: 0 RGB sets the component colour flag
        long select;   // InterfaceSettings:Scart:MonitorInputSelect: 0 composite, 1 component, 2 Y/C
        bool first, second;
    };
    const Case cases[] = {
        {1, 1, false, true},
        {0, 1, false, true},
        {1, 2, true, false},
        {0, 2, true, false},
        {1, 0, false, false},
    };
    const auto flags = [this] {
        CSectionLock lock(m_binding->Lock());
        const ScartRecord& scart = m_binding->m_avSettings.m_scart;
        return std::pair(scart.firstFlag, scart.secondFlag);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << ", select " << c.select);
        const std::pair expected(c.first, c.second);
        Close();
        Open();
        Write({{"InterfaceSettings:Component:Color", CParValue(c.colour)},
               {"InterfaceSettings:Scart:MonitorInputSelect", CParValue(c.select)}});
        Attach();
        EXPECT_EQ(flags(), expected) << "at activation";
        Notify({"InterfaceSettings:Scart:MonitorInputSelect"});
        EXPECT_EQ(flags(), expected) << "on a notification of the select";

        // Live: the select first, then the colour alone, each through the notification it causes.
        Close();
        Open();
        Attach();
        Write({{"InterfaceSettings:Component:Color", CParValue(1 - c.colour)}});
        Write({{"InterfaceSettings:Scart:MonitorInputSelect", CParValue(c.select)}});
        Write({{"InterfaceSettings:Component:Color", CParValue(c.colour)}});
        EXPECT_EQ(flags(), expected) << "after the colour changed alone";
    }
}

TEST_F(AVPlayerBinding, ANewServiceReadsAllThreeSelectsAndTheTimingIsAlwaysRead) {
    Attach();
    m_bFollow = false;  // only the notifications the test makes
    Write({{"AVPlayer:Source:ServiceSelect", CParValue(2L)},
           {"AVPlayer:Service:VideoServiceSelect", CParValue(3L)},
           {"AVPlayer:Service:AudioServiceSelect", CParValue(4L)},
           {"AVPlayer:Timing:WindowStartTime", CParValue(1.5)}});
    struct Step {
        std::vector<std::string> named;
        Values written;  // before the notification, unseen by the binding
        std::int32_t service, video, audio;
    };
    const std::vector<Step> steps = {
        {{"AVPlayer:Service:AudioServiceSelect"}, {}, 0, 0, 4},  // 0, 0 from the full read
        {{"AVPlayer:Source:ServiceSelect"}, {}, 2, 3, 4},
        {{"AVPlayer:Service:VideoServiceSelect"},
         {{"AVPlayer:Service:VideoServiceSelect", CParValue(5L)}, {"AVPlayer:Service:AudioServiceSelect", CParValue(6L)}},
         2, 5, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.named.front());
        if (!step.written.empty()) Write(step.written);
        Notify(step.named);
        CSectionLock lock(m_binding->Lock());
        EXPECT_EQ(m_binding->m_selection.service, step.service);
        EXPECT_EQ(m_binding->m_selection.video, step.video);
        EXPECT_EQ(m_binding->m_selection.audio, step.audio);
        EXPECT_EQ(m_binding->m_timing.windowStart, 1.5);
    }
}

TEST_F(AVPlayerBinding, TransportStreamInterfaceParameters) {
    Attach();
    m_binding->SetActive();
    struct Case {
        std::int32_t packetLength;
        bool serial;
        bool available;
        long packetCode, asi, tsAvailable;
        long availabilityPacketCode;  // as the availability writer shows it
    };
    const Case cases[] = {
        {204, true, true, 1, 0, -2, 1},
        {188, false, false, 0, 1, -4, 0},
        {208, true, true, 2, 0, -2, 2},
        {200, true, true, 2, 0, -2, 0},  // a length the output does not know: the interface writer leaves it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packetLength);
        {
            CSectionLock lock(m_binding->Lock());
            TransportStreamRecord& ts = m_binding->m_avSettings.m_transportStream;
            ts.packetLength = c.packetLength;
            ts.firstFlag = c.serial;
            ts.secondFlag = c.available;
        }
        m_binding->WriteTsInterface();
        EXPECT_EQ(Number("InterfaceSettings:Ts:PacketLength"), c.packetCode);
        EXPECT_EQ(Number("InterfaceSettings:Ts:Asi"), c.asi);
        EXPECT_EQ(Number("InterfaceSettings:TSAvailable"), c.tsAvailable);
        m_binding->WriteInterfaceAvailability();
        EXPECT_EQ(Number("InterfaceSettings:Ts:PacketLength"), c.availabilityPacketCode);
        EXPECT_EQ(Number("InterfaceSettings:HDMIAvailable"), -4);  // no video yet
    }
}

TEST_F(AVPlayerBinding, EdidFilesHoldTheBytesOrThreeDashes) {
    const std::filesystem::path media(BtMediaFolder());
    const auto bytesOf = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::uint8_t edid[] = {0x00, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(CDBAVPlayer::WriteEdidFile("empty.bin", edid, 0), 0);
    EXPECT_EQ(bytesOf(media / "empty.bin"), "---");
    EXPECT_EQ(CDBAVPlayer::WriteEdidFile("hdmi.bin", edid, sizeof edid), 0);
    EXPECT_EQ(bytesOf(media / "hdmi.bin"), std::string("\x00\xFF\xFF\xFF", 4));
    EXPECT_EQ(CDBAVPlayer::WriteEdidFile("../outside.bin", edid, sizeof edid), 303750);
    EXPECT_ANY_THROW(CDBAVPlayer::WriteEdidFile(nullptr, edid, 0));
}

}  // namespace
