#pragma once
// What the tests of `lumetra` on a screen share: a screen of the test's own (Xvfb), the program started in
// the test's data folder, and a person's keys, eyes and waits. Every wait has a limit; a test that waited in
// vain names the step in its failure and keeps a picture of the window in the build folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenDriver.h"
#include "TempHome.h"
#include "XvfbServer.h"

namespace program_on_screen {

inline std::string buildFolder() {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return folder ? folder : ".";
}

// The visible windows with a title; `untitled` also those without one (the About box has none).
inline std::set<std::string> visibleWindows(bool untitled = false) {
    const testing_support::ToolResult found =
        testing_support::runTool({"xdotool", "search", "--onlyvisible", untitled ? "--class" : "--name", "."});
    std::set<std::string> ids;
    std::istringstream lines(found.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && std::all_of(line.begin(), line.end(), ::isdigit)) ids.insert(line);
    return ids;
}

inline std::string nameOf(const std::string& window) {
    std::string name = testing_support::runTool({"xdotool", "getwindowname", window}).output;
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
}

// The grid's current row, drawn in the selection colour across the grid's cells: the top and bottom of the
// first band of picture rows holding at least kRowPixels such pixels, and the first and last of them; top -1
// when there is none. Nothing else in the main window has so much of that colour in one line.
struct Band {
    int top = -1;
    int bottom = -1;
    int left = 0;
    int right = 0;
};
constexpr int kRowPixels = 300;

inline bool selectionColoured(QRgb p) { return qBlue(p) > 100 && qRed(p) < 60 && qGreen(p) < 60; }

inline Band currentRow(const QImage& picture) {
    Band band;
    for (int y = 0; y < picture.height(); ++y) {
        int count = 0;
        int first = -1;
        int last = -1;
        for (int x = 0; x < picture.width(); ++x) {
            if (!selectionColoured(picture.pixel(x, y))) continue;
            ++count;
            if (first < 0) first = x;
            last = x;
        }
        if (count >= kRowPixels) {
            if (band.top < 0) band = Band{y, y, first, last + 1};
            band.bottom = y;
        } else if (band.top >= 0) {
            break;
        }
    }
    return band;
}

// The list panel's caption: a band of the inactive caption's grey across the top of the panel. Its first
// row, its left end and its length; top -1 when there is none.
struct Caption {
    int top = -1;
    int left = 0;
    int width = 0;
};
inline bool isCaptionGrey(QRgb p) { return qRed(p) == 181 && qGreen(p) == 181 && qBlue(p) == 181; }

inline Caption panelCaption(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        Caption caption{y, -1, 0};
        int count = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if (!isCaptionGrey(picture.pixel(x, y))) continue;
            if (caption.left < 0) caption.left = x;
            caption.width = x + 1 - caption.left;
            ++count;
        }
        // A band, not the odd pixel of a letter's edge.
        if (count >= 100 && count * 10 >= caption.width * 9) return caption;
    }
    return Caption{};
}

// The program on the test's screen, started in the test's data folder.
class Program {
public:
    Program() : m_run({LUMETRA_PROGRAM}) {}
    bool running() const { return m_run.running(); }
    int wait() { return m_run.wait(); }

private:
    testing_support::RunningTool m_run;
};

class ProgramOnScreen : public ::testing::Test {
protected:
    explicit ProgramOnScreen(const std::vector<int>& displays) : m_server(displays) {}

    void SetUp() override {
        ASSERT_TRUE(m_server.running()) << m_server.error();
        // CTest runs every test headless; the program runs on the server.
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    std::string profileText() const {
        std::ifstream profile(m_home.path() / "HKEY_CURRENT_USER.reg");
        return std::string(std::istreambuf_iterator<char>(profile), {});
    }

    // Waits for a visible window whose title matches, one not in `known` when given.
    std::string waitForWindow(const std::string& title, const std::set<std::string>& known = {},
                              std::chrono::milliseconds limit = std::chrono::seconds(90)) {
        return waitForTitle("a window titled " + title, [&](const std::string& name) { return name == title; },
                            known, limit);
    }
    // The program's main window: its caption also names a maximised document ("Lumetra - [tiles.lmd]").
    std::string waitForMainWindow(const std::set<std::string>& known = {}) {
        return waitForTitle(
            "the main window",
            [](const std::string& name) { return name == "Lumetra" || name.starts_with("Lumetra - ["); }, known,
            std::chrono::seconds(90));
    }
    template <class Matches>
    std::string waitForTitle(const std::string& step, Matches matches, const std::set<std::string>& known,
                             std::chrono::milliseconds limit) {
        std::string found;
        const std::string failed = testing_support::waitForStep(
            step,
            [&] {
                for (const std::string& id : visibleWindows())
                    if (!known.count(id) && matches(nameOf(id))) found = id;
                return !found.empty();
            },
            limit);
        EXPECT_EQ(failed, "");
        return found;
    }
    // Waits for a window that was not visible before.
    std::string waitForNewWindow(const std::set<std::string>& known, bool untitled = false,
                                 std::chrono::milliseconds limit = std::chrono::seconds(90)) {
        std::string found;
        const std::string failed = testing_support::waitForStep(
            "a new window",
            [&] {
                for (const std::string& id : visibleWindows(untitled))
                    if (!known.count(id)) found = id;
                return !found.empty();
            },
            limit);
        EXPECT_EQ(failed, "");
        return found;
    }
    bool waitGone(const std::string& window, std::chrono::milliseconds limit = std::chrono::seconds(90)) {
        const std::string failed = testing_support::waitForStep(
            "window " + window + " (" + nameOf(window) + ") to go",
            [&] { return !visibleWindows(true).count(window); }, limit);
        EXPECT_EQ(failed, "");
        return failed.empty();
    }
    // File, Exit, typed in one stroke.
    void exitFrom(const std::string& frame) {
        settledPicture(frame);
        press(frame, {"alt+f", "x"});
        EXPECT_TRUE(waitGone(frame)) << "File Exit did not end the program";
    }
    static void press(const std::string& window, const std::vector<std::string>& keys) {
        std::vector<std::string> argv = {"xdotool", "windowfocus", "--sync", window, "key", "--clearmodifiers"};
        argv.insert(argv.end(), keys.begin(), keys.end());
        const testing_support::ToolResult pressed = testing_support::runTool(argv);
        ASSERT_EQ(pressed.status, 0) << pressed.output;
    }
    // A click at a point of the window, of the left button unless another is named ("3": the right one).
    static void click(const std::string& window, QPoint at, const char* button = "1") {
        const testing_support::ToolResult clicked = testing_support::runTool(
            {"xdotool", "mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y()), "click", button});
        ASSERT_EQ(clicked.status, 0) << clicked.output;
    }
    static void type(const std::string& window, const std::string& text) {
        const testing_support::ToolResult typed = testing_support::runTool(
            {"xdotool", "windowfocus", "--sync", window, "type", "--clearmodifiers", "--delay", "30", text});
        ASSERT_EQ(typed.status, 0) << typed.output;
    }
    // A picture of the window once two in a row agree: the program has done with what the last key asked
    // and painted it. Null when the window went away meanwhile (a pop-up menu on the way).
    static QImage settledPicture(const std::string& window) {
        QImage last;
        QImage shown;
        bool gone = false;
        const bool settled = testing_support::pumpUntil(
            [&] {
                last = shown;
                shown = testing_support::screenshot(std::stoul(window));
                gone = shown.isNull() && !visibleWindows(true).count(window);
                return gone || (!shown.isNull() && shown == last);
            },
            std::chrono::seconds(60));
        return settled && !gone ? shown : QImage();
    }
    // The settled picture, kept in the build folder.
    static bool keepPicture(const std::string& window, const std::string& name) {
        const QImage shown = settledPicture(window);
        return !shown.isNull() && shown.save(QString::fromStdString(buildFolder() + "/" + name + ".png"));
    }
    // Closes the welcome dialog the program opens on its start and gives back the main window.
    std::string startAndCloseWelcome(const char* welcomeKey) {
        const std::string welcome = waitForWindow("Type of New Documents");
        EXPECT_FALSE(welcome.empty()) << "no welcome dialog";
        if (welcome.empty()) return {};
        press(welcome, {welcomeKey});
        EXPECT_TRUE(waitGone(welcome));
        return waitForMainWindow();
    }
    // Presses the keys on the window once it has done with the last command and waits for a new window of
    // the title.
    std::string pressForWindow(const std::string& window, const std::vector<std::string>& keys,
                               const std::string& title) {
        const std::set<std::string> before = visibleWindows();
        settledPicture(window);
        press(window, keys);
        return waitForWindow(title, before);
    }
    // Ctrl+S on a document that has no name yet: the Save As dialog takes the typed path, and the file is
    // there. Any failure is fatal to the calling test.
    void saveUnderName(const std::string& frame, const std::string& path) {
        const std::string saveAs = pressForWindow(frame, {"ctrl+s"}, "Save As");
        ASSERT_FALSE(saveAs.empty()) << "File Save asked for no name";
        type(saveAs, path);
        press(saveAs, {"Return"});
        ASSERT_TRUE(waitGone(saveAs));
        ASSERT_EQ(testing_support::waitForStep("the saved document " + path, [&] { return std::filesystem::exists(path); },
                                               std::chrono::seconds(60)),
                  "");
    }
    // Presses the keys on the window and waits for a new window that stays: the pop-up menu the keys go
    // through comes and goes on the way.
    std::string pressForNewWindow(const std::string& window, const std::vector<std::string>& keys,
                                  bool untitled = false) {
        std::set<std::string> known = visibleWindows(untitled);
        settledPicture(window);
        press(window, keys);
        for (;;) {
            const std::string found = waitForNewWindow(known, untitled);
            if (found.empty() || !settledPicture(found).isNull()) return found;
            known.insert(found);
        }
    }

    testing_support::XvfbServer m_server;
    testing_support::TempHome m_home{"lumetra-screen"};
};

}  // namespace program_on_screen
