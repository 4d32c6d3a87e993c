// The tab control as the classic look draws it: the row of tabs along the top, each a raised tab with
// its text, the current one standing two pixels taller and open towards the raised panel below the row,
// which holds the pages. With the focus, the current tab carries the dotted focus frame.

#include <string>

#include "gdi/ControlPainting.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"

namespace {

// How much taller and wider the current tab stands than the others.
constexpr int kCurrentRaise = 2;

void drawTab(HDC dc, RECT tab, const std::string& text, bool current, bool focused) {
    if (current) {
        tab.left -= kCurrentRaise;
        tab.right += kCurrentRaise;
        tab.top -= kCurrentRaise;
        // Down over the panel's top edge, so that the tab opens into it.
        tab.bottom += 1;
    }
    FillRect(dc, &tab, GetSysColorBrush(COLOR_3DFACE));
    RECT edge = tab;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
    if (text.empty()) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT place = tab;
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The control with the focus (where the arrow keys turn the tabs) marks its current tab.
    if (focused) {
        RECT mark{tab.left + 3, tab.top + 3, tab.right - 3, tab.bottom - 3};
        DrawFocusRect(dc, &mark);
    }
}

}  // namespace

namespace gdi::detail {

void paintTabControl(HWND hwnd, HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    const int count = static_cast<int>(SendMessage(hwnd, TCM_GETITEMCOUNT, 0, 0));
    const int current = static_cast<int>(SendMessage(hwnd, TCM_GETCURSEL, 0, 0));
    RECT panel = client;
    RECT first{};
    if (count > 0 && SendMessage(hwnd, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first))) panel.top = first.bottom;
    RECT frame = panel;
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT | BF_SOFT);
    // The others first: the current tab overlaps its neighbours.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            if ((i == current) != (pass == 1)) continue;
            RECT tab{};
            if (!SendMessage(hwnd, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab))) continue;
            char text[256] = {};
            TCITEM item;
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessage(hwnd, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            drawTab(dc, tab, text, i == current, i == current && GetFocus() == hwnd);
        }
    }
}

}  // namespace gdi::detail
