/*
 * Fills a rectangle of a 24-bit pixel block with a hue wheel. The three entry points choose the
 * extent, the centre, the angle factor and the HSV conversion, and pass them to one shared loop.
 * That loop turns each pixel's offset from the centre into hue and saturation and stores the
 * converted colour through the bounds-checked setter.
 */
#include "chromaticity/HueWheel.h"

#include <cmath>

#include "chromaticity/HsvToRgb.h"

namespace zovaroxy {
namespace {

using Conversion = void (*)(double&, double&, double&, double&, double&, double&);

struct WheelGeometry {
    int columns;
    int rows;
    int centreColumn;
    int centreRow;
    double degreesPerRadian;
    bool wrapAt360;  // subtract 360 from a hue of 360 as well, not only above it
    Conversion convert;
};

void paintWheel(const DibPixels& pixels, const RECT& r, const WheelGeometry& wheel) {
    // A picture too narrow to have a centre column still gets finite saturations.
    const double c = wheel.centreColumn > 0 ? wheel.centreColumn : 1;
    for (int row = 0; row < wheel.rows; ++row) {
        const int dy = row - wheel.centreRow;
        for (int column = 0; column < wheel.columns; ++column) {
            const int dx = column - wheel.centreColumn;
            // Rows grow downwards, so atan2 grows clockwise, and subtracting it from 360 counts
            // the other way. Straight above the centre it gives -90 degrees, so the hue is 450 and
            // wraps to 90.
            double h = 360.0 - std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * wheel.degreesPerRadian;
            // Straight to the right the hue is exactly 360; the two wheels that keep it use
            // conversions giving 360 the same colour as 0.
            if (wheel.wrapAt360 ? h >= 360.0 : h > 360.0) h -= 360.0;
            // With c = 100, an offset of 60 by 80 gives 1; farther out the value exceeds 1 and the
            // conversion clamps it.
            double s = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) / c;
            double v = 0.75;
            double red = 0.0;
            double green = 0.0;
            double blue = 0.0;
            wheel.convert(red, green, blue, h, s, v);
            const auto byte = [](double value) { return static_cast<BYTE>(static_cast<int>(value + 0.5) & 0xFF); };
            pixels.set(r.left + column, r.top + row, RGB(byte(red), byte(green), byte(blue)));
        }
    }
}

int roundedShare(int extent, double share) { return static_cast<int>(extent * share + 0.5); }

}  // namespace

void DibPixels::set(int column, int row, COLORREF color) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return;
    // Rounds the row up to a multiple of 4 bytes: 5 pixels take 15 bytes and a stride of 16.
    const int stride = (width * 3 + 3) & ~3;
    // The bottom row comes first in memory, and each pixel is stored as blue, green, red.
    unsigned char* p = bits + static_cast<std::ptrdiff_t>(height - 1 - row) * stride + column * 3;
    p[0] = GetBValue(color);
    p[1] = GetGValue(color);
    p[2] = GetRValue(color);
}

void PaintXYWheel(const DibPixels& pixels, const RECT& r) {
    const int w = r.right - r.left + 1;
    const int h = r.bottom - r.top + 1;
    const int cx = roundedShare(w, 0.3333);
    paintWheel(pixels, r, {w, h, cx, roundedShare(h, 0.6667), 57.29577951308232, true, HsvToRgb6});
}

void PaintUVWheel(const DibPixels& pixels, const RECT& r) {
    const int w = r.right - r.left + 1;
    const int h = r.bottom - r.top + 1;
    const int cx = roundedShare(w, 0.2105);
    paintWheel(pixels, r, {w, h, cx, roundedShare(h, 0.5263), 57.27272727272727, false, HsvToRgb6Shifted});
}

void PaintABWheel(const DibPixels& pixels, const RECT& r) {
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    paintWheel(pixels, r, {w, h, w / 2, h / 2, 57.29577951308232, false, HsvToRgb4});
}

}  // namespace zovaroxy
