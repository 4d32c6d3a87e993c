#include "ScreenWindowParts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "OwnWindows.h"
#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "gdi/Pictures.h"
#include "ui/ScreenSession.h"
#include "win32/Window.h"

namespace screen_test {

namespace {

std::string windowArgument(HWND top) { return std::to_string(windowIdOf(top)); }

std::string number(LONG n) { return std::to_string(n); }

void run(const std::vector<std::string>& argv) {
    const auto done = testing_support::runTool(argv);
    EXPECT_EQ(done.status, 0) << done.output;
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

std::unique_ptr<testing_support::RunningTool> holdDown(HWND top, POINT at, int milliseconds) {
    // The hand runs beside the test: the window's own loop holds the test's thread while the button is down.
    return std::make_unique<testing_support::RunningTool>(std::vector<std::string>{
        "xdotool", "mousemove", "--window", windowArgument(top), number(at.x), number(at.y), "mousedown", "1", "sleep",
        std::to_string(milliseconds / 1000.0), "mouseup", "1"});
}

void turnWheel(HWND top, POINT at, int notchesTowardsPerson) {
    // Button 5 turns the wheel towards the person, 4 away.
    run({"xdotool", "mousemove", "--window", windowArgument(top), number(at.x), number(at.y), "click", "--repeat",
         number(std::abs(notchesTowardsPerson)), notchesTowardsPerson > 0 ? "5" : "4"});
}

void pressKeys(HWND top, const std::string& keys) {
    run({"xdotool", "windowfocus", "--sync", windowArgument(top), "key", "--clearmodifiers", keys});
}

void handleWaitingMessages() {
    // A wait for nothing dispatches for its whole (short) limit.
    testing_support::pumpUntil([] { return false; }, std::chrono::milliseconds(20));
}

bool awaitStep(const std::string& step, const std::function<bool()>& done) {
    const std::string failure = testing_support::waitForStep(step, done);
    if (failure.empty()) return true;
    ADD_FAILURE() << failure;
    return false;
}

namespace {

QImage shownBelowMenuBar(HWND top) {
    const QImage shown = testing_support::screenshot(windowIdOf(top));
    const int band = ui::detail::ScreenSession::menuBarHeight(top);
    return shown.isNull() ? shown : shown.copy(0, band, shown.width(), shown.height() - band);
}

}  // namespace

long waitForOwnPicture(HWND top, const std::string& name) {
    // The screen must come to show what the window holds by the platform's own doing first: a picture
    // painted afresh for the comparison goes on the screen too, and would cover an area left unpainted.
    QImage shown;
    awaitStep("the screen to show what window " + name + " painted", [&] {
        if (testing_support::waitsForPaint(top)) return false;
        shown = shownBelowMenuBar(top);
        return !shown.isNull() && shown == testing_support::heldPicture(top);
    });
    // What it held is what it paints afresh.
    return testing_support::differingPixels(testing_support::freshPicture(top), shown, name);
}

}  // namespace screen_test
