// The tab window's strip along the bottom edge: tabs side by side from the left, each kTabWidth wide,
// the active one on the window colour joined to the sheet above it, the others on the face colour; each
// with its label in the tab's font. While no tab's window covers the sheet, it shows the face colour.

#include "gdi/CGdiObject.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "grid/SECTabWnd.h"

namespace {

void line(HDC dc, int x0, int y0, int x1, int y1, int colour) {
    const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colour));
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

CRect SECTabWnd::GetStripRect() const {
    CRect rect;
    if (!m_hWnd || !m_bTabsShown) return rect;
    GetClientRect(&rect);
    rect.top = GetSheetRect().bottom;
    return rect;
}

void SECTabWnd::RedrawStrip() {
    const CRect strip = GetStripRect();
    if (!strip.IsRectEmpty()) InvalidateRect(&strip, TRUE);
}

void SECTabWnd::OnStripPaint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc == nullptr) return;
    CWnd* active = GetActiveWnd();
    if (active == nullptr || active->m_hWnd == nullptr || !active->IsWindowVisible()) {
        const CRect sheet = GetSheetRect();
        ::FillRect(dc, &sheet, GetSysColorBrush(COLOR_3DFACE));
    }
    const CRect strip = GetStripRect();
    if (!strip.IsRectEmpty()) {
        ::FillRect(dc, &strip, GetSysColorBrush(COLOR_3DFACE));
        line(dc, strip.left, strip.top, strip.right, strip.top, COLOR_3DDKSHADOW);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        for (int i = 0; i < GetTabCount(); ++i) {
            const CRect tab(strip.left + i * kTabWidth, strip.top, strip.left + (i + 1) * kTabWidth, strip.bottom - 2);
            const bool current = i == m_nActive;
            if (current) {
                // Open towards the sheet: over the strip's top line.
                const CRect face(tab.left, tab.top, tab.right, tab.bottom);
                ::FillRect(dc, &face, GetSysColorBrush(COLOR_WINDOW));
            }
            line(dc, tab.left, tab.top, tab.left, tab.bottom, COLOR_3DHIGHLIGHT);
            line(dc, tab.left, tab.bottom, tab.right - 1, tab.bottom, COLOR_3DDKSHADOW);
            line(dc, tab.right - 1, tab.top, tab.right - 1, tab.bottom + 1, COLOR_3DDKSHADOW);
            const CString& label = m_tabs[static_cast<std::size_t>(i)].label;
            if (label.IsEmpty()) continue;
            CFont* font = current ? m_pActiveFont : m_pInactiveFont;
            const HGDIOBJ chosen = font != nullptr && font->m_hObject != nullptr ? font->m_hObject : GetStockObject(DEFAULT_GUI_FONT);
            const HGDIOBJ old = SelectObject(dc, chosen);
            RECT place = tab;
            DrawText(dc, label.GetString(), label.GetLength(), &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            SelectObject(dc, old);
        }
    }
    ::EndPaint(m_hWnd, &paint);
}
