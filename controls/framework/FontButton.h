#pragma once
// The "Font..." button of the graph controls' pages: the font dialog on the page's font, screen fonts only
// and without effects (no colour, underline or strike-out choice).

#include "gdi/Fonts.h"
#include "mfc/CWnd.h"

namespace graphfw {

// True after OK, with the chosen font and its size in tenths of a point; nothing changes on Cancel.
bool chooseScreenFont(CWnd* page, LOGFONT& font, int& sizeTenths);

}  // namespace graphfw
