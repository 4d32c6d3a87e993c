#pragma once
// The "Font..." button of the graph controls' pages: the font dialog on the page's font, screen fonts only
// and without effects (no colour, underline or strike-out choice).

#include "framework/GraphTitle.h"
#include "gdi/Fonts.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CWnd.h"

namespace graphfw {

// True after OK, with the chosen font and its size in tenths of a point; nothing changes on Cancel.
bool chooseScreenFont(CWnd* page, LOGFONT& font, int& sizeTenths);

// The same for a page that keeps the size in tenths of a point: after OK the page is modified.
bool choosePageFont(CPropertyPage* page, LOGFONT& font, int& sizeTenths);

// A page's font taken by its control: the font always, the size (points; tenths in the page) only when a font
// was chosen in the page; the text that draws with them takes both, so a size written meanwhile reaches it too.
void takePageFont(const LOGFONT& pageFont, int pageSizeTenths, bool chosen, LOGFONT& font, LONG& size,
                  CGraphTitle& text);

}  // namespace graphfw
