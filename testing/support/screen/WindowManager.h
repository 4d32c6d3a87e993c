#pragma once
// A window manager on the test's X server (DISPLAY), for tests of what a person meets on a desktop:
// openbox with its standard settings, started by the object and waited for until it manages the screen
// (its check window is named on the root window and the work area is set); it ends with the object, and
// the windows it framed go back to the bare screen.

#include <QMargins>
#include <QRect>

#include <memory>
#include <string>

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

private:
    std::unique_ptr<RunningTool> m_process;
    std::string m_error;
};

}  // namespace testing_support
