#include "CDBAVGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "GeneratorDatabase.h"
#include "TempHome.h"
#include "generator/BtError.h"
#include "generator/media/MediaFolder.h"

namespace {

using Values = std::vector<std::pair<std::string, CParValue>>;

// The shipped database with the binding attached; every notification is read as the application would.
class CDBAVGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_navigation = LoadGeneratorDatabase();
        ASSERT_NE(m_navigation, nullptr);
        m_pDatabase = m_navigation->GetDatabase();
        m_sink.Attach(new ForwardingSink([this](TaNotificationData* pData) {
            if (!m_bForward) return;
            const CTaNotification notification(pData);
            CSectionLock lock(m_binding.Lock());
            m_binding.ReadChanges(notification);
        }));
        m_pDatabase->Advise(m_sink, 7);
    }
    void TearDown() override {
        if (m_pDatabase != nullptr) m_pDatabase->Unadvise(7);
    }
    void Attach() {
        m_binding.AttachReadTransaction(m_pDatabase->ReadControl());
        m_binding.AttachWriteTransaction(m_pDatabase->WriteControl());
        m_bForward = true;
    }
    void Write(const Values& values) { Commit(m_pDatabase->WriteControl(), values); }
    CParValue Value(const std::string& path) { return ReadValue(m_navigation, path); }

    testing_support::TempHome m_home{"pavex-binding"};
    CSmartPtr<IBTDatabaseGroupNavigation> m_navigation;
    CParameterDatabase* m_pDatabase = nullptr;
    CSmartPtr<ForwardingSink> m_sink;
    bool m_bForward = false;
    CDBAVGenerator m_binding;
};

TEST_F(CDBAVGeneratorTest, ReadAllTakesEveryValueAndMarksTheRecordsChanged) {
    Write({{"Command", CParValue(3L)},
           {"AVGenerator:CurrentFrame", CParValue(41.6)},
           {"AVGenerator:AbsoluteFileName", CParValue(std::string("clips/pal.avf"))},
           {"AVGenerator:Timing:Pixelshift", CParValue(1L)},
           {"AVGenerator:Timing:PixelshiftHorizontal", CParValue(-7.9)},
           {"AVGenerator:Video:RLevel", CParValue(55.55)},
           {"AVGenerator:Video:ResolutionClipping", CParValue(8L)},
           {"AVGenerator:Audio:Audio", CParValue(6L)},  // a tone on channel 3
           {"AVGenerator:Audio:Ch3", CParValue(440.9)},
           {"InterfaceSettings:Hdmi:DeepColor", CParValue(2L)},
           {"InterfaceSettings:Scart:Format", CParValue(1L)},
           {"InterfaceSettings:Scart:MonitorInputSelect", CParValue(2L)}});
    Attach();
    CSectionLock lock(m_binding.Lock());
    EXPECT_EQ(m_binding.m_command.value, 0);  // 3 is kept as stop
    EXPECT_TRUE(m_binding.m_command.changed);
    EXPECT_EQ(m_binding.m_playSettings.frame.frame, 41);  // truncated at activation
    EXPECT_EQ(m_binding.m_fileName.text, "clips/pal.avf");
    EXPECT_EQ(m_binding.m_motion.horizontalShift, -7);
    EXPECT_EQ(m_binding.m_pixelAdjust.levels[3], 555);
    EXPECT_EQ(m_binding.m_pixelAdjust.resolutionClipping, 8);
    const AvAudioRecord& audio = m_binding.m_avSettings.m_audio;
    EXPECT_EQ(audio.mode, 6);
    EXPECT_EQ(audio.channelCount, 8);
    EXPECT_EQ(audio.frequencies[2], 440);
    EXPECT_EQ(audio.samplingRate, 48000);
    EXPECT_EQ(audio.resolution, 24);
    EXPECT_EQ(audio.changeMask, AvAudioRecord::kAllChanged);
    EXPECT_EQ(m_binding.m_avSettings.m_hdmi.deepColourBits, 12);
    const ScartRecord& scart = m_binding.m_avSettings.m_scart;
    EXPECT_EQ(scart.formatCode, 2);
    EXPECT_TRUE(scart.firstFlag);
    EXPECT_FALSE(scart.secondFlag);
    for (bool changed : {m_binding.m_fileName.changed, m_binding.m_playSettings.changed, m_binding.m_motion.changed,
                         m_binding.m_pixelAdjust.changed, m_binding.m_audioLevel.changed, scart.changed,
                         m_binding.m_avSettings.m_hdcp.changed, m_binding.m_avSettings.m_rgbSync.changed}) {
        EXPECT_TRUE(changed);
    }
}

TEST_F(CDBAVGeneratorTest, NotificationsChangeOnlyWhatReallyDiffers) {
    Attach();
    {
        CSectionLock lock(m_binding.Lock());
        m_binding.m_command.Set(1);
    }
    struct Case {
        const char* what;
        Values values;
        std::int32_t command;
        bool commandChanged;
        std::int32_t frame;
        bool frameChanged;
    };
    const Case cases[] = {
        {"Command 3 is stop", {{"Command", CParValue(3L)}}, 0, true, 1, false},
        {"frame 41.6 rounds to 42", {{"AVGenerator:CurrentFrame", CParValue(41.6)}}, 0, false, 42, true},
        {"frame 0.0 asks for frame 1", {{"AVGenerator:CurrentFrame", CParValue(0.0)}}, 0, false, 1, true},
        {"frame 1.2 is frame 1 again", {{"AVGenerator:CurrentFrame", CParValue(1.2)}}, 0, false, 1, false},
        {"Pause", {{"Command", CParValue(2L)}}, 2, true, 1, false},
        {"Pause again", {{"Command", CParValue(2L)}}, 2, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            CSectionLock lock(m_binding.Lock());
            m_binding.m_command.changed = false;
            m_binding.m_playSettings.changed = false;
            m_binding.m_playSettings.frame.changed = false;
        }
        Write(c.values);
        CSectionLock lock(m_binding.Lock());
        EXPECT_EQ(m_binding.m_command.value, c.command);
        EXPECT_EQ(m_binding.m_command.changed, c.commandChanged);
        EXPECT_EQ(m_binding.m_playSettings.frame.frame, c.frame);
        EXPECT_EQ(m_binding.m_playSettings.frame.changed, c.frameChanged);
        EXPECT_EQ(m_binding.m_playSettings.changed, c.frameChanged);
    }
    CSectionLock lock(m_binding.Lock());
    EXPECT_EQ(m_binding.m_command.previous, 0);
}

// The shifts are those the current settings give, whether the binding read them at activation or as
// they changed: 0 while the pixel shift is Off, whatever the shift values hold.
TEST_F(CDBAVGeneratorTest, AShiftIsZeroWhilePixelShiftIsOffOnEitherRoad) {
    Attach();
    struct Step {
        const char* what;
        Values values;
        std::int32_t horizontal, vertical;
        bool changed;
    };
    const Step steps[] = {
        {"Off with shifts stored", {{"AVGenerator:Timing:PixelshiftHorizontal", CParValue(5.0)},
                                     {"AVGenerator:Timing:PixelshiftVertical", CParValue(-3.0)}}, 0, 0, false},
        {"a horizontal shift while Off", {{"AVGenerator:Timing:PixelshiftHorizontal", CParValue(7.0)}}, 0, 0, false},
        {"a vertical shift while Off", {{"AVGenerator:Timing:PixelshiftVertical", CParValue(2.0)}}, 0, 0, false},
        {"On", {{"AVGenerator:Timing:Pixelshift", CParValue(1L)}}, 7, 2, true},
        {"a horizontal shift while On", {{"AVGenerator:Timing:PixelshiftHorizontal", CParValue(-4.0)}}, -4, 2, true},
        {"Off again", {{"AVGenerator:Timing:Pixelshift", CParValue(0L)}}, 0, 0, true},
        {"a vertical shift while Off again", {{"AVGenerator:Timing:PixelshiftVertical", CParValue(6.0)}}, 0, 0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        {
            CSectionLock lock(m_binding.Lock());
            m_binding.m_motion.changed = false;
        }
        Write(step.values);
        MotionRecord live;
        {
            CSectionLock lock(m_binding.Lock());
            live = m_binding.m_motion;
        }
        EXPECT_EQ(live.horizontalShift, step.horizontal);
        EXPECT_EQ(live.verticalShift, step.vertical);
        EXPECT_EQ(live.changed, step.changed);

        // A binding that reads the same settings at activation takes the same shifts.
        CDBAVGenerator restarted;
        restarted.AttachReadTransaction(m_pDatabase->ReadControl());
        CSectionLock lock(restarted.Lock());
        EXPECT_EQ(restarted.m_motion.horizontalShift, step.horizontal);
        EXPECT_EQ(restarted.m_motion.verticalShift, step.vertical);
    }
}

TEST_F(CDBAVGeneratorTest, AToneFrequencyWaitsForAPlayCommand) {
    Attach();
    {
        CSectionLock lock(m_binding.Lock());
        m_binding.m_avSettings.m_audio.changeMask = 0;
    }
    const auto audio = [this] {
        CSectionLock lock(m_binding.Lock());
        return m_binding.m_avSettings.m_audio;
    };
    Write({{"AVGenerator:Audio:Ch3", CParValue(2000.0)}});
    EXPECT_EQ(audio().frequencies[2], 1000);
    EXPECT_EQ(audio().changeMask, 0);
    Write({{"Command", CParValue(2L)}});  // a pause reads no tones
    EXPECT_EQ(audio().frequencies[2], 1000);
    Write({{"Command", CParValue(1L)}});
    EXPECT_EQ(audio().frequencies[2], 2000);
    EXPECT_EQ(audio().changeMask, AvAudioRecord::kFrequencyChanged);

    // With the play command in the same commit, the tone is read at once.
    Write({{"Command", CParValue(0L)}});
    Write({{"AVGenerator:Audio:Ch1", CParValue(300.0)}, {"Command", CParValue(1L)}});
    EXPECT_EQ(audio().frequencies[0], 300);
}

TEST_F(CDBAVGeneratorTest, NothingIsWrittenBeforeAttachOrWhileWritingIsDisabled) {
    const auto status = [this] { return std::get<long>(Value("CommandStatus")); };
    m_binding.EnableWriting();
    m_binding.WriteCommandStatus(2);  // no write control yet
    EXPECT_EQ(status(), 0);
    m_binding.DisableWriting();
    m_binding.AttachWriteTransaction(m_pDatabase->WriteControl());
    m_binding.WriteCommandStatus(2);
    m_binding.WriteProgress(40);
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(std::get<double>(Value("AVGenerator:Progress")), -1.0);
    m_binding.EnableWriting();
    struct Case { std::int32_t mode; long status; };
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 1}, Case{7, 0}}) {
        SCOPED_TRACE(c.mode);
        m_binding.WriteCommandStatus(3);
        m_binding.WriteCommandFromPlayMode(c.mode);
        EXPECT_EQ(status(), c.status);
    }
}

TEST_F(CDBAVGeneratorTest, ControlsAreAttachedOnceAndNeverNull) {
    struct Case { std::function<void()> attach; HRESULT result; };
    const Case cases[] = {
        {[this] { m_binding.AttachReadTransaction(nullptr); }, E_POINTER},
        {[this] { m_binding.AttachWriteTransaction(nullptr); }, E_POINTER},
        {[this] { m_binding.AttachWriteTransaction(m_pDatabase->WriteControl()); }, static_cast<HRESULT>(0x80001007)},
        {[this] { m_binding.AttachReadTransaction(m_pDatabase->ReadControl()); }, static_cast<HRESULT>(0x80001007)},
    };
    Attach();
    for (const Case& c : cases) {
        try {
            c.attach();
            ADD_FAILURE() << "not refused";
        } catch (const CBtError& error) {
            EXPECT_EQ(error.GetHResult(), c.result);
        }
    }
    m_binding.DetachTransactions();
    EXPECT_NO_THROW(m_binding.AttachWriteTransaction(m_pDatabase->WriteControl()));
}

TEST_F(CDBAVGeneratorTest, PublishesFormatAvailabilityAndEdidBytes) {
    Attach();
    m_binding.EnableWriting();
    {
        CSectionLock lock(m_binding.Lock());
        AvVideoRecord& video = m_binding.m_avSettings.m_video;
        video.width = 1920;
        video.height = 1080;
        video.interlaced = true;
        video.frameRate = 29970;
    }
    m_binding.WriteVideoFormat();
    m_binding.WriteInterfaceAvailability();
    EXPECT_EQ(std::get<std::string>(Value("AVGenerator:VideoFormat")), "1920 x 1080i 29.970Hz");
    EXPECT_EQ(std::get<long>(Value("InterfaceSettings:HDMIAvailable")), -2);  // DVI off in the database
    EXPECT_EQ(std::get<long>(Value("InterfaceSettings:Composite:ColorSystem")), 1);
    EXPECT_EQ(std::get<long>(Value("InterfaceSettings:TSAvailable")), -4);

    const std::vector<std::uint8_t> block{0x00, 0xFF, 0x80, 0x7F};
    m_binding.WriteHdmiEdidBytes(block.data(), 4);
    EXPECT_EQ(std::get<std::vector<signed char>>(Value("DisplayData:Hdmi:EdidBinary")),
              (std::vector<signed char>{0, -1, -128, 127}));
    m_binding.WriteHdmiEdidBytes(block.data(), 1);  // the array shrinks to the new count
    EXPECT_EQ(std::get<std::vector<signed char>>(Value("DisplayData:Hdmi:EdidBinary")), std::vector<signed char>{0});
    m_binding.WriteVgaEdidText("---");
    m_binding.WriteVgaEdidText(nullptr);  // nothing
    EXPECT_EQ(std::get<std::string>(Value("DisplayData:Vga:EdidString")), "---");
}

TEST_F(CDBAVGeneratorTest, EdidFilesAreWrittenInsideTheMediaFolderOnly) {
    const std::uint8_t bytes[] = {1, 2, 3};
    struct Case { const char* name; std::uint32_t length; std::int32_t result; const char* content; };
    const Case cases[] = {
        {"edid/empty.bin", 0, 0, "---"},
        {"D:\\edid\\three.bin", 3, 0, "\x01\x02\x03"},
        {"../outside.bin", 3, 303750, nullptr},
        {"/tmp/outside.bin", 3, 303750, nullptr},
        {"missing/folder/x.bin", 3, 303750, nullptr},
    };
    std::filesystem::create_directories(std::filesystem::path(BtMediaFolder()) / "edid");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CDBAVGenerator::WriteEdidFile(c.name, bytes, c.length), c.result);
        if (c.content == nullptr) continue;
        std::string path;
        ASSERT_TRUE(BtResolveMediaPath(c.name, path));
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), c.content);
    }
    EXPECT_THROW(CDBAVGenerator::WriteEdidFile(nullptr, bytes, 3), CBtError);
    EXPECT_THROW(CDBAVGenerator::WriteEdidFile("x.bin", nullptr, 0), CBtError);
}

}  // namespace
