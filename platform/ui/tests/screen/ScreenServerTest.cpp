// The tests' X server on the display numbers a test program names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

}  // namespace
