/*
 * Works out an axis's tick values, label formats and label sizes, and prepares the device context
 * before handing over to the horizontal or vertical drawing. Tick values are base plus or minus
 * multiples of majorUnit; counts tells how many there are, and roundAndCount first rounds the
 * range in place. GetLabelRoom repeats the font, formats and rounding of the drawing, so a change
 * to one has to be made in the other.
 */
#include "framework/GraphAxis.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "framework/DcGuards.h"
#include "framework/PixelMath.h"
#include "framework/RoundToDecimals.h"

namespace graphfw {

CGraphAxis::CGraphAxis() {
    // Measuring and drawing on a DC replace this height with 9 points; without a DC,
    // GetLabelHeight returns its magnitude, 10.
    labelFont.lfHeight = -10;
    labelFont.lfWeight = 400;
    labelFont.lfOutPrecision = 8;
    labelFont.lfPitchAndFamily = 16;
    std::strcpy(labelFont.lfFaceName, "Arial");
}

void CGraphAxis::GetTickExtents(int& e1, int& e2) const {
    e1 = 0;
    e2 = 0;
    if (tickStyle <= 0) return;
    if (tickStyle >= 3) {
        e1 = e2 = tickLength;
        return;
    }
    const bool away = position == 1 || position == 2;  // line at the bottom/left edge or in the middle
    // Style 1 reaches up (left) for position 0, down (right) otherwise; style 2 the other way.
    const bool first = (tickStyle == 1) != away;
    if (horizontal) {
        (first ? e1 : e2) = tickLength;
    } else {
        // A vertical axis at its right edge (position 0) reaches right with style 1.
        (first ? e2 : e1) = tickLength;
    }
}

std::string CGraphAxis::GetFixedFormat() const { return generalLabels ? "%g" : fixedFormat(decimals); }

std::string CGraphAxis::GetValueFormat(float v) const {
    const float a = std::fabs(v);
    if (generalLabels) return a >= 100000.0f ? "%.3e" : fixedFormat(decimals);
    // Standard switches below 0.0095, so 0.0097 stays fixed there but turns scientific under
    // AtMostHundredth. Zero is exempted in the next test, since its magnitude would count as small
    // under either rule.
    const bool small = exponentRule == ExponentRule::AtMostHundredth ? a <= 0.01f : a + 0.0005 < 0.01;
    if (a >= 100000.0f || (v != 0.0f && small)) return "%.3e";
    return GetFixedFormat();
}

CGraphAxis::Steps CGraphAxis::counts() const {
    Steps steps;
    // No steps for a unit of 0, which could not be divided by below.
    if (majorUnit == 0.0f) return steps;
    // The added 0.5 rounds to the nearest step: base 400, max 700 and unit 50 give 6 steps and so
    // 7 values. With max 730 an eighth value, 750, is counted too, and the range test on each tick
    // drops it.
    const int n = truncToCount((max - base) / majorUnit + 0.5);
    steps.n = n < 0 ? 0 : n + 1;
    if (min < base) {
        const int m = truncToCount((base - min) / majorUnit + 0.5);
        steps.m = m < 0 ? 0 : m;
    }
    return steps;
}

CGraphAxis::Steps CGraphAxis::roundAndCount() {
    base = RoundToDecimals(base, digits());
    max = RoundToDecimals(max, digits());
    min = RoundToDecimals(min, digits());
    // The unit keeps one digit more than the range: with one decimal, 0.25 stays 0.25, where
    // rounding it like the others would shift every further tick.
    majorUnit = RoundToDecimals(majorUnit, digits() + 1);
    return counts();
}

std::string CGraphAxis::GetCommonFormat() const {
    // One value that needs the exponent puts the whole axis in that format, so its labels do not
    // mix two notations.
    const Steps steps = counts();
    const std::string scientific = "%.3e";
    for (int j = 0; j < steps.n; ++j)
        if (GetValueFormat(RoundToDecimals(base + static_cast<float>(j) * majorUnit, digits() + 1)) == scientific) return scientific;
    for (int k = 0; k < steps.m; ++k)
        if (GetValueFormat(RoundToDecimals(base - static_cast<float>(k) * majorUnit, digits() + 1)) == scientific) return scientific;
    return GetFixedFormat();
}

int CGraphAxis::GetLabelHeight(CDC* pDC) const {
    if (!pDC) return std::abs(static_cast<int>(labelFont.lfHeight));
    return std::abs(pointsToPixels(pDC, 9));
}

int CGraphAxis::GetLabelWidth(CDC* pDC) {
    if (!pDC) return std::abs(static_cast<int>(labelFont.lfWidth));
    LOGFONT font = labelFont;
    font.lfHeight = -pointsToPixels(pDC, 9);
    const SelectedObject selected(pDC->m_hDC, ::CreateFontIndirect(&font));
    std::string text;
    if (generalLabels) {
        const float a = std::fabs(max * 0.1f);
        const float b = std::fabs(min * 0.1f);
        // The side with the larger magnitude is measured without its sign: for -50 to 20, a is 2
        // and b is 5, so 50 is printed in the format of min.
        text = a > b ? formatNumber(GetValueFormat(max), a * 10.0f) : formatNumber(GetValueFormat(min), b * 10.0f);
    } else {
        text = formatNumber(GetCommonFormat(), max);
    }
    // Widens the measured text by three characters as a reserve.
    text += "---";
    SIZE size{};
    ::GetTextExtentPoint32(pDC->m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
    pDC->LPtoDP(&size);
    return std::abs(static_cast<int>(size.cx));
}

int CGraphAxis::GetLabelRoom(CDC* pDC) const {
    if (!labelsShown) return 0;
    int e1 = 0;
    int e2 = 0;
    GetTickExtents(e1, e2);
    const bool flipped = position == 1 || position == 2;
    const int gap = pointsToPixels(pDC, horizontal ? (flipped ? e1 : e2) : (flipped ? e2 : e1));
    if (horizontal) return GetLabelHeight(pDC) + gap + 2;
    LOGFONT font = labelFont;
    font.lfHeight = -pointsToPixels(pDC, 9);
    const SelectedObject selected(pDC->m_hDC, ::CreateFontIndirect(&font));
    // The values as a drawing rounds them, on a copy: drawing rounds its own in place.
    CGraphAxis drawn = *this;
    const Steps steps = drawn.roundAndCount();
    const std::string format = generalLabels ? drawn.GetFixedFormat() : drawn.GetCommonFormat();
    int widest = 0;
    const auto measure = [&](float v) {
        // Written as a negated range test so that NaN, which fails every comparison, is left out
        // as well.
        if (!(drawn.min - FLT_MIN <= v && v <= drawn.max + FLT_MIN)) return;
        const std::string label = formatNumber(format, v);
        SIZE size{};
        ::GetTextExtentPoint32(pDC->m_hDC, label.c_str(), static_cast<int>(label.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    };
    for (int j = 0; j < steps.n; ++j)
        measure(RoundToDecimals(drawn.base + static_cast<float>(j) * drawn.majorUnit, digits() + 1));
    // Starts at 1 because the loop above has already measured base itself.
    for (int k = 1; k <= steps.m; ++k)
        measure(RoundToDecimals(drawn.base - static_cast<float>(k) * drawn.majorUnit, digits() + 1));
    return widest + gap + 2;
}

void CGraphAxis::Draw(CDC* pDC) {
    const HDC dc = pDC->m_hDC;
    // The guards stay in scope until the drawing below returns, and then restore the DC in reverse
    // order.
    const BkModeScope bkMode(dc, TRANSPARENT);
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, 0, axisColor));
    const TextColorScope textColor(dc, labelColor);
    UpdateScale();
    if (horizontal) DrawHorizontal(pDC);
    else DrawVertical(pDC);
}

}  // namespace graphfw
