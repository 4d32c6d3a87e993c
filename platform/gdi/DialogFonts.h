#pragma once
// The fonts of dialogs. A dialog draws its controls with the font its description names, as Windows does
// (the standard dialog font, "MS Shell Dlg" of 8 points, where it names none), and takes its dialog base
// units from that font's own metrics: the average width of "A" to "Z" and "a" to "z" (half of it, plus
// one, halved again, as Windows rounds it) and the character height. The window core asks for both
// through its drawing hooks (win32/Paint.h).

#include "win32/GdiTypes.h"

namespace gdi {

// The font of the face and size (points at the screen's 96 pixels per inch); an empty face is the standard
// dialog font. Each is made once and kept for the program's life: never deleted.
HFONT dialogFont(LPCSTR face, int points);
// The dialog base units of the font: pixels for 4 horizontal and for 8 vertical dialog units.
SIZE dialogBaseUnits(HFONT font);

}  // namespace gdi
