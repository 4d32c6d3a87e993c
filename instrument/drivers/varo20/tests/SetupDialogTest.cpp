// The settings dialog through slot 7 with the scripted operator against the simulated body: the manual
// time and the internal frequency typed and stepped, the channels offered under the observer in use, the
// lens question and the commands of OK.

#include <string>
#include <vector>

#include "SetupStatus.h"
#include "Varo20Fixture.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"
#include "DialogItemText.h"

namespace {

constexpr UINT kSettings = 1001;
constexpr int kSpeed = 1003;
constexpr int kTime = 1004;
constexpr int kSync = 1006;
constexpr int kFrequency = 1007;
constexpr int kFrequencySpin = 1008;
constexpr int kLens = 1009;
constexpr int kChannel = 1011;
// Speeds of a ROM 1.10 body in list order: 10, 11, 5, 2, 4, 6, 7 (manual); syncs: 8, 3 (internal).
constexpr int kManualSpeedEntry = 6;
constexpr int kInternalSyncEntry = 1;

}  // namespace

class Varo20SetupDialogTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
    }
};

TEST_F(Varo20SetupDialogTest, TheFrequencyTextIsTakenInHundredthsOfAHertz) {
    struct Case {
        const char* typed;
        const char* sent;
    };
    const Case cases[] = {
        {"60", "SCS,1, 6000"},    // no separator: whole hertz
        {"60.5", "SCS,1, 6050"},  // one decimal
        {"199.99", "SCS,1,19999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forget();
        person().onDialog(kSettings).select(kSync, kInternalSyncEntry).setText(kFrequency, c.typed).click(IDOK);
        ASSERT_EQ(strategy().setupInstrument(), 0);
        const std::vector<std::string> sent = settingWrites();
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(sent[2], c.sent);
    }
}

TEST_F(Varo20SetupDialogTest, ASpinStepAtTheHighestFrequencyStays) {
    std::vector<std::string> shown;
    person().onDialog(kSettings).select(kSync, kInternalSyncEntry).setText(kFrequency, "200")
        .spin(kFrequencySpin, 1).call("look", [&](HWND d) {
            shown.push_back(testing_support::dialogItemText(d, kFrequency));
            return true;
        }).spin(kFrequencySpin, -1).call("look", [&](HWND d) {
            shown.push_back(testing_support::dialogItemText(d, kFrequency));
            return true;
        }).click(IDCANCEL);
    EXPECT_EQ(strategy().setupInstrument(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"200.00", "199.99"}));
}

TEST_F(Varo20SetupDialogTest, EnterWithNoTimeKeepsTheDialogOpenUntilTheTimeIsMended) {
    person().onDialog(kSettings).select(kSpeed, kManualSpeedEntry).setText(kTime, "0")
        .call("focus the time", [](HWND d) {
            SetFocus(GetDlgItem(d, kTime));
            return true;
        })
        .pressKey(VK_RETURN).call("still open", [](HWND) { return true; })
        .setText(kTime, "12").click(IDOK);
    ASSERT_EQ(strategy().setupInstrument(), 0);
    const std::vector<std::string> boxes = messageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("60"), std::string::npos);  // the range of the time
    EXPECT_EQ(person().results(kSettings), (std::vector<INT_PTR>{IDOK}));
    const std::vector<std::string> sent = settingWrites();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1], "SPS,5,12");
}

TEST_F(Varo20SetupDialogTest, ATimeAndAFrequencyThatCannotBeShownAreAskedForNotReplaced) {
    // The body answers a manual time of -5 s and an internal frequency of -1.00 Hz: no number the fields take.
    {
        auto lock = body().lockModel();
        body().model().speedDigit = 5;
        body().model().manualSeconds = -5;
        body().model().syncDigit = 1;
        body().model().syncHundredthsHz = -100;
    }
    std::vector<std::string> shown;
    const auto look = [&](HWND d) {
        shown.push_back(testing_support::dialogItemText(d, kTime) + " s, " +
                        testing_support::dialogItemText(d, kFrequency) + " Hz");
        return true;
    };
    person().onDialog(kSettings).call("opened", look).click(IDOK).call("asked for the time", look)
        .setText(kTime, "12").click(IDOK).call("asked for the frequency", look)
        .setText(kFrequency, "60").click(IDOK);
    ASSERT_EQ(strategy().setupInstrument(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{" s,  Hz", " s,  Hz", "12 s,  Hz"}));
    EXPECT_EQ(messageBoxTexts(),
              (std::vector<std::string>{
                  "The manual time the instrument holds cannot be shown. Type a time from 1 to 60 s.",
                  "The internal frequency the instrument holds cannot be shown. Type a frequency from 40.00 to "
                  "200.00 Hz."}));
    EXPECT_EQ(settingWrites(), (std::vector<std::string>{"LNS,0", "SPS,5,12", "SCS,1, 6000", "CHS, 0"}));
}

TEST_F(Varo20SetupDialogTest, OnlyChannelsOfTheObserverInUseAreOffered) {
    {
        auto lock = body().lockModel();
        body().model().channels[3] = {2, 1, "TEN"};
        body().model().channels[4] = {1, 0, "TWO"};
    }
    std::vector<std::string> offered;
    person().onDialog(kSettings).call("look", [&](HWND d) {
        offered = entriesOf(d, kChannel);
        return true;
    }).click(IDCANCEL);
    ASSERT_EQ(strategy().setupInstrument(), 0);
    ASSERT_EQ(offered.size(), 20u);
    EXPECT_EQ(offered[0], "CH00 : ");
    EXPECT_EQ(offered[3], "CH04 : TWO");
}

TEST_F(Varo20SetupDialogTest, OkWritesLensSpeedSyncAndChannelInOrderAfterTheLensQuestionAndCancelNothing) {
    {
        auto lock = body().lockModel();
        body().model().adapters[1].comment = "          YNclose-up";
        body().model().adapters[1].values.fill(1.0);
    }
    std::vector<std::string> lenses;
    person().answerMessageBox("Are you sure you change Lens? ", IDOK);
    person().onDialog(kSettings).call("look", [&](HWND d) {
        lenses = entriesOf(d, kLens);
        return true;
    }).select(kLens, 3).click(IDOK);
    ASSERT_EQ(strategy().setupInstrument(), 0);
    EXPECT_EQ(lenses.size(), 4u);  // three fixed lenses and the one adapter memory that holds a correction
    EXPECT_NE(lenses.back().find("(close-up)"), std::string::npos);
    EXPECT_EQ(settingWrites(), (std::vector<std::string>{"LNS,4", "SPS,0, 0", "SCS,0,    0", "CHS, 0"}));
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{"Are you sure you change Lens? "}));
    EXPECT_EQ(strategy().getSetupStatus()->getLens(), 5);

    forget();
    person().onDialog(kSettings).select(kLens, 0).click(IDCANCEL);
    EXPECT_EQ(strategy().setupInstrument(), 0);
    EXPECT_TRUE(settingWrites().empty());
    EXPECT_EQ(strategy().getSetupStatus()->getLens(), 5);
}
