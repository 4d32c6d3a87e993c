/*
 * Writes a window's paint count into an X property, and does nothing where Qt does not run on X11.
 */
#include "ui/ScreenPaintCount.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

namespace ui::detail {

namespace {

xcb_atom_t paintsAtom(xcb_connection_t* connection) {
    // Interning waits for the server's reply, so the atom is kept for later calls; a failed try
    // leaves XCB_ATOM_NONE and the next call asks again.
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        constexpr char kName[] = "_LUMETRA_PAINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
        if (reply) atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

}  // namespace

void publishPaintCount(QWindow& window, unsigned int count) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const xcb_atom_t atom = paintsAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    const auto value = static_cast<uint32_t>(count);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom,
                        XCB_ATOM_CARDINAL, 32, 1, &value);
    // xcb buffers requests; without the flush the new count could stay unsent while the program is
    // idle.
    xcb_flush(connection);
}

}  // namespace ui::detail
