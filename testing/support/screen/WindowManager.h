#pragma once
// A window manager on the test's X server (DISPLAY), for tests of what a person meets on a desktop:
// openbox with its standard settings, started by the object and waited for until it manages the screen
// (its check window is named on the root window, the work area is set and a window shown meanwhile is
// framed); it ends with the object, and the windows it framed go back to the bare screen.

#include <QMargins>
#include <QRect>

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class RunningTool;

class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool running() const { return m_error.empty(); }
    // Why no window manager runs.
    const std::string& error() const { return m_error; }

    // Where the window manager lets windows lie (_NET_WORKAREA of the first desktop); null when unknown.
    static QRect workArea();
    // The frame it puts around the client window (_NET_FRAME_EXTENTS); null margins while it has none.
    static QMargins frameOf(unsigned long window);
    // What it lets the person do with the client window (_NET_WM_ALLOWED_ACTIONS without the
    // "_NET_WM_ACTION_" of each name: "MINIMIZE", "MAXIMIZE_HORZ", "CLOSE" ...).
    static std::vector<std::string> allowedActions(unsigned long window);
    // The client window it gave the focus to (_NET_ACTIVE_WINDOW); 0 for none.
    static unsigned long activeWindow();

    // The states the window manager gives a client window (its WM_STATE: 1 normal, 3 minimised), as they
    // come, from a connection of its own; and what the person asks of the window manager for the window.
    class ClientStates {
    public:
        explicit ClientStates(unsigned long window);
        ~ClientStates();
        ClientStates(const ClientStates&) = delete;
        ClientStates& operator=(const ClientStates&) = delete;

        // Minimise, as the frame's minimise button does (the ICCCM's WM_CHANGE_STATE to IconicState).
        void askToMinimise();
        // The state after each change since the object was made, in order (read as each change is seen: of
        // two quick changes both may show the later state); reads what has come meanwhile.
        const std::vector<long>& seen();

    private:
        void* m_display;
        unsigned long m_window;
        std::vector<long> m_seen;
    };

private:
    std::unique_ptr<RunningTool> m_process;
    std::string m_error;
};

}  // namespace testing_support
