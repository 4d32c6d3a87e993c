/*
 * Draws a target and a list of samples as marks, one shape for each display colour, in passes
 * whose order decides what ends on top. One painter is built per call; it fixes the mark size and
 * the DC's clip region and is then fed record by record. The caller's place function turns colour
 * values into device points, so the same passes serve a plane and a single axis.
 */
#include "chromaticity/DisplayDataPasses.h"

#include "chromaticity/XYDataMark.h"
#include "framework/DcGuards.h"

namespace zovaroxy {
namespace {

class DataPainter {
public:
    DataPainter(CDC* pDC, bool triangles, const std::function<POINT(const CColorValue&)>& place)
        : m_dc(pDC), m_triangles(triangles), m_place(place), m_size(graphfw::pointsToPixels(pDC, 3)) {
        // The polygon marks give this region back to the DC after filling through their own clip.
        m_clip.CreateRectRgn(0, 0, 0, 0);
        // GetClipRgn returns 1 only when the DC has a clip region; otherwise the region is
        // deleted, and its null handle later makes drawMark pass no clip.
        if (::GetClipRgn(pDC->m_hDC, m_clip) != 1) m_clip.DeleteObject();
    }

    void draw(const CDisplayColorData& data, COLORREF color, bool triangle) {
        // A record may hold only some of its colours, and drawTriangle dereferences these three
        // without a check of its own.
        if (triangle && m_triangles && data.red && data.green && data.blue) drawTriangle(data, color);
        drawMark(m_circle, data.white, color);
        drawMark(m_cross, data.black, color);
        drawMark(m_triangle, data.red, color);
        drawMark(m_square, data.green, color);
        drawMark(m_diamond, data.blue, color);
    }

private:
    void drawMark(CDataMark& mark, const CColorValue* value, COLORREF color) {
        if (!value) return;
        const POINT p = m_place(*value);
        mark.Draw(m_dc, color, m_size, p.x, p.y, m_clip.m_hObject ? &m_clip : nullptr);
    }

    void drawTriangle(const CDisplayColorData& data, COLORREF color) {
        const HDC dc = m_dc->m_hDC;
        const graphfw::SelectedObject pen(dc, ::CreatePen(PS_SOLID, 0, color));
        const POINT red = m_place(*data.red);
        const POINT green = m_place(*data.green);
        const POINT blue = m_place(*data.blue);
        ::MoveToEx(dc, red.x, red.y, nullptr);
        ::LineTo(dc, green.x, green.y);
        ::LineTo(dc, blue.x, blue.y);
        ::LineTo(dc, red.x, red.y);
    }

    CDC* m_dc;
    bool m_triangles;
    // A reference, not a copy: the painter must not outlive the function object it was built with.
    const std::function<POINT(const CColorValue&)>& m_place;
    int m_size;
    CRgn m_clip;
    CCircleMark m_circle;
    CCrossMark m_cross;
    CTriangleMark m_triangle;
    CSquareMark m_square;
    CDiamondMark m_diamond;
};

template <class Visit>
void forEachSample(CObList* samples, Visit visit) {
    if (!samples) return;
    for (POSITION at = samples->GetHeadPosition(); at;) {
        // GetNext returns the current element and advances the position, which turns null after
        // the last one. Elements that are null or of another class are skipped.
        if (auto* data = dynamic_cast<CDisplayColorData*>(samples->GetNext(at))) visit(*data);
    }
}

}  // namespace

void drawDisplayData(CDC* pDC, CDisplayColorData* target, CObList* samples, const DataPlotColors& colors, BOOL allData,
                     bool triangles, const std::function<POINT(const CColorValue&)>& place) {
    DataPainter painter(pDC, triangles, place);
    if (allData) {
        forEachSample(samples, [&](const CDisplayColorData& data) {
            if (!data.active) painter.draw(data, colors.inactive, false);
        });
    }
    const auto colourOf = [](const CDisplayColorData& data, COLORREF plotColour) {
        return data.ownColor != 0xFFFFFFFF ? data.ownColor : plotColour;
    };
    // An inactive target is still drawn, but in the plot's target colour and without its triangle.
    if (target) painter.draw(*target, target->active ? colourOf(*target, colors.target) : colors.target, target->active != 0);
    forEachSample(samples, [&](const CDisplayColorData& data) {
        if (data.active) painter.draw(data, colourOf(data, colors.sample), true);
    });
}

}  // namespace zovaroxy
