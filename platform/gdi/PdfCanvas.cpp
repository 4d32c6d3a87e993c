/*
 * Draws canvas calls through a borrowed QPainter, which must outlive the canvas. Fills of
 * rectangles, regions and paths all become painter paths and meet in fillWith, where the raster
 * operation is checked and the brush is built. Fills, lines, text and blits each save the painter,
 * clip to m_clip, draw and restore, so no clip, pen or transform leaks into the next call.
 * Whatever would need the pixels already on the page is dropped, because they cannot be read back.
 */
#include "gdi/PdfCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "gdi/DeviceContext.h"
#include "gdi/RasterCanvas.h"
#include "gdi/TextGlyphs.h"

namespace gdi::detail {

namespace {

QColor colourOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

Qt::BrushStyle hatchStyle(int hatch) {
    switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

// Copies the rectangle of the source into an image of the same size. Pixels outside the source,
// and those it reports as CLR_INVALID, come out white. Mirroring changes the column or row
// written, not the one read: in a rectangle 4 wide, mirrorX puts x = 0 in column 3.
QImage imageOf(const SourcePixels& pixels, const QRect& rect, bool mirrorX, bool mirrorY) {
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            const int sx = rect.left() + x;
            const int sy = rect.top() + y;
            COLORREF c = RGB(255, 255, 255);
            if (sx >= 0 && sy >= 0 && sx < pixels.width && sy < pixels.height && pixels.at(sx, sy) != CLR_INVALID)
                c = pixels.at(sx, sy);
            image.setPixel(mirrorX ? rect.width() - 1 - x : x, mirrorY ? rect.height() - 1 - y : y,
                           qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    }
    return image;
}

}  // namespace

// The three accepted modes give a result that does not depend on what lies beneath. A fill of type
// None draws nothing even with R2_BLACK or R2_WHITE.
bool PdfCanvas::paints(const Fill& fill) const {
    return fill.type != Fill::Type::None && (fill.rop2 == R2_COPYPEN || fill.rop2 == R2_BLACK || fill.rop2 == R2_WHITE);
}

void PdfCanvas::fillWith(const QPainterPath& path, const Fill& fill) {
    if (!paints(fill)) return;
    m_painter.save();
    m_painter.setClipRegion(m_clip);
    m_painter.setPen(Qt::NoPen);
    // These two modes ignore the brush's own colours, so they are tested before its type.
    if (fill.rop2 == R2_BLACK || fill.rop2 == R2_WHITE) {
        m_painter.fillPath(path, fill.rop2 == R2_BLACK ? Qt::black : Qt::white);
    } else if (fill.type == Fill::Type::Solid) {
        m_painter.fillPath(path, colourOf(fill.colour));
    } else if (fill.type == Fill::Type::Hatch) {
        // A Qt hatch brush paints its lines alone, so the gaps of an opaque hatch need the
        // background laid down first.
        if (fill.opaque) m_painter.fillPath(path, colourOf(fill.background));
        QBrush brush(colourOf(fill.colour), hatchStyle(fill.hatch));
        // Moves the pattern to the brush origin; otherwise it would be aligned to (0, 0) of the
        // page.
        brush.setTransform(QTransform::fromTranslate(fill.origin.x(), fill.origin.y()));
        m_painter.fillPath(path, brush);
    } else if (fill.pattern) {
        const PixelBuffer px = fill.pattern->pixels();
        QImage tile(px.width, px.height, QImage::Format_RGB32);
        for (int y = 0; y < px.height; ++y) {
            for (int x = 0; x < px.width; ++x) {
                COLORREF c = px.get(x, y);
                // A monochrome pattern carries no colours of its own: its 0 pixels take the fill's
                // foreground, the others its background.
                if (fill.pattern->monochrome()) c = c == 0 ? fill.foreground : fill.background;
                tile.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        }
        QBrush brush(tile);
        brush.setTransform(QTransform::fromTranslate(fill.origin.x(), fill.origin.y()));
        m_painter.fillPath(path, brush);
    }
    m_painter.restore();
}

void PdfCanvas::fillRect(const QRect& rect, const Fill& fill) {
    QPainterPath path;
    path.addRect(rect);
    fillWith(path, fill);
}

void PdfCanvas::fillRegion(const QRegion& region, const Fill& fill) {
    QPainterPath path;
    path.addRegion(region);
    fillWith(path, fill);
}

void PdfCanvas::fillPath(const QPainterPath& path, Qt::FillRule rule, const Fill& fill) {
    // The fill rule is part of a Qt path, so it is set on a copy and the caller's path stays
    // unchanged.
    QPainterPath filled = path;
    filled.setFillRule(rule);
    fillWith(filled, fill);
}

void PdfCanvas::thinLine(const std::vector<QPoint>& points, bool closed, const ThinLine& pen, StyleCursor&) {
    if (points.size() < 2 || pen.rop2 != R2_COPYPEN) return;
    QPolygonF line;
    // Pixel (10, 20) covers 10 to 11 across and 20 to 21 down; its centre is (10.5, 20.5), so a
    // pen 1 wide covers exactly that pixel's row or column.
    for (const QPoint& p : points) line << QPointF(p.x() + 0.5, p.y() + 0.5);
    if (closed) line << line.front();
    QPen qpen(colourOf(pen.colour), 1.0);
    // Square caps add half a pixel at each end, so both end pixels are covered whole: a line from
    // x = 10 to 12 runs between centres 10.5 and 12.5 and inks 10 to 13.
    qpen.setCapStyle(Qt::SquareCap);
    const std::vector<int>& dashes = dashPattern(pen.style);
    if (!dashes.empty()) {
        QList<qreal> pattern;
        for (int d : dashes) pattern << d;
        // Qt counts dash lengths in pen widths; with a pen 1 wide they are pixels. Flat caps
        // follow, since square ones would lengthen each dash by a pixel and narrow the gaps.
        qpen.setDashPattern(pattern);
        qpen.setCapStyle(Qt::FlatCap);
    }
    m_painter.save();
    m_painter.setClipRegion(m_clip);
    m_painter.setPen(qpen);
    m_painter.drawPolyline(line);
    m_painter.restore();
}

void PdfCanvas::tracePath(const QPainterPath& outline, const ThinLine& pen) {
    if (pen.rop2 != R2_COPYPEN) return;
    m_painter.save();
    m_painter.setClipRegion(m_clip);
    m_painter.setPen(QPen(colourOf(pen.colour), 1.0));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(outline.translated(0.5, 0.5));
    m_painter.restore();
}

void PdfCanvas::text(const TextRun& run) {
    m_painter.save();
    // An invalid rectangle means that the run has no clip of its own.
    m_painter.setClipRegion(run.clip.isValid() ? m_clip.intersected(run.clip) : m_clip);
    // Moving to the origin before turning makes the text rotate about its own origin. Qt turns
    // clockwise for positive angles, so the sign is reversed to turn counterclockwise.
    m_painter.translate(run.origin);
    m_painter.rotate(-run.angle);
    m_painter.setFont(run.font);
    m_painter.setPen(colourOf(run.colour));
    drawGlyphs(m_painter, run.font, run.text, run.advances);
    m_painter.restore();
}

void PdfCanvas::setPixel(int x, int y, COLORREF colour) {
    // The clip is tested here, so the painter's state need not be saved or changed.
    if (!m_clip.contains(QPoint(x, y))) return;
    m_painter.fillRect(QRect(x, y, 1, 1), colourOf(colour));
}

void PdfCanvas::blit(const BlitRequest& request) {
    if (request.destination.isEmpty()) return;
    // Bits 16 to 23 hold the operation's truth table: SRCCOPY, 0x00CC0020, gives 0xCC, and
    // PATCOPY, 0x00F00021, gives 0xF0.
    const unsigned index = (request.rop >> 16) & 0xFF;
    m_painter.save();
    m_painter.setClipRegion(m_clip);
    if (request.source && ropUsesSource(request.rop)) {
        // Only copies of the source mean something on paper.
        if (index == 0xCC || index == 0x33) {
            QImage image = imageOf(*request.source, request.sourceRect, request.mirrorX, request.mirrorY);
            if (index == 0x33) image.invertPixels();
            // Pictures reach the paper as they are: the PDF's default lossy encoding would change the pixels
            // of every graph, its lines and its text.
            m_painter.setRenderHint(QPainter::LosslessImageRendering);
            m_painter.drawImage(QRectF(request.destination), image);
        }
    } else if (index == 0x00 || index == 0xFF) {
        m_painter.fillRect(request.destination, index == 0 ? Qt::black : Qt::white);
    } else if (index == 0xF0 && request.pattern) {
        // fillRect saves and clips for itself, so this save is undone first; the return then skips
        // the restore below, which would be one too many.
        m_painter.restore();
        Fill fill = *request.pattern;
        // A pattern copy covers the whole destination, so the gaps of a hatch must be filled as
        // well.
        fill.opaque = true;
        fillRect(request.destination, fill);
        return;
    }
    m_painter.restore();
}

}  // namespace gdi::detail
