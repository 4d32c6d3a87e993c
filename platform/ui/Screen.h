#pragma once
// How windows meet a person: on a screen, or headless. Chosen once, at the start of the program.
//
// On a screen each visible top-level window of the user-interface thread is a Qt window showing the
// window tree's own painting, the person's mouse and keys become the platform's messages, and the operator
// is the person (ui/ScreenOperator.h). Headless (tests, scripts, batch runs) nothing of this runs.

namespace ui {

// Whether windows can be shown: Qt's platform (QT_QPA_PLATFORM) is X11 (the default) or Wayland, and the
// display it names (DISPLAY, WAYLAND_DISPLAY) answers.
bool displayAvailable();

// Starts the screen on the calling thread, which becomes the one whose windows are shown; `programName`
// names the program to the window system. False, with nothing changed, when no display is available or Qt
// already runs on a headless platform. Call it before anything draws.
bool startScreen(const char* programName);
bool screenRunning();
// Takes the windows off the screen; the message loops run headless again.
void stopScreen();

}  // namespace ui
