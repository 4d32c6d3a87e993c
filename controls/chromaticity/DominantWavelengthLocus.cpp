/*
 * Draws the spectrum locus as a closed line and then walks the same table again for the dots and
 * wavelength numbers. Table rows are xy values, converted when the plane is u'v'. For each number
 * labelSide tries up to four placements against the frame and the boxes already drawn, so the
 * table's order decides which numbers get their place first.
 */
#include "chromaticity/DominantWavelengthLocus.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "chromaticity/ChromaticityTables.h"
#include "framework/DcGuards.h"
#include "framework/LabelFit.h"
#include "gdi/Text.h"

namespace zovaroxy {

CDominantWavelengthLocus::CDominantWavelengthLocus() {
    // Only a starting value: DrawLocus sets the height from the DC's resolution before it creates
    // the font.
    labelFont.lfHeight = -8;
    labelFont.lfWeight = 400;
    labelFont.lfOutPrecision = 8;
    labelFont.lfPitchAndFamily = 16;
    std::strcpy(labelFont.lfFaceName, "Arial");
}

void CDominantWavelengthLocus::DrawLocus(CDC* pDC, bool xyPlane) {
    using graphfw::SelectedObject;
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const graphfw::ClipScope clip(dc, left, top, right, bottom);
    const int w = graphfw::pointsToPixels(pDC, 1);
    std::vector<SpectrumLocusRecord> table;
    BuildSpectrumLocusTable(table, twoDegree);
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, w, color));
    const SelectedObject brush(dc, ::CreateSolidBrush(color));
    labelFont.lfHeight = -graphfw::pointsToPixels(pDC, 8);
    const SelectedObject font(dc, ::CreateFontIndirect(&labelFont));
    const auto point = [&](const SpectrumLocusRecord& row) {
        float x = row.x;
        float y = row.y;
        if (!xyPlane) XYToUV(x, y);
        return ValueToPoint(x, y);
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const POINT p = point(table[i]);
        if (i == 0) ::MoveToEx(dc, p.x, p.y, nullptr);
        else ::LineTo(dc, p.x, p.y);
    }
    if (!table.empty()) {
        // LineTo continues from the last row's point, so this joins the two ends of the locus.
        const POINT first = point(table.front());
        ::LineTo(dc, first.x, first.y);
    }
    std::vector<RECT> drawn;
    for (const SpectrumLocusRecord& row : table) {
        // An alignment of -1 marks a row that shapes the line but gets neither dot nor number.
        if (row.labelAlign == -1) continue;
        const POINT p = point(row);
        ::Ellipse(dc, p.x - 2 * w, p.y - 2 * w, p.x + 2 * w, p.y + 2 * w);
        const std::string label = std::to_string(row.wavelength);
        const graphfw::TextColorScope textColor(dc, color);
        const graphfw::BkModeScope bkMode(dc, TRANSPARENT);
        const std::optional<UINT> side = labelSide(dc, p, label, static_cast<UINT>(row.labelAlign), drawn);
        // The dot is already drawn, so a wavelength whose number fits nowhere keeps its dot.
        if (!side) continue;
        const graphfw::TextAlignScope align(dc, *side);
        // Measured under the chosen alignment, which moves the box around the dot, and stored so
        // that later numbers avoid it.
        drawn.push_back(graphfw::TextBox(dc, p.x, p.y, label));
        graphfw::DrawLabel(dc, p.x, p.y, label);
    }
}

std::optional<UINT> CDominantWavelengthLocus::labelSide(HDC dc, POINT dot, const std::string& label, UINT align,
                                                        const std::vector<RECT>& drawn) const {
    // TA_LEFT and TA_TOP are 0, so each direction is masked out before comparing: TA_RIGHT |
    // TA_BOTTOM, 2 | 8, splits into 2 across and 8 down.
    const UINT across = align & (TA_LEFT | TA_RIGHT | TA_CENTER);
    const UINT down = align & (TA_TOP | TA_BOTTOM | TA_BASELINE);
    // A centred number has no mirror image across and stays centred; below, both bottom and
    // baseline flip to top.
    const UINT otherAcross = across == TA_RIGHT ? TA_LEFT : across == TA_LEFT ? TA_RIGHT : across;
    const UINT otherDown = down == TA_TOP ? TA_BOTTOM : TA_TOP;
    // Boxes' right and bottom are exclusive.
    const auto overlaps = [](const RECT& a, const RECT& b) {
        // Boxes that only touch do not overlap: a right edge of 10 against a left edge of 10
        // passes.
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const UINT tried : {align, otherAcross | down, across | otherDown, otherAcross | otherDown}) {
        const graphfw::TextAlignScope scope(dc, tried);
        const RECT box = graphfw::TextBox(dc, dot.x, dot.y, label);
        // Inside the frame with a pixel to spare.
        if (box.left < left + 2 || box.top < top + 2 || box.right > right - 1 || box.bottom > bottom - 1) continue;
        if (std::none_of(drawn.begin(), drawn.end(), [&](const RECT& other) { return overlaps(box, other); })) return tried;
    }
    return std::nullopt;
}

}  // namespace zovaroxy
