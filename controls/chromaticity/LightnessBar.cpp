/*
 * Fills one-pixel rows whose grey falls linearly from 255 at the top: four rows give 255, 191,
 * 128, 64.
 */
#include "chromaticity/LightnessBar.h"

namespace zovaroxy {

void CLightnessBar::Draw(CDC* pDC) {
    const int h = bottom - top + 1;
    for (int i = 0; i < h; ++i) {
        const auto g = static_cast<BYTE>(static_cast<int>((1.0 - static_cast<double>(i) / h) * 255.0 + 0.5) & 0xFF);
        pDC->FillSolidRect(left, top + i, right - left + 1, 1, RGB(g, g, g));
    }
}

}  // namespace zovaroxy
