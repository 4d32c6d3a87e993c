#pragma once
// A white test picture drawn on through a CDC.

#include <algorithm>

#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "gdi/tests/GdiTestSupport.h"

namespace chromaticity_test {

class Picture : public gdi_test::Canvas {
public:
    Picture(int width, int height) : Canvas(width, height) { dc.m_hDC = Canvas::dc(); }
    ~Picture() { dc.m_hDC = nullptr; }
    int pixels(int points) { return MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72); }
    // Pixels of this colour inside [x0, x1) x [y0, y1); any colour but white when color is null.
    int count(const COLORREF* color, int x0, int y0, int x1, int y1) const {
        const QImage image = gdi::imageOfBitmap(bitmap());
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x) {
                const QRgb p = image.pixel(x, y);
                const COLORREF c = RGB(qRed(p), qGreen(p), qBlue(p));
                n += color ? c == *color : c != RGB(255, 255, 255);
            }
        return n;
    }
    int count(COLORREF color, int x0, int y0, int x1, int y1) const { return count(&color, x0, y0, x1, y1); }
    bool inkIn(int x0, int y0, int x1, int y1) const { return count(nullptr, x0, y0, x1, y1) > 0; }

    CDC dc;
};

}  // namespace chromaticity_test
