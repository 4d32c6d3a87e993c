#include "WindowManager.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Qt's headers before Xlib's, whose macros (Status, None) they would trip over.
#include "ScreenDriver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testing_support {

namespace {

// The settings every openbox of the system starts with; a person's own (~/.config/openbox) stay out.
constexpr const char* kSystemSettings = "/etc/xdg/openbox/rc.xml";
// A loaded machine starts a window manager slowly: with sixteen sanitized programs on eight cores openbox
// once took over a minute.
constexpr auto kStartLimit = std::chrono::minutes(3);

int ignoreError(Display*, XErrorEvent*) { return 0; }

// All that was written to the file so far.
std::string writtenTo(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    for (off_t at = 0; fd >= 0 && (n = ::pread(fd, buffer, sizeof buffer, at)) > 0; at += n)
        text.append(buffer, static_cast<std::size_t>(n));
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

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
    if (data)
        XFree(data);
    return found;
}

template <class Look>
auto lookAtScreen(Look look) -> decltype(look(nullptr)) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const auto previous = XSetErrorHandler(&ignoreError);
    const auto seen = look(display);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return seen;
}

// The window manager's check window, named on the root window and naming itself (the EWMH's sign that a
// compliant window manager runs: an earlier manager's went with it), and the work area it set.
bool announced(Display* display) {
    const Window root = DefaultRootWindow(display);
    const std::vector<long> check = values(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1)
        return false;
    const std::vector<long> self =
        values(display, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return self.size() == 1 && self[0] == check[0] && values(display, root, "_NET_WORKAREA", XA_CARDINAL).size() >= 4;
}

// A window shown by a connection of its own that the manager has taken (it put WM_STATE on it): its start
// is over and its loop handles the windows programs show. A splash window, so that it takes no focus.
class Probe {
public:
    Probe() : m_display(XOpenDisplay(nullptr)) {
        if (!m_display)
            return;
        m_previous = XSetErrorHandler(&ignoreError);
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 0, 0, 1, 1, 0, 0, 0);
        const Atom type = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False);
        const long splash = static_cast<long>(XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_SPLASH", False));
        XChangeProperty(m_display, m_window, type, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&splash), 1);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
    }
    ~Probe() {
        if (!m_display)
            return;
        if (m_window)
            XDestroyWindow(m_display, m_window);
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
        XCloseDisplay(m_display);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Taken by the openbox of the process given: one that runs already would take it as well.
    bool taken(long manager) const {
        return m_display && announced(m_display) &&
               values(m_display, DefaultRootWindow(m_display), "_OPENBOX_PID", XA_CARDINAL) ==
                   std::vector<long>{manager} &&
               !values(m_display, m_window, "WM_STATE", XInternAtom(m_display, "WM_STATE", False)).empty();
    }

    // Which of the signs was missing, for a failure message.
    std::string missing(long manager) const {
        if (!m_display)
            return "no connection to the display";
        std::string text;
        const auto add = [&text](const std::string& sign) { text += (text.empty() ? "" : ", ") + sign; };
        if (XGetSelectionOwner(m_display, XInternAtom(m_display, "WM_S0", False)) == None)
            add("nobody owns WM_S0");
        if (!announced(m_display))
            add("no check window or work area");
        const std::vector<long> pid = values(m_display, DefaultRootWindow(m_display), "_OPENBOX_PID", XA_CARDINAL);
        if (pid != std::vector<long>{manager})
            add("_OPENBOX_PID " + (pid.empty() ? std::string("unset") : std::to_string(pid.front())) + ", not " +
                std::to_string(manager));
        if (values(m_display, m_window, "WM_STATE", XInternAtom(m_display, "WM_STATE", False)).empty())
            add("no WM_STATE on the probe window");
        return text;
    }

private:
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*) = nullptr;
    Window m_window = 0;
};

}  // namespace

WindowManager::WindowManager() {
    std::vector<std::string> argv = {"openbox", "--sm-disable"};
    if (std::filesystem::exists(kSystemSettings))
        argv.insert(argv.end(), {"--config-file", kSystemSettings});
    // What openbox says goes into the failure message, should it not take over.
    const int output = ::memfd_create("openbox-output", MFD_CLOEXEC);
    m_process = std::make_unique<RunningTool>(argv, output);
    if (!m_process->running()) {
        m_error = "openbox cannot be started (scripts/setup installs it)";
    } else {
        const Probe probe;
        const long manager = m_process->pid();
        bool ended = false;
        m_error = waitForStep(
            "openbox to manage the screen", [&] { return probe.taken(manager) || (ended = m_process->ended()); },
            kStartLimit);
        if (m_error.empty() && ended)
            m_error = "openbox ended (status " + std::to_string(m_process->wait()) + ") before it managed the screen";
        else if (!m_error.empty())
            m_error += " (missing: " + probe.missing(manager) + ")";
        if (!m_error.empty())
            m_error += "; openbox said: \"" + writtenTo(output) + "\"";
    }
    if (output >= 0)
        ::close(output);
}

WindowManager::~WindowManager() {
    const bool managed = running();
    m_process.reset();
    // The X server lets go of the screen only once it has seen the manager's connection close, which a busy
    // machine delays; an openbox started meanwhile would find it taken and end.
    if (managed)
        pumpUntil(
            [] {
                return lookAtScreen([](Display* display) {
                    return XGetSelectionOwner(display, XInternAtom(display, "WM_S0", False)) == None;
                });
            },
            kStartLimit);
}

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

std::vector<std::string> WindowManager::allowedActions(unsigned long window) {
    return lookAtScreen([window](Display* display) {
        std::vector<std::string> names;
        for (long atom : values(display, static_cast<Window>(window), "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
            char* name = XGetAtomName(display, static_cast<Atom>(atom));
            if (!name)
                continue;
            std::string text = name;
            XFree(name);
            constexpr std::string_view kPrefix = "_NET_WM_ACTION_";
            if (text.starts_with(kPrefix))
                text.erase(0, kPrefix.size());
            names.push_back(text);
        }
        return names;
    });
}

unsigned long WindowManager::activeWindow() {
    return lookAtScreen([](Display* display) {
        const std::vector<long> active = values(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return active.empty() ? 0UL : static_cast<unsigned long>(active[0]);
    });
}

WindowManager::ClientStates::ClientStates(unsigned long window) : m_display(XOpenDisplay(nullptr)), m_window(window) {
    auto* display = static_cast<Display*>(m_display);
    if (!display)
        return;
    XSelectInput(display, static_cast<Window>(window), PropertyChangeMask);
    XSync(display, False);
}

WindowManager::ClientStates::~ClientStates() {
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

void WindowManager::ClientStates::askToMinimise() {
    auto* display = static_cast<Display*>(m_display);
    if (!display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(m_window);
    event.xclient.message_type = XInternAtom(display, "WM_CHANGE_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = IconicState;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
}

const std::vector<long>& WindowManager::ClientStates::seen() {
    auto* display = static_cast<Display*>(m_display);
    if (!display)
        return m_seen;
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type != PropertyNotify || event.xproperty.atom != wmState ||
            event.xproperty.state != PropertyNewValue)
            continue;
        const std::vector<long> state = values(display, static_cast<Window>(m_window), "WM_STATE", wmState);
        if (!state.empty())
            m_seen.push_back(state[0]);
    }
    return m_seen;
}

}  // namespace testing_support
