#include "gdi/TextGlyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace gdi::detail {

namespace {

constexpr char16_t kBackslash = u'\\';

// The face that draws a backslash for one whose backslash is a yen sign (the Japanese faces' stand-in,
// whose Latin letters are all one width); empty when the font's own is a backslash.
QString backslashFamily(const QFont& font) {
    return font.family() == QLatin1String("IPAGothic") ? QStringLiteral("Liberation Mono") : QString();
}

}  // namespace

void drawGlyphs(QPainter& painter, const QFont& font, const QString& text, const std::vector<double>& advances) {
    const QString latin = backslashFamily(font);
    const bool replaced = !latin.isEmpty() && text.contains(QChar(kBackslash));
    if (advances.empty() && !replaced) {
        painter.drawText(QPointF(0, 0), text);
        return;
    }
    QFont backslashFont = font;
    if (replaced) backslashFont.setFamily(latin);
    const QFontMetricsF metrics(font);
    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const auto index = static_cast<std::size_t>(i);
        const double advance = index < advances.size() ? advances[index] : advances.empty() ? metrics.horizontalAdvance(character) : 0;
        if (replaced && text[i] == QChar(kBackslash)) {
            painter.setFont(backslashFont);
            const double own = QFontMetricsF(backslashFont).horizontalAdvance(character);
            painter.drawText(QPointF(x + (advance - own) / 2, 0), character);
            painter.setFont(font);
        } else {
            painter.drawText(QPointF(x, 0), character);
        }
        x += advance;
        i += length - 1;
    }
}

}  // namespace gdi::detail
