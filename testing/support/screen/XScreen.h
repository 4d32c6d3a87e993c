#pragma once
// The test's own look at the X server of DISPLAY. A list of the windows on the screen is read again when a
// window went in the middle of reading it (xdotool's search reads window after window, and one that
// closes meanwhile can end it early with part of the list). A picture is read from the screen after the
// server has carried out every request before it.

#include <QImage>
#include <QRect>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ShownWindow {
    // The client's own window (inside the window manager's frame, when one runs): what xdotool's --window
    // takes.
    unsigned long id = 0;
    // WM_NAME, else _NET_WM_NAME; empty when it has none.
    std::string title;
    // WM_WINDOW_ROLE: the platform names each native window after its window's class ("#32770" a dialog,
    // "#32768" a pop-up menu).
    std::string role;
    // Where the client's window lies on the screen.
    QRect geometry;
    // The window it is transient for (WM_TRANSIENT_FOR): the window a window manager keeps it above; 0 for
    // none.
    unsigned long transientFor = 0;
};

// The viewable client windows in stacking order, the topmost last, from a reading that no window going
// away interrupted. Empty with `reached` false when the
// server could not be reached.
std::vector<ShownWindow> shownWindows(bool* reached = nullptr);

// The shown window of that id; id 0 when it is not on the screen.
ShownWindow shownWindow(unsigned long id);

// How often the program's window put its picture on the screen (the platform's count in _LUMETRA_PAINTS);
// -1 when the window is not there or carries no count. Read after a count of N, the screen holds what the
// N-th painting put there.
long paintsOf(unsigned long id);

// What the screen shows where the window lies (the windows over it included, as a person sees it); parts
// outside the screen are black. A null image when the window is not on the screen.
QImage screenPicture(unsigned long id);
// What the screen shows in the area (the screen's coordinates), a window manager's frames included; parts
// outside the screen are black. A null image when the server cannot be reached.
QImage screenArea(const QRect& area);

// Whether the display repeats a key held down by itself (its keyboard's auto-repeat); nothing when the
// server cannot be reached to ask.
std::optional<bool> displayRepeatsKeys();

// Whether the display holds the key of the name (an X key name: "Shift_L", "Return") down.
bool keyHeldDown(const char* keyName);

}  // namespace testing_support
