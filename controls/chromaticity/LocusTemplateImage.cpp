/*
 * Masks a hue wheel with the spectrum locus, once when the picture is built and again at each
 * drawing. Both times the observer's outline table becomes a polygon region, in picture pixels or
 * in plot points, and what lies outside it is painted over.
 */
#include "chromaticity/LocusTemplateImage.h"

#include <vector>

#include "chromaticity/ChromaticityTables.h"
#include "gdi/CRgn.h"

namespace zovaroxy {
namespace {

template <class ToPoint>
void makeLocusRegion(CRgn& region, std::span<const ChromaticityRecord> table, ToPoint toPoint) {
    std::vector<POINT> points;
    points.reserve(table.size());
    for (const ChromaticityRecord& row : table) points.push_back(toPoint(row.x, row.y));
    region.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE);
}

}  // namespace

CXYTemplateImage::CXYTemplateImage() : CLocusTemplateImage(SpectrumLocusXY, PaintXYWheel) {}

CUVTemplateImage::CUVTemplateImage() : CLocusTemplateImage(SpectrumLocusUV, PaintUVWheel) {}

void CLocusTemplateImage::CreateImage() {
    buildImage([this](CDC& dc, const DibPixels& pixels, const RECT& r) {
        CRgn locus;
        makeLocusRegion(locus, m_outline(twoDegree), [&](float x, float y) { return ImageValueToPoint(x, y, r); });
        // Every pixel gets the wheel; the outside is painted over next, as if the wheel had been clipped.
        m_wheel(pixels, r);
        // For a picture 900 pixels wide the box ends at 901, so the right border falls on column
        // 900, just beyond the bitmap.
        paintOutside(dc, locus, RECT{0, 0, r.right - r.left + 1, r.bottom - r.top + 1}, true);
    });
}

void CLocusTemplateImage::Draw(CDC* pDC) {
    // The picture must come first, since the mask below is painted over it.
    CTemplateImage::Draw(pDC);
    UpdateScale();
    CRgn locus;
    makeLocusRegion(locus, m_outline(twoDegree), [this](float x, float y) { return ValueToPoint(x, y); });
    paintOutside(*pDC, locus, RECT{left, top, right + 1, bottom + 1}, true);
}

}  // namespace zovaroxy
