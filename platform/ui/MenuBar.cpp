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
#include "win32/Mdi.h"
#include "win32/MessageBeep.h"
#include "win32/NonClient.h"

namespace ui::detail {

namespace {

// Pixels left and right of an item's text, and before the first item.
constexpr int kBarItemPadding = 7;
constexpr int kBarIndent = 2;
// A maximised document's buttons on the menu bar, as in its caption, and its system menu box.
constexpr int kDocumentButtonWidth = 16;
constexpr int kDocumentButtonHeight = 14;
constexpr int kDocumentBoxSide = 16;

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

// The maximised document window of the frame, with the places of its box and buttons on the band.
struct DocumentButtons {
    HWND document = nullptr;
    QRect box;
    QRect minimize;
    QRect restore;
    QRect close;
};

DocumentButtons documentButtons(HWND top) {
    DocumentButtons d;
    d.document = win32::maximizedDocument(top);
    const int height = ScreenSession::menuBarHeight(top);
    if (!d.document || height <= 0) return d;
    RECT frame{};
    GetWindowRect(top, &frame);
    const int top_ = (height - kDocumentButtonHeight) / 2;
    d.box = QRect(kBarIndent, (height - kDocumentBoxSide) / 2, kDocumentBoxSide, kDocumentBoxSide);
    d.close = QRect(frame.right - frame.left - 2 - kDocumentButtonWidth, top_, kDocumentButtonWidth, kDocumentButtonHeight);
    d.restore = d.close.translated(-kDocumentButtonWidth - 2, 0);
    d.minimize = d.restore.translated(-kDocumentButtonWidth, 0);
    return d;
}

// The system command of the document button at the point; 0 for none.
UINT documentCommandAt(const DocumentButtons& d, QPoint at) {
    if (!d.document) return 0;
    if (d.close.contains(at)) return SC_CLOSE;
    if (d.restore.contains(at)) return SC_RESTORE;
    if (d.minimize.contains(at)) return SC_MINIMIZE;
    if (d.box.contains(at)) return SC_MOUSEMENU;
    return 0;
}

struct HeldButton {
    HWND top = nullptr;
    UINT command = 0;
    bool over = false;
};

HeldButton g_held;

// The items' places across the band, in native pixels of the window.
std::vector<QRect> itemRects(HWND top) {
    std::vector<QRect> rects;
    const HMENU bar = GetMenu(top);
    const int height = ScreenSession::menuBarHeight(top);
    if (!bar || height <= 0) return rects;
    const QFontMetrics metrics(QGuiApplication::font());
    int x = kBarIndent + (win32::maximizedDocument(top) ? kDocumentBoxSide + 2 : 0);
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

// A caption button of the classic look drawn with Qt: a raised (or, held, sunken) face with its glyph.
void paintButton(QPainter& painter, const QRect& r, UINT command, bool held) {
    painter.fillRect(r, colourOf(COLOR_3DFACE));
    const QColor light = colourOf(held ? COLOR_3DDKSHADOW : COLOR_3DHILIGHT);
    const QColor dark = colourOf(held ? COLOR_3DHILIGHT : COLOR_3DDKSHADOW);
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), light);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
    const QColor ink = colourOf(COLOR_BTNTEXT);
    const QRect g = r.adjusted(4, 3, -4, -3).translated(held ? 1 : 0, held ? 1 : 0);
    switch (command) {
    case SC_CLOSE:
        for (int i = 0; i < g.height(); ++i) {
            const int x = g.left() + i * g.width() / g.height();
            painter.fillRect(QRect(x, g.top() + i, 2, 1), ink);
            painter.fillRect(QRect(g.right() - (x - g.left()) - 1, g.top() + i, 2, 1), ink);
        }
        break;
    case SC_MINIMIZE: painter.fillRect(QRect(g.left(), g.bottom() - 1, g.width() - 2, 2), ink); break;
    default: {
        const int step = std::max(2, g.width() / 3);
        const auto box = [&](const QRect& b) {
            painter.fillRect(b, colourOf(COLOR_3DFACE));
            painter.fillRect(QRect(b.left(), b.top(), b.width(), 2), ink);
            painter.fillRect(QRect(b.left(), b.top(), 1, b.height()), ink);
            painter.fillRect(QRect(b.right(), b.top(), 1, b.height()), ink);
            painter.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), ink);
        };
        box(QRect(g.left() + step, g.top(), g.width() - step, g.height() - step));
        box(QRect(g.left(), g.top() + step, g.width() - step, g.height() - step));
        break;
    }
    }
}

void paintDocumentButtons(HWND top, QPainter& painter) {
    const DocumentButtons d = documentButtons(top);
    if (!d.document) return;
    // The system menu box: a small window with a title bar.
    const QRect glyph = d.box.adjusted(2, 2, -2, -2);
    painter.fillRect(glyph, colourOf(COLOR_WINDOW));
    painter.setPen(colourOf(COLOR_ACTIVECAPTION));
    painter.drawRect(glyph.adjusted(0, 0, -1, -1));
    painter.fillRect(QRect(glyph.left(), glyph.top(), glyph.width(), 3), colourOf(COLOR_ACTIVECAPTION));
    const auto held = [&](UINT command) { return g_held.top == top && g_held.command == command && g_held.over; };
    paintButton(painter, d.minimize, SC_MINIMIZE, held(SC_MINIMIZE));
    paintButton(painter, d.restore, SC_RESTORE, held(SC_RESTORE));
    paintButton(painter, d.close, SC_CLOSE, held(SC_CLOSE));
}

void paintMenuBar(HWND top, QPainter& painter, const QRect& band) {
    painter.fillRect(band, colourOf(COLOR_MENU));
    paintDocumentButtons(top, painter);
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

bool pressDocumentButton(HWND top, QPoint at) {
    const DocumentButtons d = documentButtons(top);
    const UINT command = documentCommandAt(d, at);
    if (command == 0) return false;
    if (command == SC_MOUSEMENU) {
        SendMessage(d.document, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, 0);
        return true;
    }
    g_held = HeldButton{top, command, true};
    repaintBar(top);
    return true;
}

bool documentButtonHeld() { return g_held.top != nullptr; }

void releaseDocumentButton(HWND top, QPoint at) {
    const HeldButton held = g_held;
    g_held = HeldButton{};
    if (!held.top || !IsWindow(held.top)) return;
    repaintBar(held.top);
    const DocumentButtons d = documentButtons(held.top);
    if (held.top == top && documentCommandAt(d, at) == held.command) SendMessage(d.document, WM_SYSCOMMAND, held.command, 0);
}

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
