/*
 * Sets an X window's background pixel through xcb, on the connection Qt holds. The server is asked
 * for the window's visual, which is looked up in the connection's setup data, and the visual's
 * colour masks turn the QColor into a pixel value. When there is no connection or no matching
 * true-colour visual, the background stays as it was.
 */
#include "ui/ScreenBackground.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <bit>
#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

namespace ui::detail {

namespace {

// The visual's description among the screen's depths; null when the server does not list it.
const xcb_visualtype_t* visualOf(xcb_connection_t* connection, xcb_visualid_t visual) {
    // The result points into the setup data, which belongs to the connection, so it must not be
    // freed.
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
         xcb_screen_next(&screen))
        for (xcb_depth_iterator_t depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth))
            for (xcb_visualtype_iterator_t type = xcb_depth_visuals_iterator(depth.data); type.rem;
                 xcb_visualtype_next(&type))
                if (type.data->visual_id == visual) return type.data;
    return nullptr;
}

// An 8-bit channel placed in the visual's mask for it.
uint32_t channel(int value, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // A narrower channel keeps the value's top bits: with mask 0xF800 (5 bits, shift 11) 255
    // becomes 31, then 0xF800.
    const auto scaled = static_cast<uint32_t>(bits >= 8 ? value << (bits - 8) : value >> (8 - bits));
    return (scaled << shift) & mask;
}

}  // namespace

void showBackgroundUntilPainted(QWindow& window, const QColor& colour) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    const xcb_visualtype_t* visual = attributes ? visualOf(connection, attributes->visual) : nullptr;
    // The visual found lies in the setup data, not in this reply, so it stays valid below; free
    // accepts null.
    std::free(attributes);
    // A window of another kind of visual keeps what Qt gave it.
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) return;
    const uint32_t pixel = channel(colour.red(), visual->red_mask) | channel(colour.green(), visual->green_mask) |
                           channel(colour.blue(), visual->blue_mask);
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    // xcb buffers requests; without the flush this one could wait until something else sends the
    // buffer.
    xcb_flush(connection);
}

}  // namespace ui::detail
