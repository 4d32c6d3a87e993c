// The tests' X server on the display numbers a test program names, and the person's hands on it: a key is
// tapped as a person taps it, never left held down to repeat into the windows that come after.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ScopedVariable.h"
#include "ScreenDriver.h"
#include "XScreen.h"
#include "XvfbServer.h"

namespace {

// A display number far beyond those the tests' X servers take: nothing answers there.
constexpr int kNoDisplay = 65000;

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

// A key whose release comes late on a busy machine is one press, not a string of them. A display that
// cannot be asked is a failure, not a "no".
::testing::AssertionResult repeatsNoKeyByItself() {
    const std::optional<bool> repeats = testing_support::displayRepeatsKeys();
    if (!repeats) {
        const char* display = std::getenv("DISPLAY");
        return ::testing::AssertionFailure() << "could not ask the display " << (display ? display : "(none)")
                                             << " whether it repeats keys";
    }
    if (*repeats) return ::testing::AssertionFailure() << "the display repeats a key held down";
    return ::testing::AssertionSuccess();
}

TEST(ScreenServer, TheDisplayRepeatsNoKeyByItself) {
    EXPECT_TRUE(repeatsNoKeyByItself());
}

TEST(ScreenServer, TheKeyRepeatCheckFailsWhenItCannotReachTheDisplay) {
    const testing_support::ScopedVariable unreachable("DISPLAY", ":" + std::to_string(kNoDisplay));
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(repeatsNoKeyByItself()), "could not ask the display");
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
