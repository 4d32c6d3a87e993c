#pragma once
// A person's hands on the parts of windows (a frame's caption and borders, scroll bars, the menu bar's
// buttons), for the screen tests of frames and scroll bars: where a point of a window lies in the native
// window of its top-level window, clicks, drags and the wheel there with xdotool, and waits that name
// their step and keep a picture of the screen when they fail.

#include <functional>
#include <memory>
#include <string>

#include "ScreenDriver.h"
#include "win32/WinTypes.h"

namespace screen_test {

// A point of the window (window coordinates: its top left, frame included, is 0, 0) in the native window
// of its top-level window, below the menu bar (xdotool's --window coordinates).
POINT onScreenWindow(HWND hwnd, POINT windowPoint);

// The person's mouse in the native window of the top-level window `top`, at native-window points.
void click(HWND top, POINT at);
void drag(HWND top, POINT from, POINT to);
// Pressed at the point, held down for the time and let go, by a hand that goes on while the test waits.
std::unique_ptr<testing_support::RunningTool> holdDown(HWND top, POINT at, int milliseconds);
// Notches of the wheel at the point: towards the person (positive) or away.
void turnWheel(HWND top, POINT at, int notchesTowardsPerson);
// Keys to the native window, as xdotool names them ("ctrl+F6").
void pressKeys(HWND top, const std::string& keys);

// Lets the thread's windows handle the messages waiting for them (a brief pump of the queue).
void handleWaitingMessages();

// Dispatches messages until done() holds; when the time is up, records a failure naming the step and the
// picture of the screen kept in the build folder (testing_support::waitForStep).
bool awaitStep(const std::string& step, const std::function<bool()>& done);

// Waits until the top-level window has painted what it was asked to and the screen shows its picture
// below its menu bar (a wait in vain fails the test), then compares what the screen shows with the window
// painted afresh (testing_support::freshPicture); the pictures stay in the build folder under `name`. The number of
// pixels that differ.
long waitForOwnPicture(HWND top, const std::string& name);

}  // namespace screen_test
