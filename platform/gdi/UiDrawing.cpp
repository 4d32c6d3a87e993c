// The classic look: 3-D edges, frame controls, focus rectangles and draw states.

#include "gdi/UiDrawing.h"

#include <algorithm>
#include <cstring>

#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/DrawingSupport.h"
#include "gdi/Objects.h"
#include "gdi/RectFunctions.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// Draws classic controls in system colours on two levels: the helpers paint device pixels on a
// canvas, while the exported functions take logical coordinates and a device context. DrawEdge,
// DrawFrameControl and DrawFocusRect open a drawing with beginDrawing, map the rectangle with
// deviceRect and count a drawing without a canvas as success. The edge helper is the common base:
// push buttons, scroll buttons and check boxes start from it and put their content in the
// rectangle it returns. Radio buttons and DrawState go through ordinary GDI calls instead, so they
// bracket their work with SaveDC and RestoreDC.
Fill solid(COLORREF colour) {
    Fill fill;
    fill.type = Fill::Type::Solid;
    fill.colour = colour;
    return fill;
}

// Both end points are painted, because a QRect built from two points includes them. A reversed
// span draws nothing, which lets callers pass the sides of very small rectangles unchecked.
void line(Canvas& canvas, int x0, int y0, int x1, int y1, COLORREF colour) {
    if (x1 < x0 || y1 < y0) return;
    canvas.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), solid(colour));
}

// The colours of one ring. Light above dark reads as raised, dark above light as sunken.
struct EdgeColours {
    COLORREF topLeft;
    COLORREF bottomRight;
};

// One ring of the edge at `r` (exclusive right and bottom): top and left first, then bottom and right over
// the corners.
void ring(Canvas& canvas, const QRect& r, UINT sides, EdgeColours c) {
    const int l = r.left();
    const int t = r.top();
    const int rr = r.right();
    const int b = r.bottom();
    // Top and left stop one pixel short, leaving the shared corners to the bottom and right
    // colour. For a rectangle covering pixels 0 to 9, the top line runs from 0 to 8 and the bottom
    // line from 0 to 9.
    if (sides & BF_TOP) line(canvas, l, t, rr - 1, t, c.topLeft);
    if (sides & BF_LEFT) line(canvas, l, t, l, b - 1, c.topLeft);
    if (sides & BF_BOTTOM) line(canvas, l, b, rr, b, c.bottomRight);
    if (sides & BF_RIGHT) line(canvas, rr, t, rr, b, c.bottomRight);
}

// Only the sides that were drawn move inwards, so the next ring and the fill still reach the
// rectangle's limit on a side without a border.
QRect shrink(const QRect& r, UINT sides) {
    return r.adjusted(sides & BF_LEFT ? 1 : 0, sides & BF_TOP ? 1 : 0, sides & BF_RIGHT ? -1 : 0, sides & BF_BOTTOM ? -1 : 0);
}

// DrawEdge on device pixels; answers the inside.
QRect edge(Canvas& canvas, QRect r, UINT edgeKind, UINT flags) {
    const UINT sides = flags & BF_RECT;
    const bool soft = flags & BF_SOFT;
    EdgeColours outer{};
    EdgeColours inner{};
    bool hasOuter = edgeKind & BDR_OUTER;
    bool hasInner = edgeKind & BDR_INNER;
    // BF_MONO is tested before BF_FLAT and wins if both are set. Either one gives a ring a single
    // colour, so raised and sunken look the same.
    if (flags & BF_MONO) {
        outer = {GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME)};
        inner = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)};
    } else if (flags & BF_FLAT) {
        outer = {GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW)};
        inner = {GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE)};
    } else {
        // The raised bit decides, so it wins when the sunken bit is set too. With neither bit the
        // sunken colours are chosen but not used, since hasOuter or hasInner is then false.
        // BF_SOFT changes only the top and left colour.
        if (edgeKind & BDR_RAISEDOUTER)
            outer = {GetSysColor(soft ? COLOR_3DHILIGHT : COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW)};
        else
            outer = {GetSysColor(soft ? COLOR_3DDKSHADOW : COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT)};
        if (edgeKind & BDR_RAISEDINNER)
            inner = {GetSysColor(soft ? COLOR_3DLIGHT : COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW)};
        else
            inner = {GetSysColor(soft ? COLOR_3DSHADOW : COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT)};
    }
    // QRect's right and bottom as the last pixels.
    if (hasOuter) {
        // The outer ring must be drawn and taken off first, because the inner one uses what
        // remains. With both rings on all sides, pixels 0 to 9 leave 2 to 7 as the inside.
        ring(canvas, r, sides, outer);
        r = shrink(r, sides);
    }
    if (hasInner) {
        ring(canvas, r, sides, inner);
        r = shrink(r, sides);
    }
    if ((flags & BF_MIDDLE) && !r.isEmpty()) canvas.fillRect(r, solid(GetSysColor(COLOR_3DFACE)));
    return r;
}

// Builds a triangle from one-pixel lines centred on the rectangle. In a 16 by 16 area the size is
// 4: an up arrow has rows 1, 3, 5 and 7 pixels wide, and a down arrow has them in reverse. An
// unlisted direction draws the down arrow.
void arrow(Canvas& canvas, const QRect& r, UINT direction, COLORREF colour) {
    // At least two rows, so that the small buttons of an up-down control still show a triangle.
    const int size = std::max(2, std::min(r.width(), r.height()) / 4);
    const QPoint c = r.center();
    for (int i = 0; i < size; ++i) {
        const int half = size - 1 - i;
        switch (direction) {
        case DFCS_SCROLLUP: line(canvas, c.x() - i, c.y() - size / 2 + i, c.x() + i, c.y() - size / 2 + i, colour); break;
        case DFCS_SCROLLLEFT: line(canvas, c.x() - size / 2 + i, c.y() - i, c.x() - size / 2 + i, c.y() + i, colour); break;
        case DFCS_SCROLLRIGHT: line(canvas, c.x() - size / 2 + i, c.y() - half, c.x() - size / 2 + i, c.y() + half, colour); break;
        default: line(canvas, c.x() - half, c.y() - size / 2 + i, c.x() + half, c.y() - size / 2 + i, colour); break;
        }
    }
}

void checkBox(Canvas& canvas, const QRect& area, UINT state) {
    const int side = std::min(area.width(), area.height());
    // The box is the largest square that fits, at the left edge and centred vertically. An area 13
    // wide and 20 high puts it 3 pixels down.
    QRect box(area.left(), area.top() + (area.height() - side) / 2, side, side);
    QRect inside = edge(canvas, box, EDGE_SUNKEN, BF_RECT);
    const bool grey = (state & (DFCS_INACTIVE | DFCS_PUSHED)) != 0;
    canvas.fillRect(inside, solid(GetSysColor(grey ? COLOR_3DFACE : COLOR_WINDOW)));
    if (!(state & DFCS_CHECKED)) return;
    // A ticked three-state box gets the same grey tick as an inactive one, but keeps its
    // window-coloured background unless it is also inactive or pushed.
    const COLORREF ink = GetSysColor((state & (DFCS_INACTIVE | DFCS_BUTTON3STATE)) ? COLOR_3DSHADOW : COLOR_WINDOWTEXT);
    // A tick three pixels thick: down from the left third, then up to the right.
    const int w = inside.width();
    // With an inside 9 pixels wide, the tick runs from column 1 to 7 and turns at column 3. Its
    // upper pixel starts in row 3, goes down to row 5 and climbs to row 1.
    const int x0 = inside.left() + std::max(1, w / 6);
    const int x1 = inside.left() + w * 2 / 5;
    const int x2 = inside.right() - std::max(1, w / 6);
    const int base = inside.top() + inside.height() * 2 / 5;
    for (int x = x0; x <= x2; ++x) {
        const int y = x <= x1 ? base + (x - x0) : base + (x1 - x0) - (x - x1);
        line(canvas, x, y, x, y + 2, ink);
    }
}

// Takes the logical rectangle, unlike checkBox, because Ellipse does its own mapping through the
// device context.
void radioButton(HDC dc, const RECT& area, UINT state) {
    const int side = std::min(area.right - area.left, area.bottom - area.top);
    const int left = area.left;
    const int top = area.top + (area.bottom - area.top - side) / 2;
    const int saved = SaveDC(dc);
    const auto circle = [&](int inset, COLORREF fill, bool filled) {
        HBRUSH brush = CreateSolidBrush(fill);
        HPEN pen = CreatePen(PS_SOLID, 0, fill);
        SelectObject(dc, brush);
        SelectObject(dc, filled ? pen : GetStockObject(NULL_PEN));
        Ellipse(dc, left + inset, top + inset, left + side - inset, top + side - inset);
        // Stock objects replace the pen and brush before they are deleted, since GDI objects must
        // not be deleted while selected.
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(brush);
        DeleteObject(pen);
    };
    // Each disc covers the middle of the one before, leaving one-unit rings of highlight and
    // shadow around the face. The order therefore matters.
    circle(0, GetSysColor(COLOR_3DHILIGHT), true);
    circle(1, GetSysColor(COLOR_3DSHADOW), true);
    const bool grey = (state & (DFCS_INACTIVE | DFCS_PUSHED)) != 0;
    circle(2, GetSysColor(grey ? COLOR_3DFACE : COLOR_WINDOW), true);
    // The dot scales with the button: a side of 13 gives an inset of 4 and a dot 5 across.
    if (state & DFCS_CHECKED) circle(side / 3, GetSysColor((state & DFCS_INACTIVE) ? COLOR_3DSHADOW : COLOR_WINDOWTEXT), true);
    RestoreDC(dc, saved);
}

// A checkerboard whose white squares invert what they are mixed onto.
std::shared_ptr<const BitmapObject> checkerboard() {
    // Built on the first call and then shared by later ones, so the pattern must stay unchanged
    // once returned.
    static const std::shared_ptr<const BitmapObject> pattern = [] {
        auto b = makeBitmap(2, 2, 32);
        const PixelBuffer px = b->pixels();
        px.set(0, 0, RGB(255, 255, 255));
        px.set(1, 1, RGB(255, 255, 255));
        return b;
    }();
    return pattern;
}

}  // namespace

BOOL DrawEdge(HDC dc, LPRECT rect, UINT edgeKind, UINT flags) {
    auto d = beginDrawing(dc);
    if (!d || !rect) return FALSE;
    QRect r = deviceRect(d->state(), rect->left, rect->top, rect->right, rect->bottom);
    QRect inside = r;
    // Without a canvas nothing is drawn and the inside stays the full rectangle, so BF_ADJUST then
    // takes no border off.
    if (d->canvas) inside = edge(*d->canvas, r, edgeKind, flags);
    if (flags & BF_ADJUST) {
        // QRect's right and bottom are the last pixels inside, while a RECT ends one past them,
        // hence the added 1. An inside of 2 to 7 becomes 2 to 8 before mapping back.
        const QPoint a = toLogical(d->state(), inside.left(), inside.top());
        const QPoint b = toLogical(d->state(), inside.right() + 1, inside.bottom() + 1);
        *rect = RECT{a.x(), a.y(), b.x(), b.y()};
    }
    return TRUE;
}

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
    auto d = beginDrawing(dc);
    if (!d || !rect) return FALSE;
    if (!d->canvas) return TRUE;
    const QRect r = deviceRect(d->state(), rect->left, rect->top, rect->right, rect->bottom);
    const auto button = [&](bool pushed) {
        // DFCS_FLAT goes before DFCS_MONO, and the soft edge is used when neither is set.
        const UINT look = (state & DFCS_FLAT) ? BF_FLAT : (state & DFCS_MONO) ? BF_MONO : BF_SOFT;
        return edge(*d->canvas, r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | look);
    };
    switch (type) {
    case DFC_BUTTON:
        // The order of these tests matters: DFCS_BUTTONCHECK is 0 and cannot be tested for, so the
        // check box is what remains after push and radio buttons.
        if (state & DFCS_BUTTONPUSH) {
            const QRect inside = button((state & (DFCS_PUSHED | DFCS_CHECKED)) != 0);
            if (state & DFCS_ADJUSTRECT) {
                const QPoint a = toLogical(d->state(), inside.left(), inside.top());
                const QPoint b = toLogical(d->state(), inside.right() + 1, inside.bottom() + 1);
                *rect = RECT{a.x(), a.y(), b.x(), b.y()};
            }
        } else if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE)) {
            radioButton(dc, *rect, state);
        } else {
            checkBox(*d->canvas, r, state);
        }
        return TRUE;
    case DFC_SCROLL: {
        const QRect inside = button((state & DFCS_PUSHED) != 0);
        // The arrow moves one pixel down and right with the pushed face, so it seems to sink with
        // the button.
        const QRect glyph = (state & DFCS_PUSHED) ? inside.translated(1, 1) : inside;
        // The low four bits hold a direction number, not separate flags. The combo box value 5 is
        // turned into the down arrow.
        const UINT direction = (state & 0xF) == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : (state & 0xF);
        // The highlight copy must come first, so that the shadow-coloured arrow covers it and only
        // a light rim shows at the lower right.
        if (state & DFCS_INACTIVE) arrow(*d->canvas, glyph.translated(1, 1), direction, GetSysColor(COLOR_3DHILIGHT));
        arrow(*d->canvas, glyph, direction, GetSysColor((state & DFCS_INACTIVE) ? COLOR_3DSHADOW : COLOR_BTNTEXT));
        return TRUE;
    }
    case DFC_CAPTION:
    case DFC_MENU: button((state & DFCS_PUSHED) != 0); return TRUE;
    default: SetLastError(ERROR_INVALID_PARAMETER); return FALSE;
    }
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    auto d = beginDrawing(dc);
    if (!d || !rect) return FALSE;
    if (!d->canvas) return TRUE;
    const QRect r = deviceRect(d->state(), rect->left, rect->top, rect->right, rect->bottom);
    if (r.isEmpty()) return TRUE;
    QRegion border(r);
    // Taking away the rectangle shrunk by one pixel on each side leaves a frame one pixel wide.
    border -= r.adjusted(1, 1, -1, -1);
    Fill fill;
    fill.type = Fill::Type::Pattern;
    fill.pattern = checkerboard();
    // XOR with white flips a pixel's colour bits, and a second XOR flips them back. Erasing
    // therefore needs the same rectangle at the same place.
    fill.rop2 = R2_XORPEN;
    d->canvas->fillRegion(border, fill);
    return TRUE;
}

BOOL DrawState(HDC dc, HBRUSH brush, DRAWSTATEPROC callback, LPARAM lData, WPARAM wData, int x, int y, int cx, int cy,
               UINT flags) {
    const UINT kind = flags & 0x000F;
    const bool disabled = (flags & DSS_DISABLED) != 0;
    const int saved = SaveDC(dc);
    // From here on, each way out must call RestoreDC, because the branches change colours,
    // background mode, selection or the viewport origin.
    if (!saved) return FALSE;
    BOOL result = TRUE;
    if (kind == DST_TEXT || kind == DST_PREFIXTEXT) {
        const auto* text = reinterpret_cast<LPCSTR>(lData);
        // A wData of 0 means the length is measured, which needs a terminated string. A null text
        // with no length counts as empty.
        const int length = wData ? static_cast<int>(wData) : (text ? static_cast<int>(std::strlen(text)) : 0);
        UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
        if (kind == DST_TEXT) format |= DT_NOPREFIX;
        if (flags & DSS_HIDEPREFIX) format |= DT_HIDEPREFIX;
        if (flags & DSS_PREFIXONLY) format |= DT_PREFIXONLY;
        SetBkMode(dc, TRANSPARENT);
        // The large extent stands for a size not given. As the text is aligned left and top and
        // not clipped, it does not move the text.
        RECT r{x, y, x + (cx ? cx : 0x3FFF), y + (cy ? cy : 0x3FFF)};
        if (disabled) {
            RECT raised = r;
            OffsetRect(&raised, 1, 1);
            SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
            DrawText(dc, text, length, &raised, format);
            SetTextColor(dc, GetSysColor(COLOR_3DSHADOW));
        } else if (flags & DSS_MONO) {
            LOGBRUSH logBrush;
            if (brush && GetObject(brush, sizeof logBrush, &logBrush)) SetTextColor(dc, logBrush.lbColor);
        }
        // DrawText answers the text height, so 0 means failure, except for empty text, which
        // counts as drawn.
        result = DrawText(dc, text, length, &r, format) != 0 || length == 0;
    } else if (kind == DST_BITMAP) {
        const auto bitmap = reinterpret_cast<HBITMAP>(lData);
        BITMAP info;
        if (!GetObject(bitmap, sizeof info, &info)) {
            RestoreDC(dc, saved);
            return FALSE;
        }
        const int w = cx ? cx : info.bmWidth;
        const int h = cy ? cy : info.bmHeight;
        HDC memory = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(memory, bitmap);
        if (!old) {
            DeleteDC(memory);
            RestoreDC(dc, saved);
            return FALSE;
        }
        if (!disabled) {
            result = StretchBlt(dc, x, y, w, h, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        } else {
            // Embossed: the picture's dark pixels in the highlight colour one pixel down and right, then in the
            // shadow colour.
            for (int pass = 0; pass < 2; ++pass) {
                const COLORREF ink = GetSysColor(pass == 0 ? COLOR_3DHILIGHT : COLOR_3DSHADOW);
                for (int yy = 0; yy < h; ++yy) {
                    for (int xx = 0; xx < w; ++xx) {
                        // Picks the nearest source pixel for each target pixel: a bitmap 16 wide
                        // drawn 32 wide reads source column 2 for target column 5.
                        const COLORREF c = GetPixel(memory, xx * info.bmWidth / w, yy * info.bmHeight / h);
                        if (c == CLR_INVALID) continue;
                        // The weights add up to 1000, so the result stays between 0 and 255. Pure
                        // red gives 76 and is inked, while RGB(192, 192, 192) gives exactly 192
                        // and is left out as background.
                        const int luminance = (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000;
                        if (luminance < 192) SetPixelV(dc, x + xx + (pass == 0 ? 1 : 0), y + yy + (pass == 0 ? 1 : 0), ink);
                    }
                }
            }
        }
        // The old bitmap goes back first, so that the caller's bitmap is no longer selected when
        // the memory context is deleted.
        SelectObject(memory, old);
        DeleteDC(memory);
    } else if (kind == DST_COMPLEX && callback) {
        // Moving the origin lets the callback draw from 0, 0 without knowing the position.
        // RestoreDC below undoes the move.
        OffsetViewportOrgEx(dc, x, y, nullptr);
        result = callback(dc, lData, wData, cx, cy);
    } else {
        result = FALSE;
    }
    RestoreDC(dc, saved);
    return result;
}
