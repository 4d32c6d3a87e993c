#pragma once
// Pictures on the clipboard. A bitmap put there as CF_BITMAP is also offered as CF_DIB: a packed device-
// independent bitmap (information header and pixels, 24 bits, bottom-up) in a global block, made on first
// request. The clipboard deletes the bitmap it holds when it is emptied.

#include <string>

#include "win32/GlobalMemory.h"
#include "win32/GdiTypes.h"

namespace gdi {

// A packed DIB block of the bitmap; null for a handle that is not a bitmap.
HGLOBAL packedDibOfBitmap(HBITMAP bitmap);
// Writes a packed DIB block as a bitmap file; false when the block is not a DIB the system reads (every
// size in it is checked against the block first) or the file cannot be written.
bool saveDibFile(HGLOBAL dib, const std::string& path);

}  // namespace gdi
