#pragma once
// Inside the platform only: a run of text drawn character by character on a Qt painter. The Japanese faces'
// stand-ins draw U+005C, the backslash of code page 932 (the path separator), as a yen sign, as Japanese
// fonts do; here it is drawn as a backslash, from the Latin face of the same kind and size, in the middle
// of the character's own advance (so every measurement stays the font's).

#include <vector>

#include <QString>

class QFont;
class QPainter;

namespace gdi::detail {

// Draws the text with its baseline starting at 0, 0 in the painter's font `font`: each character at the
// sum of the advances before it, or as the font sets them when `advances` is empty.
void drawGlyphs(QPainter& painter, const QFont& font, const QString& text, const std::vector<double>& advances);

}  // namespace gdi::detail
