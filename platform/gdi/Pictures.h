#pragma once
// Pictures out of the drawing system: bitmaps, device contexts and whole windows as Qt images, PNG and
// bitmap files; and device contexts that draw a page as a picture.

#include <string>
#include <vector>

#include <QImage>

#include "win32/GdiTypes.h"

namespace gdi {

// A copy of the bitmap's pixels; a null image for a handle that is not a bitmap.
QImage imageOfBitmap(HBITMAP bitmap);
// What a memory device context's bitmap, or a window device context's area, holds now; a null image for a
// device context that cannot be read (a printer).
QImage imageOfDC(HDC dc);
// Invalidates the window and all its children, paints them now (erasing first, frames included) and
// returns the whole window (its frame, where it has one, and its client area with the children in it).
QImage renderWindow(HWND hwnd);

bool savePng(const QImage& image, const std::string& path);
bool saveBitmapPng(HBITMAP bitmap, const std::string& path);
bool saveWindowPng(HWND hwnd, const std::string& path);
// The bitmap as a 24-bit bitmap file; empty for a handle that is not a bitmap.
std::vector<BYTE> bitmapFileBytes(HBITMAP bitmap);
bool saveBitmapFile(HBITMAP bitmap, const std::string& path);

// A memory device context with its own white width x height true-colour bitmap selected, which reports
// `dotsPerInch` and the bitmap as its page (HORZRES, VERTRES, HORZSIZE, VERTSIZE, PHYSICALWIDTH,
// PHYSICALHEIGHT) and the printer technology, so that a page drawn as for printing lands in a picture.
// DeleteDC deletes the bitmap with it. Null when the size is not allowed.
HDC createPageDC(int width, int height, int dotsPerInch);

}  // namespace gdi
