#pragma once
// Inside the platform only: the screen back end. One session per process, on the user-interface thread:
// each visible top-level window of that thread has a native Qt window (ScreenWindow) showing the window's
// picture, and what the person does on those windows becomes the platform's messages.
//
// Qt delivers its events inside the session's pump, which runs at the top of every message retrieval of
// the thread (win32/ScreenLoop.h). The native windows only note what happened; the session carries it out
// after Qt's delivery is over (later()), so that window procedures never run inside Qt's event handling
// and may run message loops of their own. The person's input waits apart and becomes messages one event at
// a time, when the thread's loops want input: each is aimed with the capture and focus the input before it
// left.

#include <QElapsedTimer>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "win32/Messages.h"
#include "win32/WindowObserver.h"

class QGuiApplication;
class QTimer;
class QWindow;

namespace ui::detail {

class ScreenWindow;

// One mouse event of a native window, in its own pixels.
struct MouseInput {
    enum class Kind { Move, Press, Release, Wheel };
    Kind kind = Kind::Move;
    // The button pressed or released: 1 left, 2 right, 3 middle.
    int button = 0;
    // The buttons down and the modifiers as MK_ flags.
    WPARAM keys = 0;
    QPoint local;
    // Wheel steps in WHEEL_DELTA units, away from the person positive.
    int wheelDelta = 0;
    // When it happened (milliseconds of the display's clock).
    ULONGLONG time = 0;
};

// One key event of a native window.
struct KeyInput {
    bool down = true;
    bool autoRepeat = false;
    UINT virtualKey = 0;
    // The keyboard's own code for the key (X keycode); it stands in the key message's scan-code bits.
    UINT scanCode = 0;
    bool alt = false;
    bool control = false;
    // What the key types with the person's layout, in the system code page.
    std::string text;
};

class ScreenSession {
public:
    // The session of the process; null while the screen does not run.
    static ScreenSession* current();
    // Starts the session on the calling thread with the Qt application already made on the real platform.
    static void start();
    static void stop();

    ScreenSession(const ScreenSession&) = delete;
    ScreenSession& operator=(const ScreenSession&) = delete;

    // Runs `action` at the next pump, after Qt's event delivery, in order with every other one.
    void later(std::function<void()> action);

    // The native window of a top-level window; null when it has none.
    ScreenWindow* windowOf(HWND top) const;
    // The top-level window the person works in (keyboard input goes there); null when none is active.
    HWND activeWindow() const { return m_active; }

    // What the native windows report.
    void exposed(ScreenWindow& window);
    // Part of a window shown before comes into sight again (`area`, native pixels).
    void exposedAgain(ScreenWindow& window, const QRegion& area);
    void placedByScreen(ScreenWindow& window);
    void statesChangedByScreen(ScreenWindow& window);
    // The window tree takes the place the screen gives a window.
    void followScreenPlace(HWND hwnd);
    void closeRequested(ScreenWindow& window);
    void mouse(ScreenWindow& window, const MouseInput& input);
    void key(ScreenWindow& window, const KeyInput& input);
    void focusWindowChanged(QWindow* focus);

    // The picture of the top-level window changed in `area` (its client coordinates).
    void pictureChanged(HWND top, const QRect& area);
    // Puts what was painted on the screen; with `settledOnly` only the pictures of windows that have
    // painted all they were asked to, or have waited long enough for it.
    void flush(bool settledOnly = false);

    // The height of the menu bar drawn above the window's client area; 0 without a menu bar.
    static int menuBarHeight(HWND top);

private:
    ScreenSession();
    ~ScreenSession();

    // Loop hooks (win32/ScreenLoop.h).
    static void pumpHook();
    static void waitHook(DWORD milliseconds);
    static void wakeHook();
    static bool translateKeyHook(const MSG& msg, std::string& characters);
    static HWND keyboardTargetHook(HWND queuedFor);
    static bool convertInputHook();
    static void cursorHook();
    static bool sleepHook(DWORD milliseconds);
    static void observerHook(const win32::WindowChangeInfo& info);
    static void pictureHook(HWND top, const QRect& area);

    void pump();
    void wait(DWORD milliseconds);
    bool sleep(DWORD milliseconds);
    void runActions();

    // The window tree's side (ScreenWindows.cpp).
    void observe(const win32::WindowChangeInfo& info);
    void syncTopLevel(HWND top);
    // Moves a top-level window about to be shown (or just shown) wholly into the work area, inside the
    // window manager's frame around it.
    void moveOntoScreen(HWND top, const QMargins& frame);
    void childChanged(const win32::WindowChangeInfo& info);
    void forget(HWND top);
    // A window that covered the area (native pixels of the screen) went: the windows under it show their
    // pictures there at once, as a desktop that keeps each window's picture does, even while the thread goes
    // on with its work before it reads its queue again.
    void showUncovered(const QRect& area);

    // Input (ScreenInput.cpp).
    void mouseAction(HWND top, const MouseInput& input);
    void keyAction(HWND top, const KeyInput& input);
    void activate(HWND top, bool byClick);
    // The thread's cursor on the window the mouse is over (else the active one).
    void applyCursor();
    HWND keyboardTarget(HWND top) const;

    std::unique_ptr<QTimer> m_waitTimer;
    std::map<HWND, std::unique_ptr<ScreenWindow>> m_windows;
    std::deque<std::function<void()>> m_actions;
    // The person's input (mouse, keys, activation), converted into messages one by one as the thread's
    // loops want input (win32/ScreenLoop.h).
    std::deque<std::function<void()>> m_input;
    QElapsedTimer m_sinceFlush;
    int m_delivering = 0;
    HWND m_active = nullptr;
    // The text each key last typed, by its scan code, for TranslateMessage.
    std::map<UINT, std::string> m_keyTexts;
    // The last press, for double clicks.
    struct Press {
        HWND target = nullptr;
        int button = 0;
        ULONGLONG time = 0;
        QPoint at;
        bool wasDouble = false;
    } m_lastPress;
    // A window pressed on its frame while the button is held: the frame's tracking (a caption dragged, a
    // scroll bar held) takes the capture only when it handles the press, and the moves and the release
    // that come before are already the capture's.
    HWND m_frameGrab = nullptr;
    // The native window the mouse is over.
    HWND m_pointerWindow = nullptr;
    HWND m_movingOntoScreen = nullptr;
    // The frame the window manager put around the last window it framed; null without a window manager.
    QMargins m_frameMargins;
};

// The text of a window as Qt text, and back (the system code page).
QString qtText(const std::string& text);
std::string systemText(const QString& text);

}  // namespace ui::detail
