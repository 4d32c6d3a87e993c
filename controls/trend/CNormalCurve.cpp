#include "trend/CNormalCurve.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "framework/DcGuards.h"
#include "trend/ElementClip.h"

namespace chronola {

namespace {

constexpr int kPoints = 1000;
// The square root of 2 pi, taken in single precision.
constexpr float kSqrtTwoPi = 2.5066283f;

}  // namespace

void CNormalCurve::Draw(CDC* pDC) {
    // The density divides by the deviation: equal values (0) or no deviation at all have no curve.
    if (!std::isfinite(stdDeviation) || stdDeviation == 0.0f || stdDeviation == FLT_MAX) return;
    UpdateScale();
    const float step = (xMax - xMin) * 0.001f;
    std::vector<POINT> points(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const float x = xMin + static_cast<float>(i) * step;
        const float d = x - mean;
        const float y = std::exp(-(d * d) / (2.0f * stdDeviation * stdDeviation)) / (kSqrtTwoPi * stdDeviation);
        points[static_cast<std::size_t>(i)] = ValueToPoint(x, y);
    }
    const HDC dc = pDC->m_hDC;
    const ElementClip clip(dc, *this);
    const graphfw::SelectedObject pen(dc, ::CreatePen(PS_SOLID, graphfw::pointsToPixels(pDC, 1), color));
    ::Polyline(dc, points.data(), kPoints);
}

}  // namespace chronola
