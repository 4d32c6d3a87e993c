#include "WindowManager.h"

#include <chrono>
#include <filesystem>
#include <vector>

// Qt's headers before Xlib's, whose macros (Status, None) they would trip over.
#include "ScreenDriver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testing_support {

namespace {

// The settings every openbox of the system starts with; a person's own (~/.config/openbox) stay out.
constexpr const char* kSystemSettings = "/etc/xdg/openbox/rc.xml";
// A loaded machine starts a window manager slowly.
constexpr auto kStartLimit = std::chrono::seconds(60);

int ignoreError(Display*, XErrorEvent*) { return 0; }

// The CARDINAL or WINDOW values of a property; empty when it is not there.
std::vector<long> values(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<long> found;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data && format == 32)
        found.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    if (data) XFree(data);
    return found;
}

template <class Look>
auto lookAtScreen(Look look) -> decltype(look(nullptr)) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    const auto previous = XSetErrorHandler(&ignoreError);
    const auto seen = look(display);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return seen;
}

// The window manager's check window, named on the root window and naming itself (the EWMH's sign that a
// compliant window manager runs), and the work area it set.
bool managing() {
    return lookAtScreen([](Display* display) {
        const Window root = DefaultRootWindow(display);
        const std::vector<long> check = values(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        if (check.size() != 1) return false;
        const std::vector<long> self = values(display, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        return self.size() == 1 && self[0] == check[0] &&
               values(display, root, "_NET_WORKAREA", XA_CARDINAL).size() >= 4;
    });
}

}  // namespace

WindowManager::WindowManager() {
    std::vector<std::string> argv = {"openbox", "--sm-disable"};
    if (std::filesystem::exists(kSystemSettings)) argv.insert(argv.end(), {"--config-file", kSystemSettings});
    m_process = std::make_unique<RunningTool>(argv);
    if (!m_process->running()) {
        m_error = "openbox cannot be started (scripts/setup installs it)";
        return;
    }
    m_error = waitForStep("openbox to manage the screen", &managing, kStartLimit);
}

WindowManager::~WindowManager() = default;

QRect WindowManager::workArea() {
    return lookAtScreen([](Display* display) {
        const std::vector<long> area = values(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
        return area.size() >= 4 ? QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                                        static_cast<int>(area[3]))
                                : QRect();
    });
}

QMargins WindowManager::frameOf(unsigned long window) {
    return lookAtScreen([window](Display* display) {
        const std::vector<long> e = values(display, static_cast<Window>(window), "_NET_FRAME_EXTENTS", XA_CARDINAL);
        // Left, right, top, bottom.
        return e.size() == 4 ? QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                                         static_cast<int>(e[3]))
                             : QMargins();
    });
}

}  // namespace testing_support
