// The tests' X server on the display numbers a test program names, and the person's hands on it: a key is
// tapped as a person taps it, never left held down to repeat into the windows that come after.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScreenDriver.h"
#include "XScreen.h"
#include "XvfbServer.h"

namespace {

TEST(ScreenServer, StartsOnADisplayOfTheNumbersGivenAndGivesDisplayBackAfter) {
    const std::string before = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    // The program's own server holds one of the reserved displays already; a second one finds another.
    const std::vector<int>& all = testing_support::XvfbServer::reservedDisplays();
    std::vector<int> others;
    const int offset = testing_support::XvfbServer::displayOffset();
    for (int number : all)
        if (":" + std::to_string(number + offset) != before) others.push_back(number);
    {
        testing_support::XvfbServer second(others);
        ASSERT_TRUE(second.running()) << second.error();
        EXPECT_NE(second.display(), before);
        EXPECT_TRUE(std::any_of(others.begin(), others.end(),
                                [&](int n) { return second.display() == ":" + std::to_string(n + offset); }))
            << second.display();
        EXPECT_EQ(std::string(std::getenv("DISPLAY")), second.display());
        const int probe = std::system(("xdpyinfo -display " + second.display() + " >/dev/null 2>&1").c_str());
        EXPECT_EQ(probe, 0) << "nothing answers on " << second.display();
    }
    EXPECT_EQ(std::string(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ""), before);
}

TEST(ScreenServer, NoNumbersNoServer) {
    testing_support::XvfbServer none(std::vector<int>{});
    EXPECT_FALSE(none.running());
    EXPECT_FALSE(none.error().empty());
}

TEST(ScreenServer, TheDisplayRepeatsNoKeyByItself) {
    // A key whose release comes late on a busy machine is one press, not a string of them.
    EXPECT_FALSE(testing_support::displayRepeatsKeys());
}

TEST(ScreenServer, AHandPutAwayInTheMiddleOfATapStillLetsGoOfTheKey) {
    {
        // Shift pressed, and let go three quarters of a second later; the hand is put away as soon as the key
        // is down, as a test that has seen what the press did goes on to its next step.
        testing_support::RunningTool tap({"xdotool", "key", "--delay", "1500", "shift"});
        ASSERT_TRUE(testing_support::pumpUntil([] { return testing_support::keyHeldDown("Shift_L"); }))
            << "the key never went down";
    }
    EXPECT_TRUE(testing_support::pumpUntil([] { return !testing_support::keyHeldDown("Shift_L"); }))
        << "the key stays held down on the display";
}

}  // namespace
