// The settings dialog (slot 7) and the calibration-channel editor (slot 35): what they are given, what
// comes of their answer, and the channel put back after the editor.

#include <algorithm>
#include <functional>

#include "CRegistryAccess.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"

using zeltvaro20::AdapterSlots;
using zeltvaro20::ChannelEditorSettings;

namespace {

// The dialogs as a person would answer them: what they were given is kept, and OK hands back the changes.
class Varo20WithDialogs : public Varo20UnderTest {
public:
    // Both dialogs return this value. A change function runs only when it is IDOK, so under
    // IDCANCEL a function that was set is ignored.
    INT_PTR answer = IDOK;
    std::function<void(SetupStatus&)> changeSettings;
    std::function<void(ChannelEditorSettings&)> changeEditor;
    // Either dialog overwrites this, so it holds what the one opened last was given.
    AdapterSlots slotsGiven;
    ChannelEditorSettings editorGiven;
    SetupStatus statusGiven;

protected:
    INT_PTR runSetupDialog(const AdapterSlots& slots, SetupStatus& status) override {
        slotsGiven = slots;
        // Copied before the change function runs, so the test sees what the driver passed in and
        // not its own edits.
        statusGiven = status;
        if (answer == IDOK && changeSettings)
            changeSettings(status);
        return answer;
    }
    INT_PTR runChannelEditor(const AdapterSlots& slots, ChannelEditorSettings& settings) override {
        slotsGiven = slots;
        editorGiven = settings;
        if (answer == IDOK && changeEditor)
            changeEditor(settings);
        return answer;
    }
};

// Five reads of the settings, 21 of the channels and two for each of the three adapter slots make
// 32 commands. Channel numbers have two digits: 7 gives "CHR,07" and 12 gives "CHR,12".
std::vector<std::string> readsOfSlot7() {
    std::vector<std::string> sent = {"LNR", "SPR", "SCR", "CHR,99", "OBR"};
    for (int channel = 0; channel <= 20; ++channel)
        sent.push_back((channel < 10 ? "CHR,0" : "CHR,") + std::to_string(channel));
    for (int slot = 0; slot < 3; ++slot) {
        sent.push_back("alr," + std::to_string(slot));
        sent.push_back("cnt");
    }
    return sent;
}

}  // namespace

class Varo20DialogSlotsTest : public Varo20Test {
protected:
    std::unique_ptr<Varo20UnderTest> makeStrategy() override { return std::make_unique<Varo20WithDialogs>(); }

    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        // The cast to a reference throws if the fixture was built with another strategy, so
        // m_strategy is not null in any test that runs after SetUp.
        m_strategy = &dynamic_cast<Varo20WithDialogs&>(strategy());
        auto lock = body().lockModel();
        auto& memories = body().model().adapters;
        // A memory comment is 20 characters, right-aligned: the lens flag, the ND flag, then the
        // text. Here five blanks, "YN" and the 13 characters of "close-up 12mm" mean a lens
        // correction without an ND one.
        memories[0].comment = "     YNclose-up 12mm";
        memories[0].values.fill(1.5);
        // A memory whose first value is -1 is empty whatever its comment says.
        memories[1].comment = "          YYleftover";
        memories[2].comment = "                  NY";
        memories[2].values.fill(0.5);
    }

    // A typed view of the object strategy() returns. It owns nothing.
    Varo20WithDialogs* m_strategy = nullptr;
};

TEST_F(Varo20DialogSlotsTest, TheSettingsDialogIsGivenTheSettingsAndTheAdapterMemories) {
    m_strategy->answer = IDCANCEL;

    EXPECT_EQ(m_strategy->setupInstrument(), 0);

    // The whole list is compared, so this also shows that Cancel sends nothing after the reads.
    EXPECT_EQ(commands(), readsOfSlot7());
    const AdapterSlots& slots = m_strategy->slotsGiven;
    // Slot 1 has the flags "YY" and a text, yet as an empty memory it comes out absent, without
    // comment or flags. Slot 2 is present although its text is empty.
    EXPECT_EQ(slots.present, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(slots.comments[0], "close-up 12mm");
    EXPECT_EQ(slots.comments[1], "");
    EXPECT_EQ(slots.comments[2], "");
    EXPECT_EQ(slots.lens, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(slots.nd, (std::array<bool, 3>{false, false, true}));
}

TEST_F(Varo20DialogSlotsTest, OkWritesTheChosenSettingsAndAFailureRestoresThePreviousOnes) {
    m_strategy->changeSettings = [](SetupStatus& status) {
        status.setLens(5);
        status.setSpeed(2);
    };
    EXPECT_EQ(m_strategy->setupInstrument(), 0);
    const std::vector<std::string> sent = commands();
    // Only the tail is compared, because the reads of the dialog come first. Lens 5 goes out as
    // digit 4, one lower, while speed 2 goes out as 2. The channel is written last and then read
    // back.
    EXPECT_EQ(std::vector<std::string>(sent.end() - 5, sent.end()),
              (std::vector<std::string>{"LNS,4", "SPS,2, 0", "SCS,0,    0", "CHS, 0", "CHR,99"}));
    EXPECT_EQ(m_strategy->getSetupStatus()->getLens(), 5);

    // The instrument refuses the speed: the settings are those of before the dialog.
    forget();
    // The fault answers the speed command, which follows the lens command, so the failure comes in
    // the middle of the writes. What is checked afterwards is the driver's own status object: lens
    // 5 and speed 2 from the first OK, not 1 and 4.
    body().kit().injectFault(instrumentkit::Fault::errorReply("ER15", "SPS"));
    m_strategy->changeSettings = [](SetupStatus& status) {
        status.setLens(1);
        status.setSpeed(4);
    };
    EXPECT_EQ(m_strategy->setupInstrument(), 10);
    EXPECT_EQ(m_strategy->getSetupStatus()->getLens(), 5);
    EXPECT_EQ(m_strategy->getSetupStatus()->getSpeed(), 2);
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{"ER15 : Communication Parameter Error"}));
}

TEST_F(Varo20DialogSlotsTest, TheEditorGetsItsRegistrySettingsAndTheChannelInUseComesBack) {
    {
        // SelectUserArea, LensCheck and NdPath are left unwritten on purpose, so that the editor
        // shows their defaults: 0, 0 and a single blank.
        CRegistryAccess registry;
        registry.OpenAppKey("Lumetra");
        registry.WriteInt("Common", "ColorSpace", 1500);
        registry.WriteString("Varo-20", "LensPath", "/data/lens.lcf");
        registry.WriteInt("Varo-20", "NdCheck", 1);
    }
    {
        auto lock = body().lockModel();
        body().model().activeChannel = 6;
    }
    // The driver has to learn of channel 6 before the editor opens, since this is the channel it
    // puts back. The commands of this read are then forgotten so that the count below covers the
    // slot alone.
    ASSERT_EQ(m_strategy->checkSetupStatus(), 0);
    forget();
    m_strategy->answer = IDCANCEL;

    EXPECT_EQ(m_strategy->setupWhiteCalibrationData(), 0);

    const ChannelEditorSettings& given = m_strategy->editorGiven;
    EXPECT_EQ(given.colorSpace, 1500);
    EXPECT_EQ(given.selectUserArea, 0);
    EXPECT_EQ(given.lensCheck, 0);
    EXPECT_EQ(given.lensPath, "/data/lens.lcf");
    EXPECT_EQ(given.ndCheck, 1);
    EXPECT_EQ(given.ndPath, " ");
    EXPECT_EQ(m_strategy->slotsGiven.present, (std::array<bool, 3>{true, false, true}));
    const std::vector<std::string> sent = commands();
    // 21 channel reads, six commands for the three adapter slots, and two that restore the
    // channel: 29 in all.
    ASSERT_EQ(sent.size(), 21u + 6u + 2u);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()), (std::vector<std::string>{"CHS, 6", "CHR,99"}));
    // Cancel writes nothing back.
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    // The default of -1 comes back, so the value was not written, not even with the 0 the editor
    // was given.
    EXPECT_EQ(registry.ReadInt("Varo-20", "SelectUserArea", -1), -1);
}

TEST_F(Varo20DialogSlotsTest, TheEditorsOkKeepsItsSettings) {
    {
        auto lock = body().lockModel();
        body().model().activeChannel = 3;
    }
    ASSERT_EQ(m_strategy->checkSetupStatus(), 0);
    // The function runs inside setupWhiteCalibrationData, between its reads and the restoring of
    // the channel. Moving the body to channel 9 there shows that the driver returns to the channel
    // it remembered, 3, and not to the one it finds afterwards.
    m_strategy->changeEditor = [this](ChannelEditorSettings& settings) {
        settings.colorSpace = 1000;
        settings.selectUserArea = 2;
        settings.lensCheck = 1;
        settings.lensPath = "/data/new.lcf";
        settings.ndCheck = 0;
        settings.ndPath = "/data/filter.ncf";
        // The editor worked on another channel meanwhile.
        auto lock = body().lockModel();
        body().model().activeChannel = 9;
    };

    EXPECT_EQ(m_strategy->setupWhiteCalibrationData(), 0);

    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    // The colour space is kept under "Common", the other editor settings under "Varo-20".
    EXPECT_EQ(registry.ReadInt("Common", "ColorSpace", -1), 1000);
    EXPECT_EQ(registry.ReadInt("Varo-20", "SelectUserArea", -1), 2);
    EXPECT_EQ(registry.ReadInt("Varo-20", "LensCheck", -1), 1);
    EXPECT_EQ(registry.ReadInt("Varo-20", "NdCheck", -1), 0);
    char path[261] = {};
    registry.ReadString("Varo-20", "NdPath", "", path, sizeof path);
    EXPECT_STREQ(path, "/data/filter.ncf");
    registry.ReadString("Varo-20", "LensPath", "", path, sizeof path);
    EXPECT_STREQ(path, "/data/new.lcf");
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().activeChannel, 3);
}

TEST_F(Varo20DialogSlotsTest, AFailedReadOpensNoDialog) {
    // The first slot is still read and the second one fails, in the middle of the adapter reads.
    body().kit().injectFault(instrumentkit::Fault::errorReply("ER20", "alr,1"));
    m_strategy->answer = IDOK;
    // If the editor opened in spite of the failure, its OK would leave 1000 in the registry. The
    // -1 read below therefore shows that it did not.
    m_strategy->changeEditor = [](ChannelEditorSettings& settings) { settings.colorSpace = 1000; };

    EXPECT_EQ(m_strategy->setupWhiteCalibrationData(), 10);

    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    EXPECT_EQ(registry.ReadInt("Common", "ColorSpace", -1), -1);
    // The failed read is the last command: the third slot is not read, and no "CHS" follows.
    EXPECT_EQ(commands().back(), "alr,1");
}

// This test uses the plain fixture without Varo20WithDialogs, so the driver's own dialogs run and
// the simulated person cancels them by their ids.
TEST_F(Varo20Test, BothSlotsWriteNothingWhenTheirDialogsAreCancelled) {
    connectOne();
    person().onDialog(1001).click(IDCANCEL);
    person().onDialog(1201).click(IDCANCEL);
    EXPECT_EQ(strategy().setupInstrument(), 0);
    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);
    // Nothing was written: the last commands put the channel back.
    const std::vector<std::string> sent = commands();
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()), (std::vector<std::string>{"CHS, 0", "CHR,99"}));
    // The body's lens digit is 0 by default, so an OK with unchanged settings would have sent
    // exactly this command.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "LNS,0"), 0);
}
