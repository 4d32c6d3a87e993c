/*
 * Draws the axis line, the ticks and the labels of a horizontal or vertical axis. Both directions
 * take the same path: tick extents in points become pixels, the axis line is drawn, roundAndCount
 * settles the values, and a lambda draws each tick in range and collects its label. The labels are
 * drawn last, because thinning them needs the whole set. Draw has to have selected the tick pen
 * and the text colour beforehand.
 */
#include <algorithm>
#include <cfloat>
#include <string>
#include <utility>
#include <vector>

#include "framework/DcGuards.h"
#include "framework/GraphAxis.h"
#include "framework/LabelFit.h"
#include "framework/RoundToDecimals.h"

namespace graphfw {
namespace {

// LineTo leaves out the end pixel, so callers pass an end coordinate one further.
void line(HDC dc, int x1, int y1, int x2, int y2) {
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
}

SIZE textExtent(HDC dc, const std::string& text) {
    SIZE size{};
    ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// The labels of the ticks, thinned where they would run into each other or read alike, and each left
// out where it would cover a text already drawn or leave the picture.
void drawLabels(HDC dc, const std::vector<TickLabel>& labels, int gap) {
    const int step = ThinningStep(labels, gap, true);
    // Indexes count from base, which has 0 and so passes for any step. With a step of 2 the labels
    // at -2, 0 and 2 stay; a negative index works because its remainder is 0 for multiples too.
    for (const TickLabel& label : labels)
        if (label.index % step == 0) DrawLabel(dc, label.x, label.y, label.text);
}

TickLabel tickLabel(HDC dc, int index, int x, int y, std::string text) {
    TickLabel label;
    label.index = index;
    label.x = x;
    label.y = y;
    // The box has to be measured before the text is moved away on the next line.
    label.box = TextBox(dc, x, y, text);
    label.text = std::move(text);
    return label;
}

}  // namespace

void CGraphAxis::DrawHorizontal(CDC* pDC) {
    const HDC dc = pDC->m_hDC;
    const int c = position == 1 ? bottom : position == 2 ? (top + bottom) / 2 : top;
    int e1 = 0;
    int e2 = 0;
    GetTickExtents(e1, e2);
    const bool flipped = position == 1 || position == 2;
    int below = flipped ? e1 : e2;
    int above = flipped ? e2 : e1;
    e1 = pointsToPixels(pDC, e1);
    e2 = pointsToPixels(pDC, e2);
    below = pointsToPixels(pDC, below);
    above = pointsToPixels(pDC, above);
    {
        // The one-point pen lives in its own block, so that the thin pen selected by Draw is back
        // before the ticks are drawn.
        const SelectedObject axisPen(dc, ::CreatePen(PS_SOLID, pointsToPixels(pDC, 1), axisColor));
        line(dc, left, c, right + 1, c);
    }
    // Rounds min, max, base and majorUnit in place, so it must come before the tick lambda
    // compares against them.
    const Steps steps = roundAndCount();
    LOGFONT font = labelFont;
    font.lfHeight = -pointsToPixels(pDC, 9);
    const SelectedObject selectedFont(dc, ::CreateFontIndirect(&font));
    const TextAlignScope alignment(dc, TA_LEFT | TA_TOP);
    std::vector<TickLabel> labels;
    const auto tick = [&](float v, int index) {
        if (!(min - FLT_MIN <= v && v <= max + FLT_MIN)) return;
        // Rounding may push an end tick past the edge, so ticks from base upwards are held at the
        // right edge and those below base at the left.
        const int x = index >= 0 ? std::min(ValueToPixel(v), right) : std::max(ValueToPixel(v), left);
        line(dc, x, c - e1, x, c + e2 + 1);
        if (!labelsShown) return;
        // Each label picks its own format here, whereas the vertical axis uses one for all.
        std::string label = formatNumber(generalLabels ? GetFixedFormat() : GetValueFormat(v), v);
        const SIZE size = textExtent(dc, label);
        labels.push_back(
            tickLabel(dc, index, x - size.cx / 2, labelSide ? c + below + 2 : c - size.cy - above - 2, std::move(label)));
    };
    // Each value is multiplied out from base rather than added up, so rounding errors do not build
    // up along the axis.
    for (int j = 0; j < steps.n; ++j) tick(RoundToDecimals(base + static_cast<float>(j) * majorUnit, digits() + 1), j);
    for (int k = 1; k <= steps.m; ++k) tick(RoundToDecimals(base - static_cast<float>(k) * majorUnit, digits() + 1), -k);
    // A space's width between neighbours at the least.
    drawLabels(dc, labels, textExtent(dc, " ").cx);
}

void CGraphAxis::DrawVertical(CDC* pDC) {
    const HDC dc = pDC->m_hDC;
    const int c = position == 1 ? left : position == 2 ? (left + right) / 2 : right;
    int e1 = 0;
    int e2 = 0;
    GetTickExtents(e1, e2);
    int gap = position == 1 || position == 2 ? e2 : e1;
    e1 = pointsToPixels(pDC, e1);
    e2 = pointsToPixels(pDC, e2);
    gap = pointsToPixels(pDC, gap);
    {
        const SelectedObject axisPen(dc, ::CreatePen(PS_SOLID, pointsToPixels(pDC, 1), axisColor));
        line(dc, c, top, c, bottom + 1);
    }
    const Steps steps = roundAndCount();
    LOGFONT font = labelFont;
    font.lfHeight = -pointsToPixels(pDC, 9);
    const SelectedObject selectedFont(dc, ::CreateFontIndirect(&font));
    // Taken after roundAndCount, since the common format depends on the rounded values and unit.
    const std::string format = generalLabels ? GetFixedFormat() : GetCommonFormat();
    const TextAlignScope alignment(dc, TA_LEFT | TA_TOP);
    std::vector<TickLabel> labels;
    const auto tick = [&](float v, int index) {
        if (!(min - FLT_MIN <= v && v <= max + FLT_MIN)) return;
        // Pixel rows grow downwards, so the upper ticks are held at top and those below base at
        // bottom.
        const int y = index >= 0 ? std::max(ValueToPixel(v), top) : std::min(ValueToPixel(v), bottom);
        line(dc, c - e1, y, c + e2 + 1, y);
        if (!labelsShown) return;
        std::string label = formatNumber(format, v);
        const SIZE size = textExtent(dc, label);
        // With labelSide the text ends left of the line, otherwise it starts right of it; half its
        // height is taken off y to centre it on the tick.
        labels.push_back(
            tickLabel(dc, index, labelSide ? c - size.cx - gap - 2 : c + gap + 2, y - size.cy / 2, std::move(label)));
    };
    for (int j = 0; j < steps.n; ++j) tick(RoundToDecimals(base + static_cast<float>(j) * majorUnit, digits() + 1), j);
    // Negative indexes keep these ticks apart from those above base, both for the edge clamp and
    // for thinning.
    for (int k = 1; k <= steps.m; ++k) tick(RoundToDecimals(base - static_cast<float>(k) * majorUnit, digits() + 1), -k);
    // Stacked labels ask for no extra gap, unlike neighbours in a row, which need a space between
    // them.
    drawLabels(dc, labels, 0);
}

}  // namespace graphfw
