#pragma once
// The screen of a test program that shows its own windows: an X server of the program's own on one of the
// displays given, with the platform's screen back end on it, started once before the program's tests and
// ended after them (a GoogleTest environment). The program links platform_ui and testing_screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "XvfbServer.h"
#include "ui/Screen.h"

namespace testing_support {

class ScreenEnvironment : public ::testing::Environment {
public:
    ScreenEnvironment(std::vector<int> displays, std::string programName)
        : m_displays(std::move(displays)), m_programName(std::move(programName)) {}

    void SetUp() override {
        m_server = std::make_unique<XvfbServer>(m_displays);
        ASSERT_TRUE(m_server->running()) << m_server->error();
        // CTest runs every test headless; these run on the server.
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ASSERT_TRUE(ui::startScreen(m_programName.c_str())) << "no screen on " << m_server->display();
    }
    void TearDown() override {
        ui::stopScreen();
        m_server.reset();
    }

private:
    std::vector<int> m_displays;
    std::string m_programName;
    std::unique_ptr<XvfbServer> m_server;
};

}  // namespace testing_support
