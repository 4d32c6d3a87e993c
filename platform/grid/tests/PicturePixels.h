#pragma once
// Reading the grid tests' pictures: a pixel as a colour, how many pixels of a rectangle have a colour, and
// keeping a picture under the build folder for a person to look at.

#include <cstdlib>
#include <string>

#include <QImage>

#include "gdi/Pictures.h"
#include "win32/Geometry.h"

namespace grid_test {

inline COLORREF pixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(static_cast<BYTE>(qRed(p)), static_cast<BYTE>(qGreen(p)), static_cast<BYTE>(qBlue(p)));
}

inline int pixelsOf(const QImage& image, const CRect& rect, COLORREF colour) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) count += pixel(image, x, y) == colour ? 1 : 0;
    }
    return count;
}

inline void keep(const QImage& image, const std::string& name) {
    if (const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR")) gdi::savePng(image, std::string(folder) + "/" + name + ".png");
}

}  // namespace grid_test
