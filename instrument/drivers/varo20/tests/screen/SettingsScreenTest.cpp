// The settings dialog on a screen of the test's own, worked by a person with the keyboard, against a
// simulated body on a pseudo-terminal: what the instrument holds is what the dialog shows, and OK with
// nothing changed leaves the instrument's settings as they are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OwnWindows.h"
#include "ScreenDriver.h"
#include "SetupStatus.h"
#include "Varo20OnScreen.h"
#include "gdi/Pictures.h"
#include "win32/Dialogs.h"

namespace {

using namespace varo20_screen;

constexpr int kTime = 1004;
constexpr int kFrequency = 1007;

}  // namespace

using Varo20SettingsOnScreen = Varo20OnScreen;

TEST_F(Varo20SettingsOnScreen, OkWithNothingChangedLeavesTheBodysTimeAndFrequency) {
    // The body measures for a manual 99 s, synchronised internally at 250 Hz: both beyond what the dialog's
    // fields take.
    {
        auto lock = body().lockModel();
        body().model().speedDigit = 5;
        body().model().manualSeconds = 99;
        body().model().syncDigit = 1;
        body().model().syncHundredthsHz = 25000;
    }
    long difference = -1;
    std::string time;
    std::string frequency;
    testing_support::ToolResult pressed;
    bool closed = false;
    testing_support::WhenReady person([] { return shownWindowTitled("Instrument Settings") != nullptr; }, [&] {
        const HWND dialog = shownWindowTitled("Instrument Settings");
        const unsigned long id = windowIdOf(dialog);
        difference = testing_support::waitForPicture(id, gdi::renderWindow(dialog), "varo20-settings");
        time = itemText(dialog, kTime);
        frequency = itemText(dialog, kFrequency);
        pressed = testing_support::runTool({"xdotool", "windowfocus", "--sync", std::to_string(id), "key", "Return"});
        closed = testing_support::pumpUntil([dialog] { return ended(dialog); });
        // A person who could not close it gives up.
        if (!closed && IsWindow(dialog))
            EndDialog(dialog, IDCANCEL);
    });
    ASSERT_EQ(strategy().setupInstrument(), 0);
    ASSERT_TRUE(person.done()) << "the dialog was never shown";
    EXPECT_EQ(difference, 0) << "the screen does not show the dialog's picture";
    EXPECT_EQ(time, "99");
    EXPECT_EQ(frequency, "250.00");
    ASSERT_TRUE(closed) << "Return did not close the dialog: " << pressed.output;
    // Nothing was changed, so nothing is written; the body and the strategy keep 99 s and 250 Hz.
    EXPECT_EQ(settingWrites(), std::vector<std::string>{});
    EXPECT_TRUE(messageBoxTexts().empty());
    {
        auto lock = body().lockModel();
        EXPECT_EQ(body().model().manualSeconds, 99);
        EXPECT_EQ(body().model().syncHundredthsHz, 25000);
    }
    EXPECT_EQ(strategy().getSetupStatus()->getSyncManualParam(), 99.0F);
    EXPECT_EQ(strategy().getSetupStatus()->getSyncInternalParam(), 250.0F);
}
