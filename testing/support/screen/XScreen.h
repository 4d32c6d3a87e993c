#pragma once
// The test's own look at the X server of DISPLAY. A list of the windows on the screen is read again when a
// window went in the middle of reading it (xdotool's search reads window after window, and one that
// closes meanwhile can end it early with part of the list). A picture is read from the screen after the
// server has carried out every request before it.

#include <QImage>
#include <QRect>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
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

// Where the display sends keys now, for a failure message: the window that has the keyboard focus, or what the
// focus is when no window has it.
std::string keyboardFocusText();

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

// Gives the bare screen (the root window) a colour of its own, so that a window that shows black can be told
// from the screen beside it (Xvfb's is black). False when the server cannot be reached.
bool colourDesktop(QRgb colour);

// A person's eyes on an area of the screen while a program works: pictures of the area taken one after the
// other by a thread and a connection of their own, from the moment the object is made until stop(), at most
// one every `interval`. Each is handed to `shows` on that thread, with `windows` the windows that were on
// the screen, in the same place, both before and after it was taken (their geometry in the picture's
// coordinates; reading them makes each look slower), else none; the pictures it holds for are kept with
// their times, the rest are let go. Only pictures taken once the window
// `after` (0: none) was no longer on the screen, checked just before each, are looked at.
class FrameWatch {
public:
    struct Frame {
        QImage picture;
        std::chrono::milliseconds at{0};
    };
    using Shows = std::function<bool(const QImage& picture, const std::vector<ShownWindow>& windows)>;
    FrameWatch(const QRect& area, Shows shows, bool windows, unsigned long after = 0,
               std::chrono::milliseconds interval = std::chrono::milliseconds(20));
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Ends the watch; the frames `shows` held for, at most the first `kKept`.
    std::vector<Frame> stop();
    // How many pictures were looked at, and when the first of them and the last were taken (since the
    // watch began); valid after stop().
    int looked() const { return m_looked; }
    std::chrono::milliseconds firstAt() const { return m_first; }
    std::chrono::milliseconds lastAt() const { return m_last; }

    static constexpr std::size_t kKept = 20;

private:
    void run();

    QRect m_area;
    Shows m_shows;
    bool m_windows;
    unsigned long m_after;
    std::chrono::milliseconds m_interval;
    std::atomic<bool> m_stop{false};
    std::vector<Frame> m_frames;
    int m_looked = 0;
    std::chrono::milliseconds m_first{-1};
    std::chrono::milliseconds m_last{-1};
    std::thread m_thread;
};

// Whether the display repeats a key held down by itself (its keyboard's auto-repeat); nothing when the
// server cannot be reached to ask.
std::optional<bool> displayRepeatsKeys();

// Whether the display holds the key of the name (an X key name: "Shift_L", "Return") down.
bool keyHeldDown(const char* keyName);

}  // namespace testing_support
