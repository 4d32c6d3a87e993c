#include "ScreenWindowParts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "gdi/Pictures.h"
#include "ui/ScreenSession.h"

namespace screen_test {

namespace {

std::string windowArgument(HWND top) { return std::to_string(windowIdOf(top)); }

std::string number(LONG n) { return std::to_string(n); }

void run(const std::vector<std::string>& argv) {
    const auto done = testing_support::runTool(argv);
    EXPECT_EQ(done.status, 0) << done.output;
}

std::string buildFolder() {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return folder && *folder ? folder : std::filesystem::current_path().string();
}

HWND topLevelOf(HWND hwnd) {
    while ((GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) && GetParent(hwnd)) hwnd = GetParent(hwnd);
    return hwnd;
}

}  // namespace

POINT onScreenWindow(HWND hwnd, POINT windowPoint) {
    const HWND top = topLevelOf(hwnd);
    RECT window{};
    RECT frame{};
    GetWindowRect(hwnd, &window);
    GetWindowRect(top, &frame);
    return POINT{window.left - frame.left + windowPoint.x,
                 window.top - frame.top + windowPoint.y + ui::detail::ScreenSession::menuBarHeight(top)};
}

void click(HWND top, POINT at) {
    run({"xdotool", "mousemove", "--window", windowArgument(top), number(at.x), number(at.y), "click", "1"});
}

void drag(HWND top, POINT from, POINT to) {
    const std::string window = windowArgument(top);
    // Half way first, so that the drag is seen to move before it ends.
    run({"xdotool", "mousemove", "--window", window, number(from.x), number(from.y), "mousedown", "1", "mousemove",
         "--window", window, number((from.x + to.x) / 2), number((from.y + to.y) / 2), "mousemove", "--window", window,
         number(to.x), number(to.y), "mouseup", "1"});
}

void pressAndHold(HWND top, POINT at) {
    run({"xdotool", "mousemove", "--window", windowArgument(top), number(at.x), number(at.y), "mousedown", "1"});
}

void letGo(HWND) { run({"xdotool", "mouseup", "1"}); }

void turnWheel(HWND top, POINT at, int notchesTowardsPerson) {
    // Button 5 turns the wheel towards the person, 4 away.
    run({"xdotool", "mousemove", "--window", windowArgument(top), number(at.x), number(at.y), "click", "--repeat",
         number(std::abs(notchesTowardsPerson)), notchesTowardsPerson > 0 ? "5" : "4"});
}

void pressKeys(HWND top, const std::string& keys) {
    run({"xdotool", "windowfocus", "--sync", windowArgument(top), "key", "--clearmodifiers", keys});
}

bool awaitStep(const std::string& step, HWND top, const std::function<bool()>& done) {
    if (testing_support::pumpUntil(done)) return true;
    const QImage picture = testing_support::screenshot(windowIdOf(top));
    const std::string path = buildFolder() + "/" + step + "-failed.png";
    picture.save(QString::fromStdString(path), "PNG");
    ADD_FAILURE() << "waited in vain for: " << step << " (the screen is in " << path << ")";
    return false;
}

long waitForOwnPicture(HWND top, const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    long difference = -1;
    do {
        testing_support::pumpUntil([] { return true; });
        const QImage expected = gdi::renderWindow(top);
        const int band = ui::detail::ScreenSession::menuBarHeight(top);
        const QImage shown = testing_support::screenshot(windowIdOf(top));
        difference = testing_support::differingPixels(expected, shown.isNull() ? shown : shown.copy(0, band, shown.width(), shown.height() - band), name);
        if (difference == 0) break;
    } while (std::chrono::steady_clock::now() < end);
    return difference;
}

}  // namespace screen_test
