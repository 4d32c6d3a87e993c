#pragma once
// The width a text needs in the data grids' font (the default GUI font), measured apart from the grids, for
// the tests of their column widths.

#include <cstring>

#include "gdi/DeviceContext.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/Text.h"

namespace grid_text {

inline int width(const char* text) {
    LOGFONT logFont{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    const HFONT font = ::CreateFontIndirect(&logFont);
    const HDC dc = ::CreateCompatibleDC(nullptr);
    ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &extent);
    ::DeleteDC(dc);
    ::DeleteObject(font);
    return extent.cx;
}

}  // namespace grid_text
