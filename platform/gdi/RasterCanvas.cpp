/*
 * Draws fills, lines, text and bitmap copies straight into a pixel buffer, combining colours by
 * raster operation. Callers' coordinates are shifted by m_origin to reach the buffer, while the
 * clip region is held in the callers' coordinates, before that shift. Shapes that are not plain
 * pixel rectangles, and text, are first painted by Qt without antialiasing into a per-thread
 * scratch mask, whose covered pixels are then written in the wanted colour. Writes that replace
 * the destination go through copySpan in whole runs; those that depend on the old pixel or on a
 * pattern go pixel by pixel. Neither copySpan nor mix looks at the clip, so the code that calls
 * them must have applied it already.
 */
#include "gdi/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include "gdi/DeviceContext.h"
#include "gdi/TextAdvance.h"
#include "gdi/TextGlyphs.h"

namespace gdi::detail {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Hatch rows, bit 7 the leftmost pixel of eight.
constexpr std::uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // HS_HORIZONTAL
    {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

// Remainder in 0..m-1 for negative a too: -3 with m = 8 gives 5, where % alone gives -3. Patterns
// therefore repeat without a break to the left of and above their origin.
int floorMod(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}

// The mask is premultiplied ARGB32: alpha is the high byte of each 32-bit pixel.
bool covered(const QRgb* maskLine, int x) { return qAlpha(maskLine[x]) >= 128; }

// An axis-aligned rectangle (as QPainterPath::addRect builds it) with whole-pixel sides whose corners lie
// on whole or half pixels: the pixels Qt's rasteriser covers for it, found without painting.
bool pixelRectOf(const QPainterPath& path, QRect& out) {
    if (path.elementCount() != 5) return false;
    const QPainterPath::Element e[5] = {path.elementAt(0), path.elementAt(1), path.elementAt(2), path.elementAt(3),
                                        path.elementAt(4)};
    if (!e[0].isMoveTo() || !e[1].isLineTo() || !e[2].isLineTo() || !e[3].isLineTo() || !e[4].isLineTo()) return false;
    const double x0 = e[0].x;
    const double y0 = e[0].y;
    const double x1 = e[2].x;
    const double y1 = e[2].y;
    // The corners must run along the top edge first, then down, and return to the start; a
    // rectangle traced another way goes through the mask instead.
    if (e[1].x != x1 || e[1].y != y0 || e[3].x != x0 || e[3].y != y1 || e[4].x != x0 || e[4].y != y0) return false;
    // Written as !(x1 > x0) so that a NaN is refused as well as an empty or reversed rectangle.
    // The limit of 1e6 keeps the conversions to int below in range.
    if (!(x1 > x0) || !(y1 > y0) || std::abs(x0) > 1e6 || std::abs(y0) > 1e6 || x1 - x0 > 1e6 || y1 - y0 > 1e6)
        return false;
    const double fx = x0 - std::floor(x0);
    const double fy = y0 - std::floor(y0);
    // Both coordinates must have the same fraction, 0 or 0.5; a corner such as (10, 10.5) is left
    // to Qt.
    if ((fx != 0 && fx != 0.5) || fy != fx) return false;
    if (x1 - x0 != std::floor(x1 - x0) || y1 - y0 != std::floor(y1 - y0)) return false;
    // Rounding up picks the first pixel covered: sides at 10.5 and 14.5 give pixels 11 to 14,
    // sides at 10 and 14 give pixels 10 to 13.
    out = QRect(static_cast<int>(std::ceil(x0)), static_cast<int>(std::ceil(y0)), static_cast<int>(x1 - x0),
                static_cast<int>(y1 - y0));
    return true;
}

}  // namespace

// Gives the fill's colour at a pixel, or false when the fill leaves that pixel alone. The position
// is taken relative to origin, so neighbouring shapes filled with the same origin join without a
// seam.
bool Fill::colourAt(int x, int y, COLORREF& out) const {
    switch (type) {
    case Type::None: return false;
    case Type::Solid: out = colour; return true;
    case Type::Hatch: {
        const int row = floorMod(y - origin.y(), 8);
        const int column = floorMod(x - origin.x(), 8);
        const int index = std::clamp(hatch, 0, 5);
        if ((kHatches[index][row] >> (7 - column)) & 1) {
            out = colour;
            return true;
        }
        // The gaps of a hatch are painted in the background colour or skipped, depending on
        // opaque.
        if (!opaque) return false;
        out = background;
        return true;
    }
    case Type::Pattern: {
        if (!pattern || pattern->width <= 0 || pattern->height <= 0) return false;
        const PixelBuffer px = pattern->pixels();
        const COLORREF c = px.get(floorMod(x - origin.x(), px.width), floorMod(y - origin.y(), px.height));
        // A monochrome pattern supplies no colours of its own: its zero pixels take the foreground
        // and the others the background.
        out = pattern->monochrome() ? (c == 0 ? foreground : background) : c;
        return true;
    }
    }
    return false;
}

// Run lengths in pixels, alternately drawn and skipped, starting with a drawn one. Each list has
// an even number of entries, which thinLine relies on when it takes an even index as drawn, also
// after wrapping round. An empty list means a solid line, and that is also the answer for a style
// not listed.
const std::vector<int>& dashPattern(int style) {
    static const std::vector<int> solid;
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
    static const std::vector<int> alternate{1, 1};
    switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    case PS_ALTERNATE: return alternate;
    default: return solid;
    }
}

// The code less one is a four-entry truth table, worked on all bits of the colour at once: bit 0
// is for neither pen nor destination set, bit 1 for destination alone, bit 2 for pen alone, bit 3
// for both. R2_XORPEN is 7, so its table is 6, binary 0110: the result is set where exactly one of
// the two is.
COLORREF mixRop2(int rop2, COLORREF pen, COLORREF destination) {
    if (rop2 == R2_COPYPEN) return pen;
    const unsigned table = static_cast<unsigned>(std::clamp(rop2, 1, 16) - 1);
    const std::uint32_t p = pen;
    const std::uint32_t d = destination;
    std::uint32_t r = 0;
    if (table & 1) r |= ~p & ~d;
    if (table & 2) r |= ~p & d;
    if (table & 4) r |= p & ~d;
    if (table & 8) r |= p & d;
    return r & 0x00FFFFFF;
}

// Bits 16 to 23 of the operation are a truth table with eight entries; entry i stands for pattern
// = bit 2 of i, source = bit 1, destination = bit 0. For 0x5A entries 1, 3, 4 and 6 are set, those
// where pattern and destination differ, so the result is pattern XOR destination.
COLORREF ternaryRop(DWORD rop, COLORREF pattern, COLORREF source, COLORREF destination) {
    const unsigned index = (rop >> 16) & 0xFF;
    switch (index) {
    case 0xCC: return source;
    case 0xF0: return pattern;
    case 0x00: return 0;
    case 0xFF: return 0x00FFFFFF;
    default: break;
    }
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!((index >> i) & 1)) continue;
        r |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) & ((i & 1) ? destination : ~destination);
    }
    // The complements above set the high byte; it must be cleared for the result to be a plain
    // colour that can be compared with others.
    return r & 0x00FFFFFF;
}

// Compares the table entries that differ in the source bit alone, which lie two apart; if they
// agree, the source has no effect. For 0x5A the comparison gives 0x4C, and 0x4C & 0x33 is 0: no
// source needed.
bool ropUsesSource(DWORD rop) {
    const unsigned index = (rop >> 16) & 0xFF;
    return (((index >> 2) ^ index) & 0x33) != 0;
}

// The same test for the pattern, whose entries lie four apart: the low half of the table against
// the high half. 0xCC has equal halves, so it needs no pattern.
bool ropUsesPattern(DWORD rop) {
    const unsigned index = (rop >> 16) & 0xFF;
    return (((index >> 4) ^ index) & 0x0F) != 0;
}

bool RasterCanvas::inClip(int x, int y) const {
    // Compared inline (QRect::contains is not): a rectangular clip, the usual case, needs no more, and a pixel
    // outside the bounding rectangle needs no walk through the region's rectangles.
    if (x < m_clipRect.left() || x > m_clipRect.right() || y < m_clipRect.top() || y > m_clipRect.bottom()) return false;
    return m_clipIsRect || m_clip.contains(QPoint(x, y));
}

// Checks the buffer's edges but not the clip. The old pixel is read just for operations other than
// R2_COPYPEN.
void RasterCanvas::mix(int x, int y, COLORREF colour, int rop2) {
    const int bx = x + m_origin.x();
    const int by = y + m_origin.y();
    if (!m_px.contains(bx, by)) return;
    m_px.set(bx, by, rop2 == R2_COPYPEN ? colour : mixRop2(rop2, colour, m_px.get(bx, by)));
}

void RasterCanvas::fillRect(const QRect& rect, const Fill& fill) { fillRegion(QRegion(rect), fill); }

void RasterCanvas::fillRegion(const QRegion& region, const Fill& fill) {
    if (fill.type == Fill::Type::None) return;
    // The rectangles of a QRegion do not overlap, so each pixel is mixed once; with an XOR
    // operation a second visit would undo the first.
    const QRegion area = region.intersected(m_clip);
    if (fill.type == Fill::Type::Solid && fill.rop2 == R2_COPYPEN) {
        // QRect::right is the last pixel inside, while copySpan wants the one after it.
        for (const QRect& r : area) {
            for (int y = r.top(); y <= r.bottom(); ++y) copySpan(r.left(), r.right() + 1, y, fill.colour);
        }
        return;
    }
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                COLORREF c;
                if (fill.colourAt(x, y, c)) mix(x, y, c, fill.rop2);
            }
        }
    }
}

// The image returned may be larger than asked for, and just the part asked for is cleared: a
// request for 100 x 10 followed by one for 20 x 50 leaves a 100 x 50 image with 20 x 50 cleared.
// Pixels beyond that part can be left over from earlier shapes and must not be read. The next call
// on the same thread reuses the image.
QImage& scratchMask(QSize size) {
    // Grown as needed and cleared where it is used: an image keeps its paint engine, which is the costly
    // part of painting many small shapes.
    thread_local QImage mask;
    if (mask.width() < size.width() || mask.height() < size.height()) {
        mask = QImage(std::max(mask.width(), size.width()), std::max(mask.height(), size.height()),
                      QImage::Format_ARGB32_Premultiplied);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size.width()) * sizeof(QRgb);
    for (int y = 0; y < size.height(); ++y) std::memset(mask.scanLine(y), 0, rowBytes);
    return mask;
}

// Runs draw with the painter shifted so that the top left of bounds lands on mask pixel (0, 0);
// draw itself keeps using canvas coordinates. The mask is the shared scratch image, so it has to
// be used up before coverage is called again on this thread.
const QImage& RasterCanvas::coverage(const QRect& bounds, const std::function<void(QPainter&)>& draw) const {
    QImage& mask = scratchMask(bounds.size());
    QPainter painter(&mask);
    // Without antialiasing a pixel is either painted or not, as GDI's shapes are, and the
    // threshold in covered has no partial edges to judge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.translate(-bounds.left(), -bounds.top());
    draw(painter);
    painter.end();
    return mask;
}

// Writes pixels x0 up to but not including x1, cut to the buffer and not to the clip.
void RasterCanvas::copySpan(int x0, int x1, int y, COLORREF colour) {
    const int by = y + m_origin.y();
    if (by < 0 || by >= m_px.height) return;
    const int bx0 = std::max(x0 + m_origin.x(), 0);
    const int bx1 = std::min(x1 + m_origin.x(), m_px.width);
    if (bx0 >= bx1) return;
    // The bytes are written directly below, so the reduction to black or white has to happen here,
    // once for the span.
    if (m_px.monochrome) colour = PixelBuffer::toMonochrome(colour);
    std::uint8_t* p = m_px.at(bx0, by);
    for (int bx = bx0; bx < bx1; ++bx, p += m_px.bytesPerPixel) {
        // Pixels are stored blue first, and a fourth byte, where the format has one, is left as it
        // was.
        p[0] = GetBValue(colour);
        p[1] = GetGValue(colour);
        p[2] = GetRValue(colour);
    }
}

// Takes the clip as an argument instead of using m_clip because text can narrow it further. With
// pixels 3, 4 and 5 of a row covered, start is 3, x stops at 6, and copySpan(3, 6) writes the
// three.
void RasterCanvas::copyMask(const QImage& mask, const QRect& bounds, const QRegion& clip, COLORREF colour) {
    const QRegion area = clip.intersected(bounds);
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y - bounds.top()));
            // Covered pixels come in runs: each run is one span.
            int x = r.left();
            while (x <= r.right()) {
                if (!covered(line, x - bounds.left())) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x <= r.right() && covered(line, x - bounds.left())) ++x;
                copySpan(start, x, y, colour);
            }
        }
    }
}

// Calls plotAt once for each covered pixel inside the clip, for operations that need the old
// colour or a fill that changes from pixel to pixel.
void RasterCanvas::compositeMask(const QImage& mask, const QRect& bounds, const QRegion& clip,
                                 const std::function<void(int, int)>& plotAt) {
    const QRegion area = clip.intersected(bounds);
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y - bounds.top()));
            for (int x = r.left(); x <= r.right(); ++x) {
                if (covered(line, x - bounds.left())) plotAt(x, y);
            }
        }
    }
}

void RasterCanvas::fillPath(const QPainterPath& path, Qt::FillRule rule, const Fill& fill) {
    if (fill.type == Fill::Type::None) return;
    // One pixel of slack on each side allows for rounding at the shape's edge; cutting to the
    // clip's bounding rectangle keeps the mask no larger than what can be seen.
    const QRect bounds = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1).intersected(m_clip.boundingRect());
    if (bounds.isEmpty()) return;
    QRect pixels;
    // Plain rectangles skip the mask. The fill rule does not matter for them, since a single
    // rectangle has the same inside under either rule.
    if (pixelRectOf(path, pixels)) {
        fillRegion(QRegion(pixels), fill);
        return;
    }
    QPainterPath filled = path;
    filled.setFillRule(rule);
    const QImage& mask = coverage(bounds, [&](QPainter& p) { p.fillPath(filled, Qt::black); });
    if (fill.type == Fill::Type::Solid && fill.rop2 == R2_COPYPEN) {
        copyMask(mask, bounds, m_clip, fill.colour);
        return;
    }
    compositeMask(mask, bounds, m_clip, [&](int x, int y) {
        COLORREF c;
        if (fill.colourAt(x, y, c)) mix(x, y, c, fill.rop2);
    });
}

// Draws one-pixel lines and carries the dash position in cursor, so a pattern runs on round
// corners, and across calls when the caller passes the same cursor again. Fewer than two points
// draw nothing and leave the cursor as it was.
void RasterCanvas::thinLine(const std::vector<QPoint>& points, bool closed, const ThinLine& pen, StyleCursor& cursor) {
    if (points.size() < 2) return;
    const std::vector<int>& pattern = dashPattern(pen.style);
    const auto plot = [&](int x, int y) {
        bool on = true;
        if (!pattern.empty()) {
            on = cursor.index % 2 == 0;
            // The pattern advances before the clip test: pixels that are clipped away still use up
            // their share of it, and the dashes stay in place when part of the line is hidden.
            if (++cursor.used >= pattern[static_cast<std::size_t>(cursor.index)]) {
                cursor.used = 0;
                cursor.index = (cursor.index + 1) % static_cast<int>(pattern.size());
            }
        }
        if (!inClip(x, y)) return;
        if (on) mix(x, y, pen.colour, pen.rop2);
        else if (pen.opaque) mix(x, y, pen.background, pen.rop2);
    };
    // A closed figure has one more segment, from the last point back to the first. In an open one
    // the last point stays undrawn, as with GDI's LineTo.
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const QPoint a = points[s];
        const QPoint b = points[(s + 1) % points.size()];
        // Bresenham along the major axis; the end pixel is the next segment's start, or left out.
        const int dx = std::abs(b.x() - a.x());
        const int dy = std::abs(b.y() - a.y());
        const int sx = a.x() < b.x() ? 1 : -1;
        const int sy = a.y() < b.y() ? 1 : -1;
        int x = a.x();
        int y = a.y();
        if (dx >= dy) {
            // From (0, 0) to (4, 2) error starts at 2 and goes to 0, then -2, which steps y and
            // brings it back to 2. The pixels are (0,0), (1,0), (2,1) and (3,1). A segment between
            // equal points has no steps and plots nothing.
            int error = dx / 2;
            for (int i = 0; i < dx; ++i) {
                plot(x, y);
                x += sx;
                error -= dy;
                if (error < 0) {
                    y += sy;
                    error += dx;
                }
            }
        } else {
            int error = dy / 2;
            for (int i = 0; i < dy; ++i) {
                plot(x, y);
                y += sy;
                error -= dx;
                if (error < 0) {
                    x += sx;
                    error += dy;
                }
            }
        }
    }
}

void RasterCanvas::tracePath(const QPainterPath& outline, const ThinLine& pen) {
    const QRect bounds = outline.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2).intersected(m_clip.boundingRect());
    if (bounds.isEmpty()) return;
    const QImage& mask = coverage(bounds, [&](QPainter& p) {
        // A pen of width 0 is cosmetic in Qt: one pixel wide under any transform.
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    });
    if (pen.rop2 == R2_COPYPEN) copyMask(mask, bounds, m_clip, pen.colour);
    else compositeMask(mask, bounds, m_clip, [&](int x, int y) { mix(x, y, pen.colour, pen.rop2); });
}

// Paints the run through a mask at its angle about its origin, which lies on the baseline. Glyph
// pixels replace what is there; no raster operation applies.
void RasterCanvas::text(const TextRun& run) {
    if (run.text.isEmpty()) return;
    const QFontMetricsF metrics(run.font);
    double width = 0;
    if (run.advances.empty()) {
        width = textAdvance(run.font, run.text);
    } else {
        // Given advances replace the font's own spacing, so the width has to be their sum for the
        // bounds to reach the last glyph.
        for (double a : run.advances) width += a;
    }
    // Glyphs may reach outside their advance and line height, as italics do; a line height of
    // slack on each side keeps them from being cut off.
    const double margin = metrics.height() + 2;
    QTransform toDevice;
    toDevice.translate(run.origin.x(), run.origin.y());
    // Qt turns clockwise for positive angles because y grows downwards; the minus sign makes a
    // positive angle turn counterclockwise.
    toDevice.rotate(-run.angle);
    const QRectF cell(-margin, -metrics.ascent() - margin, width + 2 * margin, metrics.height() + 2 * margin);
    QRect bounds = toDevice.mapRect(cell).toAlignedRect().intersected(m_clip.boundingRect());
    QRegion clip = m_clip;
    // An invalid rectangle means no clip beyond the canvas's own.
    if (run.clip.isValid()) {
        clip = clip.intersected(run.clip);
        bounds = bounds.intersected(run.clip);
    }
    if (bounds.isEmpty()) return;
    const QImage& mask = coverage(bounds, [&](QPainter& p) {
        // The true combines this with the shift that coverage has set. Replacing that shift would
        // draw the text at its canvas position, not at its place in the mask.
        p.setTransform(toDevice, true);
        p.setFont(run.font);
        p.setPen(Qt::black);
        drawGlyphs(p, run.font, run.text, run.advances);
    });
    copyMask(mask, bounds, clip, run.colour);
}

void RasterCanvas::setPixel(int x, int y, COLORREF colour) {
    if (inClip(x, y)) mix(x, y, colour, R2_COPYPEN);
}

// Gives CLR_INVALID for a pixel outside the clip or the buffer.
COLORREF RasterCanvas::pixel(int x, int y) const {
    const int bx = x + m_origin.x();
    const int by = y + m_origin.y();
    if (!inClip(x, y) || !m_px.contains(bx, by)) return CLR_INVALID;
    return m_px.get(bx, by);
}

// Copies a rectangle out of the buffer without regard to the clip. Places outside the buffer keep
// CLR_INVALID, which blit takes as no source there.
SourcePixels RasterCanvas::read(const QRect& rect) const {
    SourcePixels out;
    out.width = std::max(0, rect.width());
    out.height = std::max(0, rect.height());
    out.monochrome = m_px.monochrome;
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), CLR_INVALID);
    // The columns of the rectangle that lie inside the buffer, the same for every row.
    const int left = rect.left() + m_origin.x();
    // With left = -3 the first three columns lie before the buffer, so copying starts at column 3
    // of the result.
    const int x0 = std::max(0, -left);
    const int x1 = std::min(out.width, m_px.width - left);
    for (int y = 0; y < out.height; ++y) {
        const int by = rect.top() + y + m_origin.y();
        if (by < 0 || by >= m_px.height || x0 >= x1) continue;
        COLORREF* row = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width);
        const std::uint8_t* p = m_px.at(left + x0, by);
        for (int x = x0; x < x1; ++x, p += m_px.bytesPerPixel) row[x] = RGB(p[2], p[1], p[0]);
    }
    return out;
}

// Combines source, pattern and destination over the destination rectangle, scaling and mirroring
// the source as asked. Two common cases, a solid colour and an unaveraged copy, leave the general
// loop early because they need not read the destination.
void RasterCanvas::blit(const BlitRequest& request) {
    const QRect& d = request.destination;
    if (d.isEmpty()) return;
    // A source or pattern that the operation ignores is not looked up, so its gaps cannot cause
    // pixels to be skipped.
    const bool useSource = request.source && ropUsesSource(request.rop);
    const bool usePattern = request.pattern && ropUsesPattern(request.rop);
    const QRect& s = request.sourceRect;
    const int sw = s.width();
    const int sh = s.height();
    const bool shrinking = useSource && (sw > d.width() || sh > d.height());
    const int mode = request.stretchMode;
    const auto sourceColour = [&](int sx, int sy) -> COLORREF {
        if (sx < 0 || sy < 0 || sx >= request.source->width || sy >= request.source->height) return CLR_INVALID;
        COLORREF c = request.source->at(sx, sy);
        if (c == CLR_INVALID) return c;
        // A monochrome source on a colour canvas takes the two colours of the request. The other
        // way round, source pixels equal to the background colour become white and the rest black.
        if (request.source->monochrome && !m_px.monochrome) return c == 0 ? request.monoZero : request.monoOne;
        if (!request.source->monochrome && m_px.monochrome) return c == request.sourceBackground ? kWhite : 0;
        return c;
    };
    // Without averaging, each destination column and row takes one source column and row: worked out once.
    const bool sampling = useSource && !(shrinking && mode != COLORONCOLOR);
    std::vector<int> sourceColumn;
    std::vector<int> sourceRow;
    if (sampling) {
        sourceColumn.resize(static_cast<std::size_t>(d.width()));
        // Takes the source column under the middle of each destination column. Stretching 2
        // columns to 4 gives 0, 0, 1, 1; shrinking 4 to 2 gives 1 and 3. The 64-bit product keeps
        // large sizes from overflowing.
        for (int i = 0; i < d.width(); ++i)
            sourceColumn[static_cast<std::size_t>(i)] =
                s.left() + static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * sw / (2 * d.width()));
        sourceRow.resize(static_cast<std::size_t>(d.height()));
        for (int j = 0; j < d.height(); ++j)
            sourceRow[static_cast<std::size_t>(j)] =
                s.top() + static_cast<int>((2 * static_cast<std::int64_t>(j) + 1) * sh / (2 * d.height()));
    }
    const QRegion area = m_clip.intersected(d);
    const unsigned ropIndex = (request.rop >> 16) & 0xFF;
    // A solid pattern copied as it is (a background cleared) is one colour for every pixel.
    COLORREF solid = 0;
    if (ropIndex == 0xF0 && usePattern && request.pattern->type == Fill::Type::Solid &&
        request.pattern->colourAt(0, 0, solid)) {
        for (const QRect& r : area) {
            for (int y = r.top(); y <= r.bottom(); ++y) copySpan(r.left(), r.right() + 1, y, solid);
        }
        return;
    }
    // A plain copy takes the source as it is: the destination is neither read nor mixed.
    const bool plainCopy = ropIndex == 0xCC && sampling;
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            int j = y - d.top();
            // Mirroring turns round the destination index before the source is looked up, so the
            // first row takes what the last would have had.
            if (request.mirrorY) j = d.height() - 1 - j;
            const int by = y + m_origin.y();
            if (by < 0 || by >= m_px.height) continue;
            if (plainCopy) {
                const int sy = sourceRow[static_cast<std::size_t>(j)];
                for (int x = r.left(); x <= r.right(); ++x) {
                    const int bx = x + m_origin.x();
                    if (bx < 0 || bx >= m_px.width) continue;
                    int i = x - d.left();
                    if (request.mirrorX) i = d.width() - 1 - i;
                    const COLORREF src = sourceColour(sourceColumn[static_cast<std::size_t>(i)], sy);
                    // Where the source has no pixel, the destination keeps its own.
                    if (src != CLR_INVALID) m_px.set(bx, by, src);
                }
                continue;
            }
            for (int x = r.left(); x <= r.right(); ++x) {
                int i = x - d.left();
                if (request.mirrorX) i = d.width() - 1 - i;
                COLORREF src = 0;
                if (useSource) {
                    if (shrinking && mode != COLORONCOLOR) {
                        // Every source pixel that falls on this one: ANDed, ORed or averaged.
                        const int x0 = s.left() + static_cast<int>(static_cast<std::int64_t>(i) * sw / d.width());
                        // With 5 source columns on 2, the first takes columns 0 and 1, the second
                        // 2 to 4, so none is lost or counted twice. At least one column is taken,
                        // which matters when the shrinking is in height alone and the width is
                        // stretched.
                        const int x1 = std::max(x0 + 1, s.left() + static_cast<int>(static_cast<std::int64_t>(i + 1) * sw / d.width()));
                        const int y0 = s.top() + static_cast<int>(static_cast<std::int64_t>(j) * sh / d.height());
                        const int y1 = std::max(y0 + 1, s.top() + static_cast<int>(static_cast<std::int64_t>(j + 1) * sh / d.height()));
                        // The starting value must not affect the result: all ones for the AND,
                        // zero for the OR.
                        std::uint32_t all = mode == BLACKONWHITE ? 0x00FFFFFF : 0;
                        long sum[3] = {0, 0, 0};
                        int count = 0;
                        for (int yy = y0; yy < y1; ++yy) {
                            for (int xx = x0; xx < x1; ++xx) {
                                const COLORREF c = sourceColour(xx, yy);
                                if (c == CLR_INVALID) continue;
                                all = mode == BLACKONWHITE ? (all & c) : (all | c);
                                sum[0] += GetRValue(c);
                                sum[1] += GetGValue(c);
                                sum[2] += GetBValue(c);
                                ++count;
                            }
                        }
                        // No source pixel was found here: the destination stays as it is, and the
                        // averages below cannot divide by zero.
                        if (count == 0) continue;
                        src = mode == HALFTONE ? RGB(static_cast<BYTE>(sum[0] / count), static_cast<BYTE>(sum[1] / count),
                                                     static_cast<BYTE>(sum[2] / count))
                                               : all;
                    } else {
                        src = sourceColour(sourceColumn[static_cast<std::size_t>(i)], sourceRow[static_cast<std::size_t>(j)]);
                        if (src == CLR_INVALID) continue;
                    }
                }
                COLORREF pat = 0;
                // Where a hatch has a gap and is not opaque, the operation still needs a pattern
                // value, and the background colour serves as one.
                if (usePattern && !request.pattern->colourAt(x, y, pat)) pat = request.pattern->background;
                const int bx = x + m_origin.x();
                if (bx < 0 || bx >= m_px.width) continue;
                m_px.set(bx, by, ternaryRop(request.rop, pat, src, m_px.get(bx, by)));
            }
        }
    }
}

}  // namespace gdi::detail
