#pragma once
// What a test of its own process's windows on a screen needs of them: whether they have painted what they
// were asked to, the picture a top-level window holds, and a person who acts from inside whatever loop of
// the program then runs (a dialog's, a menu's).

#include <functional>

#include <QImage>

#include "win32/WinTypes.h"

namespace testing_support {

// The window or one of its visible children has yet to paint what it was asked to; what lies inside a
// minimised window is neither shown nor painted.
bool waitsForPaint(HWND hwnd);

// The picture the top-level window holds now, as its last painting left it.
QImage heldPicture(HWND top);

// The top-level window painted afresh from its own state: its picture is first filled with a colour no
// window paints, so that an area nothing paints anew shows in that colour, not as it was last painted.
QImage freshPicture(HWND top);

// Runs `work` once from the thread's message loop as soon as ready() holds: a person who starts acting
// once a dialog or a menu is up, inside its own loop.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> work);
    ~WhenReady();
    WhenReady(const WhenReady&) = delete;
    WhenReady& operator=(const WhenReady&) = delete;
    // The work has run.
    bool done() const { return m_timer == 0; }

private:
    static void tick(HWND hwnd, UINT message, UINT_PTR id, DWORD time);

    std::function<bool()> m_ready;
    std::function<void()> m_work;
    UINT_PTR m_timer = 0;
    bool m_checking = false;
};

}  // namespace testing_support
