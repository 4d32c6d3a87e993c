#pragma once
// Icons: a picture with a mask of transparent pixels, made from a colour and a mask bitmap (white mask
// pixels are transparent) or loaded from a module. A module keeps its icons as bitmap resources of the
// icon's id: a square bitmap is an opaque icon; one twice as high as wide holds the colours above the mask,
// as an icon file's image does. The picture and mask are copied: the bitmaps stay the caller's.

#include <memory>
#include <vector>

#include "win32/Cursors.h"
#include "win32/GdiTypes.h"

// The system's icons (LoadIcon with a null instance), 32 x 32 pixels: the message boxes' stop, question,
// exclamation and information signs.
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_ERROR IDI_HAND
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_INFORMATION IDI_ASTERISK

// Null when the colour bitmap is missing or the mask is smaller than it.
HICON CreateIconIndirect(PICONINFO info);
// A system icon stays; destroying it does nothing.
BOOL DestroyIcon(HICON icon);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// Draws the icon's pixels with their top-left corner at (x, y), leaving its see-through pixels alone.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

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

// The pixels of system icon `id` (IDI_...); null for an id that names none.
std::shared_ptr<const IconPixels> systemIconPixels(UINT id);

}  // namespace gdi::detail
