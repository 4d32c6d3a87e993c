/*
 * Reads the window's _NET_WM_STATE property over Qt's own X connection and looks in it for both
 * maximised atoms. The atoms are asked for once and kept; the property is fetched anew at each
 * call, which waits for the server's answer.
 */
#include "ui/ScreenWmState.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace ui::detail {

namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

bool shownMaximised(QWindow& window) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    // Reached only with a connection: a call without one has returned above and leaves the atoms
    // for a later call to fetch.
    static const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
    static const xcb_atom_t vertical = atomNamed(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    static const xcb_atom_t horizontal = atomNamed(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM, 0, 32),
        nullptr);
    bool seenVertical = false;
    bool seenHorizontal = false;
    // A window without the property gives a reply of format 0 and so counts as not maximised. The
    // value's length is in bytes: two atoms come as 8, hence the division by 4.
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i) {
            seenVertical = seenVertical || atoms[i] == vertical;
            seenHorizontal = seenHorizontal || atoms[i] == horizontal;
        }
    }
    std::free(reply);
    return seenVertical && seenHorizontal;
}

}  // namespace ui::detail
