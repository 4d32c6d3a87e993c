#pragma once
// The hue wheels behind the colour planes, computed pixel by pixel: saturation grows with the distance from
// the centre (one at the centre column's distance), value 0.75, hue counted counter-clockwise from the right.

#include "win32/GdiTypes.h"

namespace zovaroxy {

// A 24-bit bottom-up pixel block, rows padded to 4 bytes; pixels beyond it are dropped.
struct DibPixels {
    unsigned char* bits;
    int width;
    int height;
    void set(int column, int row, COLORREF color) const;
};

// The pictures' wheels over the rectangle r (right and bottom exclusive).
void PaintXYWheel(const DibPixels& pixels, const RECT& r);
void PaintUVWheel(const DibPixels& pixels, const RECT& r);
void PaintABWheel(const DibPixels& pixels, const RECT& r);

}  // namespace zovaroxy
