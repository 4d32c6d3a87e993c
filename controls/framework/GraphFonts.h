#pragma once
// The graph controls keep their fonts as LOGFONTs and exchange them as font objects, whose default is the
// system's default GUI font. Sizes of font objects are CY units (points x 10000) of the screen.

#include <cstdint>

#include "com/ui/CPropExchange.h"
#include "gdi/Fonts.h"

namespace graphfw {

// -lfHeight x 720000 / LOGPIXELSY of the screen.
std::int64_t fontSizeCy(const LOGFONT& font);
// The default GUI font's LOGFONT.
LOGFONT defaultGuiLogFont();
// The default GUI font's size in whole points: its CY size / 10000.
int defaultGuiFontPoints();

// Exchanges the LOGFONT as a font object under the name. Loading and resetting store the LOGFONT of the
// font object's HFONT; a font missing from the store is the default GUI font.
BOOL PX_LogFont(CPropExchange* pPX, LPCTSTR pszPropName, LOGFONT& font);

}  // namespace graphfw
