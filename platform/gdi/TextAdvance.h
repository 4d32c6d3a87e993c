#pragma once
// Inside the platform only: the advance width of a text in a font, as QFontMetricsF gives it, kept per
// thread. Controls draw the same labels at every repaint, and shaping them again each time is most of the
// cost of measuring.

#include <QFont>
#include <QString>

namespace gdi::detail {

double textAdvance(const QFont& font, const QString& text);

}  // namespace gdi::detail
