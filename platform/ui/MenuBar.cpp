// The menu bar of a top-level window on the screen: drawn above the client area where win32/MenuBar.h lays
// it out, with the same device-context drawing as the windows (the menu's font, a maximised document's
// box and caption buttons), and opened by Alt with an item's mnemonic. The mouse works it through the
// frame's own messages (ScreenInput.cpp sends them as for any part of a frame).

#include <QImage>
#include <QPainter>

#include <string>

#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "ui/MenuTracking.h"
#include "win32/MenuBar.h"
#include "win32/MessageBeep.h"
#include "win32/Menus.h"
#include "win32/NonClient.h"

namespace ui::detail {

namespace {

std::string itemText(HMENU bar, int position) {
    char text[256] = {};
    GetMenuString(bar, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

RECT relative(const RECT& r, const RECT& to) { return RECT{r.left - to.left, r.top - to.top, r.right - to.left, r.bottom - to.top}; }

// The system menu box of the maximised document: a small window with a title bar.
void drawBox(HDC dc, const RECT& box) {
    RECT glyph{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
    FillRect(dc, &glyph, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &glyph, GetSysColorBrush(COLOR_ACTIVECAPTION));
    RECT bar{glyph.left, glyph.top, glyph.right, glyph.top + 3};
    FillRect(dc, &bar, GetSysColorBrush(COLOR_ACTIVECAPTION));
}

void drawBar(HWND top, HDC dc, const win32::MenuBarLayout& layout) {
    const RECT whole = relative(layout.bar, layout.bar);
    FillRect(dc, &whole, GetSysColorBrush(COLOR_MENU));
    if (layout.document) {
        drawBox(dc, relative(layout.box, layout.bar));
        const UINT pressed = win32::pressedCaptionButton(top);
        const auto button = [&](const RECT& where, UINT glyph, UINT hit) {
            RECT r = relative(where, layout.bar);
            DrawFrameControl(dc, &r, DFC_CAPTION, glyph | (pressed == hit ? DFCS_PUSHED : 0));
        };
        button(layout.minimize, DFCS_CAPTIONMIN, HTMINBUTTON);
        button(layout.restore, DFCS_CAPTIONRESTORE, HTMAXBUTTON);
        button(layout.close, DFCS_CAPTIONCLOSE, HTCLOSE);
    }
    const HMENU bar = GetMenu(top);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    const int open = win32::menuBarOpenItem(top);
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        RECT item = relative(layout.items[i], layout.bar);
        const UINT state = GetMenuState(bar, static_cast<UINT>(i), MF_BYPOSITION);
        const bool isOpen = open == static_cast<int>(i);
        if (isOpen) FillRect(dc, &item, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(isOpen ? COLOR_HIGHLIGHTTEXT : (state & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        const std::string text = itemText(bar, static_cast<int>(i));
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &item, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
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
            win32::trackMenuBar(window, i, true);
            return;
        }
    }
    MessageBeep(0);
}

void paintMenuBar(HWND top, QPainter& painter, const QRect& band) {
    const win32::MenuBarLayout layout = win32::menuBarLayout(top);
    const int width = layout.bar.right - layout.bar.left;
    const int height = layout.bar.bottom - layout.bar.top;
    if (width <= 0 || height <= 0) {
        painter.fillRect(band, QColor(GetRValue(GetSysColor(COLOR_MENU)), GetGValue(GetSysColor(COLOR_MENU)), GetBValue(GetSysColor(COLOR_MENU))));
        return;
    }
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    drawBar(top, dc, layout);
    SelectObject(dc, old);
    DeleteDC(dc);
    painter.drawImage(band.topLeft(), gdi::imageOfBitmap(bitmap));
    DeleteObject(bitmap);
}

}  // namespace ui::detail
