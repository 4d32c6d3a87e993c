#pragma once
// Icons: a picture with a mask of transparent pixels, made from a colour and a mask bitmap (white mask
// pixels are transparent) or loaded from a module. A module keeps its icons as bitmap resources of the
// icon's id: a square bitmap is an opaque icon; one twice as high as wide holds the colours above the mask,
// as an icon file's image does. The picture and mask are copied: the bitmaps stay the caller's.

#include <memory>
#include <vector>

#include "win32/Cursors.h"
#include "win32/GdiTypes.h"

// Null when the colour bitmap is missing or the mask is smaller than it.
HICON CreateIconIndirect(PICONINFO info);
BOOL DestroyIcon(HICON icon);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);

namespace gdi::detail {

struct IconPixels {
    int width = 0;
    int height = 0;
    // From the top row down.
    std::vector<COLORREF> colours;
    std::vector<bool> transparent;
};

// The icon's pixels; null for anything that is not an icon.
std::shared_ptr<const IconPixels> iconPixels(HICON icon);

}  // namespace gdi::detail
