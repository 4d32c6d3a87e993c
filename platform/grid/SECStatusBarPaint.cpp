// The status bar on the screen: the face colour, then each pane the update area reaches as a sunken box
// (raised for SBPS_POPOUT, none for SBPS_NOBORDERS) holding its bitmap and text in its colours. A
// disabled pane shows no text.

#include <algorithm>

#include "gdi/CBitmap.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "grid/SECStatusBar.h"

namespace {

// Room above and below the panes, before the first and between two.
constexpr int kBarEdge = 2;
constexpr int kPaneGap = 2;
// Each pane's border and the room between it and the text, on each side.
constexpr int kPaneBorder = 2;

}  // namespace

// The first pass adds up the fixed widths and finds the stretching pane, the second walks from the
// left to the pane asked for. With a bar 300 wide and panes of 100 (stretching) and 50, fixed is 2
// + 106 + 56 = 164 and extra is 136, so pane 0 spans 2 to 242 and pane 1 spans 244 to 298. On
// FALSE lpRect is left unwritten.
BOOL SECStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (nIndex < 0 || nIndex >= GetCount() || lpRect == nullptr || !m_hWnd) return FALSE;
    CRect client;
    GetClientRect(&client);
    int fixed = kBarEdge;
    int stretching = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[static_cast<std::size_t>(i)];
        fixed += pane.width + 2 * kPaneBorder + kPaneGap;
        // Only the first pane with SBPS_STRETCH grows; a later one keeps its own width.
        if ((pane.style & SBPS_STRETCH) && stretching < 0) stretching = i;
    }
    // In a bar too narrow for its panes the extra is 0, so the panes keep their widths and run
    // past the right edge.
    const int extra = std::max(client.Width() - fixed, 0);
    int left = kBarEdge;
    for (int i = 0; i <= nIndex; ++i) {
        const Pane& pane = m_panes[static_cast<std::size_t>(i)];
        const int width = pane.width + 2 * kPaneBorder + (i == stretching ? extra : 0);
        if (i == nIndex) {
            *lpRect = CRect(left, client.top + kBarEdge, left + width, client.bottom - kBarEdge + 1);
            return TRUE;
        }
        left += width + kPaneGap;
    }
    return FALSE;
}

void SECStatusBar::RedrawPane(int nIndex) {
    if (!m_hWnd) return;
    RECT rect;
    // An index outside the panes, such as -1, falls through to the repaint of the whole bar.
    if (nIndex >= 0 && GetItemRect(nIndex, &rect)) {
        InvalidateRect(&rect, TRUE);
    } else {
        Invalidate();
    }
}

LRESULT SECStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Handlers in the message map come first; the switch sees only what they leave.
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_PAINT:
        OnBarPaint();
        return 0;
    case WM_ERASEBKGND:
        // OnBarPaint fills the whole update area itself, so a separate erase would only add
        // flicker.
        return TRUE;
    case WM_SIZE:
        // The stretching pane follows the bar's width.
        Invalidate();
        break;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}

void SECStatusBar::OnBarPaint() {
    PAINTSTRUCT paint;
    // BeginPaint also validates the update area; without it Windows would go on sending WM_PAINT.
    const HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc == nullptr) return;
    const CRect update(paint.rcPaint);
    ::FillRect(dc, &update, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        if (!GetItemRect(i, &rect)) continue;
        CRect reached;
        if (!reached.IntersectRect(rect, update)) continue;
        const Pane& pane = m_panes[static_cast<std::size_t>(i)];
        if (pane.ex.mask & SBP_BKCOLOR) {
            // The brush belongs to this pane's fill alone and must be deleted here, or each paint
            // would leak one.
            const HBRUSH fill = CreateSolidBrush(pane.ex.bkColor);
            ::FillRect(dc, &rect, fill);
            DeleteObject(fill);
        }
        if (!(pane.style & SBPS_NOBORDERS)) {
            RECT edge = rect;
            DrawEdge(dc, &edge, (pane.style & SBPS_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        }
        CRect inner(rect);
        inner.DeflateRect(kPaneBorder, 1);
        // The pane doesn't own its bitmap, so the object may be there without a GDI handle; such a
        // pane is drawn without a picture.
        if ((pane.ex.mask & SBP_BITMAP) && pane.ex.pBitmap != nullptr && pane.ex.pBitmap->m_hObject != nullptr) {
            BITMAP info{};
            pane.ex.pBitmap->GetBitmap(&info);
            // Centres the bitmap in the height: 16 rows in an inner height of 18 start one pixel
            // below inner.top.
            const int top = inner.top + (inner.Height() - info.bmHeight) / 2;
            DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(static_cast<HBITMAP>(*pane.ex.pBitmap)), 0,
                      inner.left, top, info.bmWidth, info.bmHeight, DST_BITMAP | DSS_NORMAL);
            // The text starts to the right of the bitmap.
            inner.left += info.bmWidth + kPaneBorder;
        }
        // This test comes after the background, border and bitmap, so a disabled pane still shows
        // those.
        if ((pane.style & SBPS_DISABLED) || pane.text.IsEmpty()) continue;
        SetTextColor(dc, (pane.ex.mask & SBP_TEXTCOLOR) ? pane.ex.textColor : GetSysColor(COLOR_BTNTEXT));
        RECT place = inner;
        // DT_NOPREFIX draws an ampersand in the text as it is, and DT_VCENTER works only together
        // with DT_SINGLELINE.
        DrawText(dc, pane.text.GetString(), pane.text.GetLength(), &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The old font goes back into the context before EndPaint releases it.
    SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &paint);
}
