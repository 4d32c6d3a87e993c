/*
 * Turns a device context's logical text settings into device pixels and draws runs of text with
 * them. Callers take the font, angle and extra from the state, and drawText measures the run,
 * places it by its alignment, turns it about the reference point and hands it to the canvas. If
 * the thread has an open TextRecording, the box the run covers is added to it.
 */
#include "gdi/TextRendering.h"

#include "gdi/TextAdvance.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPolygonF>
#include <QTransform>

#include "gdi/Text.h"
#include "gdi/TextRecording.h"

namespace gdi::detail {

DeviceFont selectedFont(const DcObject& dc) {
    const LOGFONT logFont = dc.state.font ? dc.state.font->logFont : LOGFONT{};
    return deviceFont(logFont, scaleX(dc.state), scaleY(dc.state), dc.device.dpiY);
}

double selectedAngle(const DcObject& dc) { return dc.state.font ? dc.state.font->logFont.lfEscapement / 10.0 : 0.0; }

// The absolute scale lets a positive extra widen the text on a mirrored axis too.
double characterExtra(const DcObject& dc) { return dc.state.charExtra * std::fabs(scaleX(dc.state)); }

double textWidth(const DeviceFont& font, const QString& text, double extra) {
    return textAdvance(font.font, text) + extra * text.size();
}

double drawText(Drawing& d, const DeviceFont& font, const QString& text, const std::vector<double>& advances,
                const TextPlacement& p) {
    double width = 0;
    if (advances.empty()) {
        width = textWidth(font, text, 0);
    } else {
        for (double a : advances) width += a;
    }
    // The width is returned even when nothing can be drawn, since ExtTextOut moves the current
    // position by it.
    if (!d.canvas || text.isEmpty()) return width;
    double x = 0;
    // TA_CENTER (6) contains the TA_RIGHT bit (2), so it is compared whole and first; a width of
    // 80 starts at -40 centred, at -80 right-aligned. TA_BASELINE and TA_BOTTOM below overlap
    // likewise.
    if ((p.align & TA_CENTER) == TA_CENTER) x = -width / 2;
    else if (p.align & TA_RIGHT) x = -width;
    double y = font.ascent;
    if ((p.align & TA_BASELINE) == TA_BASELINE) y = 0;
    else if (p.align & TA_BOTTOM) y = -font.descent;
    QTransform toDevice;
    toDevice.translate(p.reference.x(), p.reference.y());
    // Qt turns clockwise for positive angles where y runs down, hence the minus sign.
    toDevice.rotate(-p.angle);
    if (p.opaqueCell) {
        Fill cell;
        cell.type = Fill::Type::Solid;
        cell.colour = p.background;
        QPainterPath path;
        path.addPolygon(toDevice.map(QPolygonF(QRectF(x, y - font.ascent, width, font.height()))));
        const QRegion saved = d.canvas->clip();
        if (p.clip.isValid()) d.canvas->setClip(saved.intersected(p.clip));
        d.canvas->fillPath(path, Qt::OddEvenFill, cell);
        d.canvas->setClip(saved);
    }
    TextRun run;
    run.text = text;
    run.font = font.font;
    run.origin = toDevice.map(QPointF(x, y));
    run.angle = p.angle;
    run.advances = advances;
    run.colour = d.state().textColour;
    run.clip = p.clip;
    d.canvas->text(run);
    if (TextRecording* recording = TextRecording::current()) {
        // The cell without its internal leading: the em square's rows, where the letters are.
        const double leading = std::max(0, font.height() - font.em);
        const QRectF cell(x, y - font.ascent + leading, width, font.height() - leading);
        // Edges rounded to the nearest pixel boundary, as the text's pixels are.
        const QRectF turned = toDevice.map(QPolygonF(cell)).boundingRect();
        // QRect corners are inclusive: edges at 10 and 20 are held as 10 to 19, and the RECT below
        // adds the 1 back.
        QRect box(QPoint(qRound(turned.left()), qRound(turned.top())),
                  QPoint(qRound(turned.right()) - 1, qRound(turned.bottom()) - 1));
        box = box.intersected(d.canvas->clip().boundingRect());
        if (p.clip.isValid()) box = box.intersected(p.clip);
        if (!box.isEmpty()) {
            DrawnText drawn;
            drawn.surface = d.dc->serial;
            drawn.box = RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
            drawn.text = text.toStdString();
            recording->add(std::move(drawn));
        }
    }
    return width;
}

}  // namespace gdi::detail
