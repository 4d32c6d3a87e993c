// Which way windows meet a person is chosen at start: without a display there is no screen, and the
// program stays headless.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ui/Screen.h"

namespace {

// Sets an environment variable (or unsets it, for nullopt) for the object's lifetime.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvironmentValue() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(ScreenChoice, WithoutADisplayThatAnswersThereIsNoScreen) {
    struct Case {
        const char* what;
        std::optional<std::string> platform;
        std::optional<std::string> display;
    };
    // Display 89 is outside the numbers the screen tests start servers on, and nobody listens there.
    const Case cases[] = {
        {"a headless platform asked for", "offscreen", ":0"},
        {"the minimal platform asked for", "minimal", ":0"},
        {"X11 without DISPLAY", "xcb", std::nullopt},
        {"the default platform without DISPLAY", std::nullopt, std::nullopt},
        {"a display nobody serves", "xcb", ":89"},
        {"a DISPLAY that names no display", "xcb", "screen"},
        {"a display number that is not one", "xcb", ":9x"},
        {"Wayland without a compositor", "wayland", ":0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvironmentValue platform("QT_QPA_PLATFORM", c.platform);
        const EnvironmentValue display("DISPLAY", c.display);
        const EnvironmentValue wayland("WAYLAND_DISPLAY", std::string("lumetra-test-nobody"));
        EXPECT_FALSE(ui::displayAvailable());
        EXPECT_FALSE(ui::startScreen("platform_ui_tests"));
        EXPECT_FALSE(ui::screenRunning());
    }
}

}  // namespace
