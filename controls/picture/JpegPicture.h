#pragma once
// JPEG picture files, decoded by libjpeg into a 24-bit bottom-up DIB section with the first line of the
// file as the top row. The decoder is asked for RGB lines; a file it cannot give them for (CMYK, YCCK)
// fails like a broken one. The decoder prints its message on standard error when it gives up.

#include "win32/GdiTypes.h"

namespace imagora {

// The new bitmap, owned by the caller; null when the file cannot be opened or decoded.
HBITMAP loadJpegPicture(const char* path);

}  // namespace imagora
