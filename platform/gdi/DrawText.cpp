// DrawText: formatted text in a rectangle.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <QFontMetricsF>

#include "gdi/Text.h"
#include "gdi/TextAdvance.h"
#include "gdi/TextRendering.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

struct Line {
    QString text;
    int underline = -1;  // index of the character the prefix marks
};

// Takes out the "&" prefixes: "&&" is one "&", "&x" marks x.
Line withoutPrefixes(const QString& text, UINT format) {
    Line line;
    if (format & DT_NOPREFIX) {
        line.text = text;
        return line;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The mark is the length of the output so far, taken before the character is added:
        // "S&ave" gives "Save" with mark 1. With several prefixes the last one wins, and
        // DT_HIDEPREFIX removes them without marking.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&') && !(format & DT_HIDEPREFIX)) line.underline = static_cast<int>(line.text.size());
        } else if (text[i] == QLatin1Char('&')) {
            // A single "&" at the very end has nothing to mark and is dropped.
            continue;
        }
        line.text += text[i];
    }
    return line;
}

QString expandTabs(const QString& text, UINT format, const QFontMetricsF& metrics) {
    if (!text.contains(QLatin1Char('\t'))) return text;
    // Without DT_EXPANDTABS the tabs are removed, not turned into spaces.
    if (!(format & DT_EXPANDTABS)) {
        QString plain = text;
        plain.remove(QLatin1Char('\t'));
        return plain;
    }
    const int stop = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xFF) : 8;
    // At least one pixel, so that a stop of 0 characters cannot lead to a division by zero below.
    const double tab = std::max(1.0, stop * metrics.averageCharWidth());
    QString out;
    for (const QChar c : text) {
        if (c != QLatin1Char('\t')) {
            out += c;
            continue;
        }
        const double at = metrics.horizontalAdvance(out);
        // The next stop lies strictly to the right: with stops every 40 pixels, text ending at 40
        // goes on to 80. The loop adds at least one space and measures again each time, so it may
        // pass the stop by part of a space.
        const double next = (std::floor(at / tab) + 1) * tab;
        do out += QLatin1Char(' ');
        while (metrics.horizontalAdvance(out) < next);
    }
    return out;
}

// Breaks a paragraph into lines no wider than `width`, between words where it can.
std::vector<QString> wrap(const QString& paragraph, double width, const QFontMetricsF& metrics) {
    std::vector<QString> lines;
    QString current;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        qsizetype end = i;
        while (end < paragraph.size() && paragraph[end] != QLatin1Char(' ')) ++end;
        while (end < paragraph.size() && paragraph[end] == QLatin1Char(' ')) ++end;
        // A word takes its trailing spaces with it, so the pieces joined together are the
        // paragraph again. DrawText relies on this when it moves the prefix mark to the right
        // line.
        const QString word = paragraph.mid(i, end - i);
        const QString tried = current + word;
        // Spaces at the end do not count towards the width. A word too wide on its own is not
        // split, since a break needs something already on the line.
        if (!current.isEmpty() && metrics.horizontalAdvance(tried.trimmed()) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = tried;
        }
        i = end;
    }
    // Added even when empty, so a blank paragraph still takes up one line of height.
    lines.push_back(current);
    return lines;
}

constexpr UINT kEllipses = DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS;

// A line wider than `width` shortened with "..." as Windows does: at its end (DT_END_ELLIPSIS,
// DT_WORD_ELLIPSIS), or, for a path, in its middle so that the part after the last backslash stays
// (DT_PATH_ELLIPSIS). Widths count in whole pixels, as GetTextExtentPoint32 gives them. The prefix's mark
// goes with the character it marks.
Line elided(const Line& line, int width, UINT format, const QFont& font) {
    const auto fits = [&](const QString& text) { return roundHalfAway(textAdvance(font, text)) <= width; };
    if (!(format & kEllipses) || fits(line.text)) return line;
    const QString dots = QStringLiteral("...");
    // A backslash in first place, or none, means shortening at the end. For "C:\dir\file.txt" the
    // tail is "\file.txt" and only "C:\dir" is cut.
    const qsizetype slash = (format & DT_PATH_ELLIPSIS) ? line.text.lastIndexOf(QLatin1Char('\\')) : -1;
    // What stays after the dots: the path's last part, or nothing.
    const QString tail = slash > 0 ? line.text.mid(slash) : QString();
    const QString head = slash > 0 ? line.text.left(slash) : line.text;
    // Characters are dropped from the end of the head until the line fits. If nothing is left, the
    // dots and tail stay even when they are too wide.
    qsizetype kept = head.size();
    while (kept > 0 && !fits(head.left(kept) + dots + tail)) --kept;
    // A surrogate pair stays whole.
    if (kept > 0 && head.at(kept - 1).isHighSurrogate()) --kept;
    Line shortened;
    shortened.text = head.left(kept) + dots + tail;
    // Characters before the cut keep their positions, so the mark can be copied unchanged.
    if (line.underline >= 0 && line.underline < kept) shortened.underline = line.underline;
    return shortened;
}

}  // namespace

// Lays the text out in device pixels and goes back to logical units only for the rectangle and the
// returned height. The steps depend on their order: tabs, then prefixes, then wrapping, then
// shortening, so each width is measured on the text as it will appear. Returns 0 on failure.
int DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format) {
    auto d = beginDrawing(dc);
    if (!d) return 0;
    // A null text is accepted only with a count of 0, so strlen below never gets a null pointer.
    if (!rect || (!text && count != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int n = count < 0 ? static_cast<int>(std::strlen(text)) : count;
    const DcState& s = d->state();
    const DeviceFont font = selectedFont(*d->dc);
    const QFontMetricsF metrics(font.font);
    const QRect box = deviceRect(s, rect->left, rect->top, rect->right, rect->bottom);
    const double lineHeight = font.height() + ((format & DT_EXTERNALLEADING) ? font.externalLeading : 0);

    std::vector<Line> lines;
    QString all = decodeText(text, n);
    if (format & DT_SINGLELINE) {
        all.remove(QLatin1Char('\r'));
        // Line breaks vanish without a space in their place: "a", a break and "b" become "ab".
        all.remove(QLatin1Char('\n'));
        lines.push_back(withoutPrefixes(expandTabs(all, format, metrics), format));
    } else {
        // The pair must be replaced first, or its two characters would count as two line breaks.
        all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
            const Line clean = withoutPrefixes(expandTabs(paragraph, format, metrics), format);
            if (!(format & DT_WORDBREAK)) {
                lines.push_back(clean);
                continue;
            }
            int offset = 0;
            for (const QString& piece : wrap(clean.text, box.width(), metrics)) {
                Line line;
                line.text = piece;
                // Moves the mark into its own piece: with "Save " and "file", mark 5 falls outside
                // the first piece and becomes 0 in the second.
                if (clean.underline >= offset && clean.underline < offset + piece.size()) line.underline = clean.underline - offset;
                offset += static_cast<int>(piece.size());
                lines.push_back(line);
            }
        }
    }

    // Measuring (DT_CALCRECT) gives the room the whole text needs.
    if (!(format & DT_CALCRECT))
        for (Line& line : lines) line = elided(line, box.width(), format, font.font);
    double widest = 0;
    for (const Line& line : lines) widest = std::max(widest, textAdvance(font.font, line.text));
    const double total = lineHeight * static_cast<double>(lines.size());
    const double sy = scaleY(s);
    if (format & DT_CALCRECT) {
        const int width = roundHalfAway(std::ceil(widest) / std::fabs(scaleX(s)));
        const int height = roundHalfAway(total / std::fabs(sy));
        // Wrapped text keeps the caller's width unless a single word needs more; other text sets
        // it to the widest line.
        if (!(format & DT_WORDBREAK) || width > rect->right - rect->left) rect->right = rect->left + width;
        // With a negative vertical scale the logical y axis points up, so the bottom has the
        // smaller value. The returned height stays positive.
        rect->bottom = rect->top + (sy < 0 ? -height : height);
        return height;
    }

    double top = box.top();
    if (format & DT_SINGLELINE) {
        // A box of 20 pixels and a line of 13 leave 3.5 above, rounded down to 3. A line taller
        // than the box sticks out on both sides.
        if (format & DT_VCENTER) top = box.top() + std::floor((box.height() - lineHeight) / 2);
        else if (format & DT_BOTTOM) top = box.top() + box.height() - lineHeight;
    }
    TextPlacement placement;
    placement.align = TA_LEFT | TA_TOP;
    placement.opaqueCell = s.bkMode == OPAQUE;
    placement.background = s.bkColour;
    if (!(format & DT_NOCLIP)) placement.clip = box;
    for (const Line& line : lines) {
        const double width = textAdvance(font.font, line.text);
        double left = box.left();
        if (format & DT_CENTER) left = box.left() + std::floor((box.width() - width) / 2);
        else if (format & DT_RIGHT) left = box.left() + box.width() - width;
        placement.reference = QPointF(left, top);
        // DT_PREFIXONLY leaves out the text, but the underline below is still drawn.
        if (!(format & DT_PREFIXONLY)) drawText(*d, font, line.text, {}, placement);
        if (line.underline >= 0 && d->canvas) {
            const double x0 = left + metrics.horizontalAdvance(line.text.left(line.underline));
            const double x1 = x0 + metrics.horizontalAdvance(line.text.at(line.underline));
            Fill ink;
            ink.type = Fill::Type::Solid;
            ink.colour = s.textColour;
            const QRegion saved = d->canvas->clip();
            // The underline is filled directly on the canvas, so the box is applied here by hand,
            // within the clip already set. The old clip must be put back afterwards for the lines
            // that follow.
            if (placement.clip.isValid()) d->canvas->setClip(saved.intersected(placement.clip));
            // Both corners have the same y and QRect includes them, which makes the line one pixel
            // high; the right edge is reduced by one for the same reason.
            d->canvas->fillRect(QRect(QPoint(static_cast<int>(x0), static_cast<int>(top) + font.ascent + 1),
                                      QPoint(static_cast<int>(x1) - 1, static_cast<int>(top) + font.ascent + 1)),
                                ink);
            d->canvas->setClip(saved);
        }
        top += lineHeight;
    }
    return roundHalfAway(total / std::fabs(sy));
}
