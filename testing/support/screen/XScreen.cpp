/*
 * Looks at the X server through Xlib for tests: which windows are shown and where, what holds the
 * focus, which keys are down and what the pixels are. The functions open a short-lived Connection,
 * whose error handler turns failed requests into a count instead of the end of the program. Window
 * lists come from listWindows, which shownWindows repeats until a reading passes without error;
 * pictures come from pictureOf, whether for one window, an area or a watch. FrameWatch runs both
 * helpers in a loop on its own thread, and its results may be read only once stop() has joined
 * that thread.
 */
#include "XScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <optional>

namespace testing_support {

namespace {

// Errors met while looking (a window that went in the middle of the look); Xlib's own handler ends the
// program, this one counts them. A watch looks from a thread of its own.
std::atomic<int> g_errors{0};
// Xlib ignores the returned value. The failed call still reports its failure to its caller, so the
// helpers below also check their results.
int noteError(Display*, XErrorEvent*) {
    ++g_errors;
    return 0;
}

// A connection of the test's own for one look.
class Connection {
public:
    Connection() : m_display(XOpenDisplay(nullptr)) {
        if (m_display) m_previous = XSetErrorHandler(&noteError);
    }
    // The sync comes before the old handler is put back: errors of requests still on their way
    // then reach noteError, and not a handler that may end the program. Without a display no
    // handler was set, so there is nothing to undo.
    ~Connection() {
        if (!m_display) return;
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
        XCloseDisplay(m_display);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Display* get() const { return m_display; }

private:
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*) = nullptr;
};

// Reads at most 1024 units of 32 bits, so a text is cut after 4096 bytes. The result is empty when
// the property is missing, has another type than the one asked for, or is not made of 8-bit items.
std::string property(Display* display, Window window, Atom name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualType, &format, &count, &after, &data) ==
            Success &&
        data && format == 8)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return text;
}

// Asks for a length of 0, so no content is sent; the type alone tells whether the property exists.
// A property that is there but empty counts as found.
bool hasProperty(Display* display, Window window, Atom name) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, name, 0, 0, False, AnyPropertyType, &actualType, &format,
                                          &count, &after, &data) == Success &&
                       actualType != None;
    if (data) XFree(data);
    return found;
}

// The server lists children from the bottom of the stack to the top, and that order is kept;
// listWindows relies on it for its own order. A window that is gone gives an empty list.
std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children)
        found.assign(children, children + count);
    if (children) XFree(children);
    return found;
}

// The client window inside a window manager's frame: the first below it with WM_STATE, which the window
// manager puts on the windows it manages.
Window clientIn(Display* display, Window frame, Atom wmState, int depth = 0) {
    if (hasProperty(display, frame, wmState)) return frame;
    // The property is tested before the depth, so windows up to three levels below the frame are
    // still looked at, but their children are not. 0 means that none was found.
    if (depth >= 3) return 0;
    for (Window child : childrenOf(display, frame))
        if (const Window client = clientIn(display, child, wmState, depth + 1)) return client;
    return 0;
}

// Viewable means that the window and all its ancestors are mapped. The attributes are left filled
// for the caller, which takes the width and height from them.
bool viewable(Display* display, Window window, XWindowAttributes& attributes) {
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::vector<ShownWindow> listWindows(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom role = XInternAtom(display, "WM_WINDOW_ROLE", False);
    std::vector<ShownWindow> shown;
    for (Window top : childrenOf(display, root)) {
        XWindowAttributes attributes{};
        if (!viewable(display, top, attributes)) continue;
        // Without a window manager the client is the top-level window itself.
        Window client = clientIn(display, top, wmState);
        if (!client) client = top;
        // The second call also replaces the frame's attributes with the client's, so the size used
        // below is the client's. When both are the same window the attributes already fit.
        if (client != top && !viewable(display, client, attributes)) continue;
        ShownWindow window;
        window.id = client;
        // WM_NAME is the window's own text; Qt puts the program's name in _NET_WM_NAME for a window without one.
        if (hasProperty(display, client, XA_WM_NAME)) window.title = property(display, client, XA_WM_NAME, AnyPropertyType);
        else window.title = property(display, client, netName, utf8);
        window.role = property(display, client, role, AnyPropertyType);
        Window owner = 0;
        if (XGetTransientForHint(display, client, &owner)) window.transientFor = owner;
        int x = 0;
        int y = 0;
        Window child = 0;
        // Position attributes are relative to the parent, which may be a frame, so the client's
        // corner is translated to the root window's coordinates instead.
        XTranslateCoordinates(display, client, root, 0, 0, &x, &y, &child);
        window.geometry = QRect(x, y, attributes.width, attributes.height);
        shown.push_back(std::move(window));
    }
    return shown;
}

}  // namespace

std::vector<ShownWindow> shownWindows(bool* reached) {
    const Connection connection;
    // Set before the early return, so that a caller can tell an empty screen from a server that
    // was not reached.
    if (reached) *reached = connection.get() != nullptr;
    if (!connection.get()) return {};
    // A window that goes while the list is read makes the list incomplete: it is read again until once no
    // error comes. (The server is not grabbed for it: the program under test would wait for every look.)
    std::vector<ShownWindow> shown;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The count starts afresh with each reading, and the sync after the list brings in late
        // errors before it is checked. After 100 readings with errors the last list is returned as
        // it stands.
        g_errors = 0;
        shown = listWindows(connection.get());
        XSync(connection.get(), False);
        if (g_errors == 0) break;
    }
    return shown;
}

// Each call takes a whole new reading of the screen, so two calls can describe different moments.
ShownWindow shownWindow(unsigned long id) {
    for (const ShownWindow& window : shownWindows())
        if (window.id == id) return window;
    return ShownWindow{};
}

std::string keyboardFocusText() {
    const Connection connection;
    Display* display = connection.get();
    if (!display) return "unknown (no display)";
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // None and PointerRoot are special values and not windows, so they are sorted out before the
    // focus is compared with window ids.
    if (focus == None) return "no window";
    if (focus == PointerRoot) return "the window under the pointer";
    if (focus == DefaultRootWindow(display)) return "the bare screen";
    // A program's window of its own, or the frame of one it holds inside.
    for (const ShownWindow& window : shownWindows())
        if (window.id == focus) return std::to_string(focus) + " (" + window.title + ")";
    return std::to_string(focus) + " (not a shown window)";
}

long paintsOf(unsigned long id) {
    const Connection connection;
    Display* display = connection.get();
    if (!display) return -1;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long paints = -1;
    if (XGetWindowProperty(display, id, XInternAtom(display, "_LUMETRA_PAINTS", False), 0, 1, False, XA_CARDINAL,
                           &actualType, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        paints = static_cast<long>(*reinterpret_cast<unsigned long*>(data) & 0xFFFFFFFFUL);
    if (data) XFree(data);
    return paints;
}

namespace {

// What the screen shows in the area of the desktop, read through the connection; black beyond the screen.
QImage pictureOf(Display* display, const QRect& window) {
    const Window root = DefaultRootWindow(display);
    // The server refuses to read an area that reaches beyond the root window, so only the part on
    // the screen is asked for. The picture keeps the full size, and a point in it keeps its place
    // in the window.
    const QRect seen = window & QRect(0, 0, DisplayWidth(display, DefaultScreen(display)),
                                      DisplayHeight(display, DefaultScreen(display)));
    QImage picture(window.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (seen.isEmpty()) return picture;
    // Every request of this connection is carried out before the picture is read.
    XSync(display, False);
    // XDestroyImage frees the pixel data together with the structure, on every way out of the
    // function.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, root, seen.x(), seen.y(), static_cast<unsigned>(seen.width()),
                  static_cast<unsigned>(seen.height()), AllPlanes, ZPixmap),
        destroy);
    if (!image) return QImage();
    struct Channel {
        unsigned long mask = 0;
        int shift = 0;
    };
    // Splits a colour mask into its shift and its bits moved down to the lowest place: 0xF800
    // becomes shift 11 and mask 0x1F. An empty mask stays 0.
    const auto channelOf = [](unsigned long mask) {
        Channel c;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++c.shift;
        }
        c.mask = mask;
        return c;
    };
    const Channel red = channelOf(image->red_mask);
    const Channel green = channelOf(image->green_mask);
    const Channel blue = channelOf(image->blue_mask);
    // Stretches a channel to 0..255. With the 5-bit mask 0x1F, 31 becomes 31 * 255 / 31 = 255 and
    // 16 becomes 131. The test for a mask of 0 avoids a division by zero.
    const auto value = [](unsigned long pixel, const Channel& c) {
        return c.mask ? static_cast<int>(((pixel >> c.shift) & c.mask) * 255 / c.mask) : 0;
    };
    // Where the visible part begins in the picture. For a window at x = -10 the visible part
    // begins at 0, so the offset is 10 and the ten columns on the left stay black.
    const QPoint offset = seen.topLeft() - window.topLeft();
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
        image->green_mask == 0xFF00 && image->blue_mask == 0xFF) {
        // The server's pixels are the picture's own (0xffRRGGBB once the unused byte is set).
        for (int row = 0; row < seen.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row + offset.y())) + offset.x();
            // Rows are stepped by bytes_per_line, since a row may be padded beyond its pixels.
            const auto* from = reinterpret_cast<const uint32_t*>(image->data + row * image->bytes_per_line);
            for (int column = 0; column < seen.width(); ++column) line[column] = from[column] | 0xFF000000U;
        }
        return picture;
    }
    // Other pixel layouts go through XGetPixel, which takes care of depth and byte order but costs
    // a call for each pixel.
    for (int row = 0; row < seen.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row + offset.y())) + offset.x();
        for (int column = 0; column < seen.width(); ++column) {
            const unsigned long pixel = XGetPixel(image.get(), column, row);
            line[column] = qRgb(value(pixel, red), value(pixel, green), value(pixel, blue));
        }
    }
    return picture;
}

}  // namespace

QImage screenPicture(unsigned long id) {
    const Connection connection;
    Display* display = connection.get();
    if (!display) return QImage();
    XWindowAttributes attributes{};
    if (!viewable(display, id, attributes)) return QImage();
    int x = 0;
    int y = 0;
    Window child = 0;
    // The window may have gone since its attributes were read; that too gives a null image.
    if (!XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child)) return QImage();
    return pictureOf(display, QRect(x, y, attributes.width, attributes.height));
}

QImage screenArea(const QRect& area) {
    const Connection connection;
    Display* display = connection.get();
    return display ? pictureOf(display, area) : QImage();
}

bool colourDesktop(QRgb colour) {
    const Connection connection;
    Display* display = connection.get();
    if (!display) return false;
    const Window root = DefaultRootWindow(display);
    XColor exact{};
    // X colours have 16 bits a channel. Times 257 maps the whole range evenly: 0 stays 0, 128
    // becomes 32896 and 255 becomes 65535.
    exact.red = static_cast<unsigned short>(qRed(colour) * 257);
    exact.green = static_cast<unsigned short>(qGreen(colour) * 257);
    exact.blue = static_cast<unsigned short>(qBlue(colour) * 257);
    if (!XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &exact)) return false;
    XSetWindowBackground(display, root, exact.pixel);
    // A new background does not repaint what is already shown; clearing the root window does.
    XClearWindow(display, root);
    return true;
}

// The thread starts in the initialiser list and uses the other members at once. It is declared
// last in the class and must stay so, or run() could read members not yet set.
FrameWatch::FrameWatch(const QRect& area, Shows shows, bool windows, unsigned long after,
                       std::chrono::milliseconds interval)
    : m_area(area), m_shows(std::move(shows)), m_windows(windows), m_after(after), m_interval(interval),
      m_thread([this] { run(); }) {}

FrameWatch::~FrameWatch() { stop(); }

// run() writes the frames, the count and the times without a lock, so they are read only after the
// join. A second call finds nothing to join and returns the same frames. The `shows` function must
// not call this, as the thread would wait for itself.
std::vector<FrameWatch::Frame> FrameWatch::stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    return m_frames;
}

void FrameWatch::run() {
    const Connection connection;
    Display* display = connection.get();
    if (!display) return;
    const auto start = std::chrono::steady_clock::now();
    // Once the window has been seen gone it is not checked again, so its coming back does not
    // pause the watch.
    bool afterGone = m_after == 0;
    while (!m_stop) {
        // Taken before the look, so the interval runs from the start of one look to the start of
        // the next. A look that takes longer is followed by the next without a pause.
        const auto next = std::chrono::steady_clock::now() + m_interval;
        if (!afterGone) {
            XWindowAttributes attributes{};
            afterGone = !viewable(display, m_after, attributes);
        }
        if (afterGone) {
            const std::vector<ShownWindow> before = m_windows ? listWindows(display) : std::vector<ShownWindow>();
            const QImage picture = pictureOf(display, m_area);
            const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            // Only the windows on the screen in the same place before and after the picture surely lie in it
            // where the lists say.
            std::vector<ShownWindow> shown;
            for (ShownWindow& window : m_windows ? listWindows(display) : std::vector<ShownWindow>()) {
                const auto same = [&](const ShownWindow& w) { return w.id == window.id && w.geometry == window.geometry; };
                if (std::any_of(before.begin(), before.end(), same)) {
                    // From the screen's coordinates to the picture's: with the area at (100, 50),
                    // a window at (120, 80) lies at (20, 30).
                    window.geometry.translate(-m_area.topLeft());
                    shown.push_back(std::move(window));
                }
            }
            if (!picture.isNull()) {
                if (m_first.count() < 0) m_first = at;
                m_last = at;
                ++m_looked;
                // The function is asked first, so it sees every picture taken even when kKept
                // frames are already held.
                if (m_shows(picture, shown) && m_frames.size() < kKept) m_frames.push_back(Frame{picture, at});
            }
        }
        std::this_thread::sleep_until(next);
    }
}

std::optional<bool> displayRepeatsKeys() {
    const Connection connection;
    Display* display = connection.get();
    if (!display) return std::nullopt;
    XKeyboardState keyboard{};
    XGetKeyboardControl(display, &keyboard);
    return keyboard.global_auto_repeat == AutoRepeatModeOn;
}

bool keyHeldDown(const char* keyName) {
    const Connection connection;
    Display* display = connection.get();
    if (!display) return false;
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keyName));
    char keys[32] = {};
    XQueryKeymap(display, keys);
    // The key map has one bit for each of 256 key codes: code 50 is bit 2 of byte 6. Code 0 means
    // that the name or the keyboard has no such key, which counts as not held.
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

}  // namespace testing_support
