/*
 * Reads the displayed cursor and its changes over a private X connection. The constructor asks for
 * cursor notifications, which collect in that connection's queue until changes() empties it; now()
 * fetches the current picture and leaves them there. Without a display or XFixes, m_display stays
 * null and both methods return empty results.
 */
#include "ShownCursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace testing_support {

namespace {

Display* displayOf(void* display) { return static_cast<Display*>(display); }

}  // namespace

ShownCursor::ShownCursor() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &m_eventBase, &errorBase)) {
        XCloseDisplay(display);
        return;
    }
    XFixesSelectCursorInput(display, DefaultRootWindow(display), XFixesDisplayCursorNotifyMask);
    // Makes sure the server has handled the request before the constructor returns, so a change
    // right afterwards is reported.
    XSync(display, False);
    m_display = display;
}

ShownCursor::~ShownCursor() {
    if (m_display) XCloseDisplay(displayOf(m_display));
}

ShownCursor::Seen ShownCursor::now() {
    Seen seen;
    if (!m_display) return seen;
    XFixesCursorImage* cursor = XFixesGetCursorImage(displayOf(m_display));
    if (!cursor) return seen;
    seen.serial = cursor->cursor_serial;
    // Each pixel is a premultiplied ARGB value in an unsigned long.
    seen.image = QImage(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cursor->height; ++y)
        for (int x = 0; x < cursor->width; ++x)
            seen.image.setPixel(x, y, static_cast<QRgb>(cursor->pixels[y * cursor->width + x] & 0xFFFFFFFFUL));
    XFree(cursor);
    return seen;
}

std::vector<unsigned long> ShownCursor::changes() {
    std::vector<unsigned long> serials;
    if (!m_display) return serials;
    Display* display = displayOf(m_display);
    // The server has sent every change up to now once a round trip is done.
    XSync(display, False);
    // XNextEvent blocks on an empty queue, hence the XPending check before each call.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        // The server assigns extension event numbers at run time, so the type is the queried base
        // plus the XFixes offset.
        if (event.type == m_eventBase + XFixesCursorNotify)
            serials.push_back(reinterpret_cast<XFixesCursorNotifyEvent*>(&event)->cursor_serial);
    }
    return serials;
}

}  // namespace testing_support
