// The menu bar of a top-level window on the screen: drawn above the client area, opened by a click or by
// Alt with an item's mnemonic.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <string>
#include <vector>

#include "gdi/SystemMetrics.h"
#include "ui/MenuTracking.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "win32/MessageBeep.h"

namespace ui::detail {

namespace {

// Pixels left and right of an item's text, and before the first item.
constexpr int kBarItemPadding = 7;
constexpr int kBarIndent = 2;

struct BarState {
    HWND top = nullptr;
    int index = -1;
    int step = 0;
    int target = -1;
};

BarState g_bar;

std::string itemText(HMENU bar, int position) {
    char text[256] = {};
    GetMenuString(bar, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

QString withoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

QColor colourOf(int index) {
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The items' places across the band, in native pixels of the window.
std::vector<QRect> itemRects(HWND top) {
    std::vector<QRect> rects;
    const HMENU bar = GetMenu(top);
    const int height = ScreenSession::menuBarHeight(top);
    if (!bar || height <= 0) return rects;
    const QFontMetrics metrics(QGuiApplication::font());
    int x = kBarIndent;
    const int count = GetMenuItemCount(bar);
    for (int i = 0; i < count; ++i) {
        const int width = metrics.horizontalAdvance(withoutMnemonic(qtText(itemText(bar, i)))) + 2 * kBarItemPadding;
        rects.emplace_back(x, 0, width, height);
        x += width;
    }
    return rects;
}

void repaintBar(HWND top) {
    ScreenSession* session = ScreenSession::current();
    if (ScreenWindow* window = session ? session->windowOf(top) : nullptr)
        window->markDirty(QRect(0, 0, window->width(), window->bandHeight()));
}

void trackMenuBar(HWND top, int index) {
    const HMENU bar = GetMenu(top);
    if (!bar || g_bar.top) return;
    const int count = GetMenuItemCount(bar);
    if (index < 0 || index >= count) return;
    SendMessage(top, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    while (index >= 0 && IsWindow(top) && GetMenu(top) == bar) {
        g_bar = BarState{top, index, 0, -1};
        repaintBar(top);
        const HMENU popup = GetSubMenu(bar, index);
        if (!popup) {
            // An item of the bar itself is a command.
            const UINT state = GetMenuState(bar, static_cast<UINT>(index), MF_BYPOSITION);
            const UINT id = GetMenuItemID(bar, index);
            g_bar = BarState{};
            repaintBar(top);
            if (!(state & (MF_GRAYED | MF_DISABLED))) SendMessage(top, WM_COMMAND, id & 0xFFFF, 0);
            return;
        }
        const std::vector<QRect> rects = itemRects(top);
        RECT frame{};
        GetWindowRect(top, &frame);
        const int x = frame.left + (static_cast<std::size_t>(index) < rects.size() ? rects[static_cast<std::size_t>(index)].left() : 0);
        const auto pick = static_cast<UINT>(
            TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, x, frame.top, 0, top, nullptr));
        if (pick != 0) {
            // The bar is itself again before the command runs: a dialog the command opens finds it so.
            g_bar = BarState{};
            repaintBar(top);
            if (IsWindow(top)) SendMessage(top, WM_COMMAND, pick & 0xFFFF, 0);
            return;
        }
        if (g_bar.target >= 0 && g_bar.target != index) index = g_bar.target;
        else if (g_bar.step != 0) index = (index + g_bar.step + count) % count;
        else index = -1;
    }
    g_bar = BarState{};
    if (IsWindow(top)) repaintBar(top);
}

}  // namespace

void trackMenuBarKey(HWND window, UINT key) {
    const HMENU bar = GetMenu(window);
    if (!bar) return;
    char wanted = static_cast<char>(key);
    if (wanted >= 'A' && wanted <= 'Z') wanted = static_cast<char>(wanted - 'A' + 'a');
    const int count = GetMenuItemCount(bar);
    for (int i = 0; i < count; ++i) {
        if (mnemonicOf(itemText(bar, i)) == wanted) {
            trackMenuBar(window, i);
            return;
        }
    }
    MessageBeep(0);
}

void trackMenuBarAt(HWND top, int x) {
    const std::vector<QRect> rects = itemRects(top);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (x >= rects[i].left() && x <= rects[i].right()) {
            trackMenuBar(top, static_cast<int>(i));
            return;
        }
    }
}

void paintMenuBar(HWND top, QPainter& painter, const QRect& band) {
    painter.fillRect(band, colourOf(COLOR_MENU));
    const HMENU bar = GetMenu(top);
    if (!bar) return;
    painter.setFont(QGuiApplication::font());
    const std::vector<QRect> rects = itemRects(top);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const bool open = g_bar.top == top && g_bar.index == static_cast<int>(i);
        const UINT state = GetMenuState(bar, static_cast<UINT>(i), MF_BYPOSITION);
        if (open) painter.fillRect(rects[i], colourOf(COLOR_HIGHLIGHT));
        painter.setPen(open ? colourOf(COLOR_HIGHLIGHTTEXT)
                            : colourOf((state & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        painter.drawText(rects[i], Qt::AlignCenter | Qt::TextShowMnemonic, qtText(itemText(bar, static_cast<int>(i))));
    }
}

bool menuBarTracking() { return g_bar.top != nullptr; }

int menuBarItemAt(POINT screen) {
    if (!g_bar.top || !IsWindow(g_bar.top)) return -1;
    RECT frame{};
    GetWindowRect(g_bar.top, &frame);
    const int band = ScreenSession::menuBarHeight(g_bar.top);
    if (screen.y < frame.top - band || screen.y >= frame.top) return -1;
    const std::vector<QRect> rects = itemRects(g_bar.top);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (screen.x - frame.left >= rects[i].left() && screen.x - frame.left <= rects[i].right()) return static_cast<int>(i);
    return -1;
}

void noteMenuBarOutcome(int step, int target) {
    if (!g_bar.top) return;
    g_bar.step = step;
    g_bar.target = target;
}

}  // namespace ui::detail
