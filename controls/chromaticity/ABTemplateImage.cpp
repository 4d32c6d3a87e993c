#include "chromaticity/ABTemplateImage.h"

#include "gdi/CRgn.h"

namespace zovaroxy {

void CABTemplateImage::CreateImage() {
    buildImage([this](CDC& dc, const DibPixels& pixels, const RECT& r) {
        const RECT box{0, 0, r.right - r.left + 1, r.bottom - r.top + 1};
        CRgn circle;
        circle.CreateEllipticRgn(box.left, box.top, box.right, box.bottom);
        // Every pixel gets the wheel; the outside is painted over next, as if the wheel had been clipped.
        PaintABWheel(pixels, r);
        paintOutside(dc, circle, box, false);
    });
}

void CABTemplateImage::Draw(CDC* pDC) {
    CTemplateImage::Draw(pDC);
    UpdateScale();
    const POINT p1 = ValueToPoint(-100.0f, 100.0f);
    const POINT p2 = ValueToPoint(100.0f, -100.0f);
    CRgn circle;
    circle.CreateEllipticRgn(p1.x + 1, p1.y + 1, p2.x - 1, p2.y - 1);
    paintOutside(*pDC, circle, RECT{left, top, right + 1, bottom + 1}, true);
}

}  // namespace zovaroxy
