// The edit control's picture: its frame and background in the colours its parent answers, the text where
// the control lays it out, and while it has the focus the selection and a steady caret (a blinking one
// would make no two pictures of the same edit alike).

#include "gdi/ControlPainting.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/EditLook.h"

namespace gdi::detail {

void paintEdit(HWND hwnd, HDC dc, const RECT& client) {
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    const RECT inside = drawControlFrame(hwnd, dc, client);
    FillRect(dc, &inside, controlBrush(hwnd, dc, (style & ES_READONLY) || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT));
    const win32::detail::EditLook look = win32::detail::editLookOf(hwnd);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, look.format.left, look.format.top, look.format.right, look.format.bottom);
    SetBkMode(dc, TRANSPARENT);
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const COLORREF textColour = GetTextColor(dc);
    for (const win32::detail::EditLookLine& line : look.lines) {
        if (!line.text.empty()) TextOut(dc, line.origin.x, line.origin.y, line.text.c_str(), static_cast<int>(line.text.size()));
        if (line.selectedTo <= line.selectedFrom) continue;
        const RECT band{line.selectionLeft, line.origin.y, line.selectionRight, line.origin.y + look.lineHeight};
        FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        TextOut(dc, line.selectionLeft, line.origin.y, line.text.c_str() + line.selectedFrom,
                static_cast<int>(line.selectedTo - line.selectedFrom));
        SetTextColor(dc, textColour);
    }
    if (look.caretShown) {
        const RECT caret{look.caret.x, look.caret.y, look.caret.x + 1, look.caret.y + look.lineHeight};
        const HBRUSH brush = CreateSolidBrush(textColour);
        FillRect(dc, &caret, brush);
        DeleteObject(brush);
    }
    RestoreDC(dc, saved);
}

}  // namespace gdi::detail
