#pragma once
// Bitmaps from resources and files. A library's bitmap resources are its res/*.bmp files compiled in by
// lumetra_add_bitmaps (cmake/LumetraBitmaps.cmake) and found by module handle, as its strings are; a file
// named "<id>.bmp" (or "<id>-anything.bmp") is bitmap resource <id>.
//
// Bitmap files are read with every size, count and offset checked against the data before use: 1, 4, 8,
// 16, 24 and 32 bits per pixel, BI_RGB (and BI_BITFIELDS for 16 and 32 bits), bottom-up or top-down, at
// most 32768 pixels a side. A file that breaks any of that loads as nothing.

#include "win32/GdiTypes.h"
#include "win32/ResourceIds.h"

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT IMAGE_CURSOR = 2;

constexpr UINT LR_DEFAULTCOLOR = 0x00000000;
constexpr UINT LR_MONOCHROME = 0x00000001;
constexpr UINT LR_COPYRETURNORG = 0x00000004;
constexpr UINT LR_COPYDELETEORG = 0x00000008;
constexpr UINT LR_LOADFROMFILE = 0x00000010;
constexpr UINT LR_LOADTRANSPARENT = 0x00000020;
constexpr UINT LR_DEFAULTSIZE = 0x00000040;
constexpr UINT LR_VGACOLOR = 0x00000080;
constexpr UINT LR_LOADMAP3DCOLORS = 0x00001000;
constexpr UINT LR_CREATEDIBSECTION = 0x00002000;
constexpr UINT LR_COPYFROMRESOURCE = 0x00004000;
constexpr UINT LR_SHARED = 0x00008000;

// CreateMappedBitmap flags.
constexpr UINT CMB_MASKED = 0x02;

struct COLORMAP {
    COLORREF from = 0;
    COLORREF to = 0;
};
using LPCOLORMAP = COLORMAP*;

#define RT_BITMAP MAKEINTRESOURCE(2)

// IMAGE_BITMAP only. `name` is a resource id (MAKEINTRESOURCE) of `instance` (null: the program), or with
// LR_LOADFROMFILE a file path (Windows form accepted). Width and height 0 keep the natural size, other
// values stretch. LR_CREATEDIBSECTION gives a DIB section (24 bits for images of 24 bits or fewer, else
// 32), otherwise a true-colour bitmap (LR_MONOCHROME: monochrome). LR_LOADMAP3DCOLORS replaces the greys
// 128, 192 and 223 by the 3-D system colours; LR_LOADTRANSPARENT replaces the colour of the first pixel by
// the window colour.
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags);
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// A copy in which black, dark grey, light grey and white become the button text, shadow, face and
// highlight colours, then each colour map entry's `from` becomes its `to`.
HBITMAP CreateMappedBitmap(HINSTANCE instance, INT_PTR id, UINT flags, LPCOLORMAP colorMap, int mapSize);
// A copy stretched to width x height (0 keeps that side); LR_COPYDELETEORG deletes the original,
// LR_CREATEDIBSECTION makes the copy a DIB section, LR_MONOCHROME a monochrome bitmap.
HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags);

// The module that holds bitmap resource `name`: the current resource module when it does, else the
// program's. Other resource types: the current resource module.
HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
