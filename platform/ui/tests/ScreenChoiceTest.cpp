// Which way windows meet a person is chosen at start: without a display there is no screen, and the
// program stays headless.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScopedVariable.h"
#include "ui/Screen.h"

namespace {

TEST(ScreenChoice, WithoutADisplayThatAnswersThereIsNoScreen) {
    struct Case {
        const char* what;
        std::optional<std::string> platform;
        std::optional<std::string> display;
    };
    // Display 899 is far from the numbers test servers are started on; nobody listens there.
    const Case cases[] = {
        {"a headless platform asked for", "offscreen", ":0"},
        {"the minimal platform asked for", "minimal", ":0"},
        {"X11 without DISPLAY", "xcb", std::nullopt},
        {"the default platform without DISPLAY", std::nullopt, std::nullopt},
        {"a display nobody serves", "xcb", ":899"},
        {"a DISPLAY that names no display", "xcb", "screen"},
        {"a display number that is not one", "xcb", ":9x"},
        {"Wayland without a compositor", "wayland", ":0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing_support::ScopedVariable platform("QT_QPA_PLATFORM", c.platform);
        const testing_support::ScopedVariable display("DISPLAY", c.display);
        const testing_support::ScopedVariable wayland("WAYLAND_DISPLAY", std::string("lumetra-test-nobody"));
        EXPECT_FALSE(ui::displayAvailable());
        EXPECT_FALSE(ui::startScreen("platform_ui_tests"));
        EXPECT_FALSE(ui::screenRunning());
    }
}

}  // namespace
