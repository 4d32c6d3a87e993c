// One cell on a device context: its interior (the header face for header cells without an interior of
// their own, the highlight colour when selected), the grid lines on its sides, the borders its style
// sets, its text in the style's font, colour and alignment (check-box cells show a box instead) and the
// frame of the current cell. A cell whose control is a check box (the kit's or one derived from it)
// shows the box; a number without an alignment of its own stands at the right.

#include "grid/GridCellDrawing.h"

#include <algorithm>
#include <cstdlib>

#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "grid/CGXCheckBox.h"
#include "grid/CGXGridWnd.h"

namespace grid::detail {

namespace {

constexpr const char* kDefaultFace = "Arial";
// Cells without a font of their own: 9 points.
constexpr LONG kDefaultFontHeight = -12;
// The side of a check box, as the classic look draws it.
constexpr int kCheckBoxSide = 13;

void fill(HDC dc, const CRect& rect, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

}  // namespace

bool isCheckBoxCell(const CGXGridWnd& grid, const CGXStyle& style) {
    return dynamic_cast<const CGXCheckBox*>(grid.GetRegisteredControl(style.GetControl())) != nullptr;
}

DWORD horizontalAlignment(const CGXStyle& style, bool header) {
    if (style.GetIncludeHorizontalAlignment()) return style.GetHorizontalAlignment();
    if (header) return GX_CENTER;
    return style.GetValueType() == GX_VT_NUMERIC ? GX_RIGHT : GX_LEFT;
}

CellPainter::CellPainter(HDC dc, int dotsPerInchX, int dotsPerInchY)
    : m_dc(dc), m_dpiX(std::max(dotsPerInchX, 1)), m_dpiY(std::max(dotsPerInchY, 1)),
      m_linePen(CreatePen(PS_SOLID, std::max(m_dpiX / kScreenDpi, 1), kGridLineColour)) {}

CellPainter::~CellPainter() {
    for (const auto& [key, made] : m_fonts) DeleteObject(made);
    DeleteObject(m_linePen);
}

HFONT CellPainter::font(const CGXFont& font) {
    const LONG height = font.GetHeight() != 0 ? font.GetHeight() : kDefaultFontHeight;
    const std::string face = font.GetFaceName()[0] != '\0' ? font.GetFaceName() : kDefaultFace;
    const auto key = std::make_tuple(face, height, font.GetWeight(), font.GetItalic());
    const auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second;
    const int device = -std::max(scaledY(static_cast<int>(std::abs(height))), 1);
    const HFONT made = CreateFont(device, 0, 0, 0, static_cast<int>(font.GetWeight()), font.GetItalic(), 0, 0, 0, 0, 0,
                                  0, 0, face.c_str());
    m_fonts.emplace(key, made);
    return made;
}

int CellPainter::cellWidth(CGXGridWnd& grid, ROWCOL row, ROWCOL col, const CString& text) {
    CGXStyle style;
    grid.ComposeStyleRowCol(row, col, &style);
    const bool header = row <= grid.GetHeaderRows() || col <= grid.GetHeaderCols();
    // The text keeps its inset on both sides and clears the grid line.
    const int sides = 2 * scaledX(kTextInset) + 1;
    if (!header && isCheckBoxCell(grid, style)) return scaledX(kCheckBoxSide) + sides;
    if (text.IsEmpty()) return 0;
    SelectObject(m_dc, font(style.GetFont()));
    SIZE extent{};
    GetTextExtentPoint32(m_dc, text.GetString(), text.GetLength(), &extent);
    return static_cast<int>(extent.cx) + sides;
}

void CellPainter::drawCell(CGXGridWnd& grid, ROWCOL row, ROWCOL col, const CRect& rect, const CString& text,
                           CellState state) {
    if (rect.IsRectEmpty()) return;
    CGXStyle style;
    grid.ComposeStyleRowCol(row, col, &style);
    const bool header = row <= grid.GetHeaderRows() || col <= grid.GetHeaderCols();
    const bool highlighted = state.selected && !state.current && !header;
    COLORREF interior = style.GetIncludeInterior() || !header ? style.GetInterior() : kHeaderFaceColour;
    COLORREF ink = style.GetTextColor();
    if (highlighted) {
        interior = GetSysColor(COLOR_HIGHLIGHT);
        ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    fill(m_dc, rect, interior);

    // Each cell draws all four sides, so a line shared with a neighbour lands on the same pixels twice.
    SelectObject(m_dc, m_linePen);
    line(m_dc, rect.left, rect.bottom, rect.left, rect.top);
    LineTo(m_dc, rect.right, rect.top);
    LineTo(m_dc, rect.right, rect.bottom);
    LineTo(m_dc, rect.left, rect.bottom);
    for (int side = gxBorderTop; side < gxBorderCount; ++side) {
        const auto type = static_cast<GXBorderType>(side);
        if (!style.GetIncludeBorders(type)) continue;
        const CGXPen pen = style.GetBorders(type);
        if (pen.style == GX_PEN_NULL) continue;
        const HPEN border = CreatePen(pen.style, std::max(scaledX(pen.width), 1), pen.color);
        const HGDIOBJ previous = SelectObject(m_dc, border);
        switch (type) {
        case gxBorderTop: line(m_dc, rect.left, rect.top, rect.right, rect.top); break;
        case gxBorderLeft: line(m_dc, rect.left, rect.top, rect.left, rect.bottom); break;
        case gxBorderBottom: line(m_dc, rect.left, rect.bottom, rect.right, rect.bottom); break;
        default: line(m_dc, rect.right, rect.top, rect.right, rect.bottom); break;
        }
        SelectObject(m_dc, previous);
        DeleteObject(border);
    }

    const DWORD horizontal = horizontalAlignment(style, header);
    if (!header && isCheckBoxCell(grid, style)) {
        const int side = std::min({scaledX(kCheckBoxSide), rect.Width() - 2, rect.Height() - 2});
        if (side > 0) {
            int left = rect.left + scaledX(kTextInset);
            if (horizontal == GX_CENTER) left = rect.left + (rect.Width() - side) / 2;
            if (horizontal == GX_RIGHT) left = rect.right - scaledX(kTextInset) - side;
            const int top = rect.top + (rect.Height() - side) / 2;
            RECT box{left, top, left + side, top + side};
            const UINT checked = CGXCheckBox::IsChecked(style.GetValue()) ? DFCS_CHECKED : 0;
            DrawFrameControl(m_dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | checked);
        }
    } else if (!text.IsEmpty()) {
        SelectObject(m_dc, font(style.GetFont()));
        SetTextColor(m_dc, ink);
        SetBkMode(m_dc, TRANSPARENT);
        CRect inner(rect);
        inner.DeflateRect(scaledX(kTextInset), 0);
        const UINT vertical = style.GetVerticalAlignment() == GX_BOTTOM ? DT_BOTTOM : DT_VCENTER;
        RECT place = inner;
        DrawText(m_dc, text.GetString(), text.GetLength(), &place,
                 static_cast<UINT>(horizontal) | vertical | DT_SINGLELINE | DT_NOPREFIX);
    }

    if (state.framed) {
        const HBRUSH frame = CreateSolidBrush(RGB(0, 0, 0));
        const int thick = std::max(scaledX(kCurrentCellFrame), 1);
        CRect edge(rect);
        for (int i = 0; i < thick && !edge.IsRectEmpty(); ++i) {
            FrameRect(m_dc, &edge, frame);
            edge.DeflateRect(1, 1);
        }
        DeleteObject(frame);
    }
}

}  // namespace grid::detail
