// Dominant wavelength from the hue-angle table: the direction from the white point to the spectrum
// locus at every nanometre from 380 to 699 nm.

#include "CalculateRoutine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "CalculateRoutineLightSource.h"
#include "tables/ColourTables.h"

namespace {

constexpr int kAngles = tintoric::lightsource::kHueAngles;
constexpr int kLastLocusIndex = tintoric::tables::kPoints1nm - 1;  // 780 nm, the red end of the purple line
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Chromaticity of the spectrum locus at 380 + index nm.
void locusPoint(int observer, int index, double& x, double& y) {
    const auto* cmf = observer == 10 ? tintoric::tables::cmf10Degree : tintoric::tables::cmf2Degree;
    const double sum = cmf[0][index] + cmf[1][index] + cmf[2][index];
    x = cmf[0][index] / sum;
    y = cmf[1][index] / sum;
}

// Direction of (dx, dy) in radians, 0 <= h < 2 pi.
double direction(double dx, double dy) {
    if (dx == 0.0)
        return dy >= 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    double h = std::atan2(dy, dx);
    if (h < 0.0)
        h += kTwoPi;
    return h < kTwoPi ? h : 0.0;
}

// Angular distance that treats 0 and 2 pi as the same direction.
double separation(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, kTwoPi - d);
}

}  // namespace

void CalculateRoutine::buildDomiDegree(int observer, double whiteX, double whiteY) const {
    for (int i = 0; i < kAngles; ++i) {
        double x = 0.0;
        double y = 0.0;
        locusPoint(observer, i, x, y);
        m_domiDegree[i] = direction(x - whiteX, y - whiteY);
    }
    m_domiBuilt = true;
    m_domiObserver = observer;
    m_domiWhite[0] = whiteX;
    m_domiWhite[1] = whiteY;
}

short CalculateRoutine::Cal_domi_lmq(int observer, const double sampleYxy[3], const double whiteYxy[3],
                                     double out[3]) const {
    const double wx = whiteYxy[1];
    const double wy = whiteYxy[2];
    using tintoric::lightsource::hasChromaticity;
    if (!hasChromaticity(sampleYxy) || !hasChromaticity(whiteYxy) || (sampleYxy[1] == wx && sampleYxy[2] == wy)) {
        out[0] = out[1] = FLT_MAX;
        return 0;
    }
    // A table loaded from a file stays in force; otherwise the table follows the observer and white.
    const int tableObserver = observer == 10 ? 10 : 2;
    if (!m_domiLoaded &&
        (!m_domiBuilt || m_domiObserver != tableObserver || m_domiWhite[0] != wx || m_domiWhite[1] != wy))
        buildDomiDegree(tableObserver, wx, wy);

    const double dx = sampleYxy[1] - wx;
    const double dy = sampleYxy[2] - wy;
    double h = direction(dx, dy);
    double flag = 1.0;
    if (m_domiDegree[0] < h && h < m_domiDegree[kAngles - 1]) {
        flag = -1.0;
        h -= std::numbers::pi;
    }
    int index = 0;
    for (int i = 1; i < kAngles; ++i)
        if (separation(m_domiDegree[i], h) < separation(m_domiDegree[index], h))
            index = i;
    out[0] = (380 + index) * flag;

    // The boundary point on the ray from the white through the sample: the locus point of the
    // wavelength, or for a complementary sample the purple line from 380 to 780 nm.
    double px = 0.0;
    double py = 0.0;
    if (flag > 0.0) {
        locusPoint(tableObserver, index, px, py);
    } else {
        double vx = 0.0;
        double vy = 0.0;
        double rx = 0.0;
        double ry = 0.0;
        locusPoint(tableObserver, 0, vx, vy);
        locusPoint(tableObserver, kLastLocusIndex, rx, ry);
        const double ex = rx - vx;
        const double ey = ry - vy;
        const double denominator = dx * ey - dy * ex;
        if (std::fabs(denominator) < 1e-37) {
            out[1] = FLT_MAX;
            return 0;
        }
        const double t = ((vx - wx) * ey - (vy - wy) * ex) / denominator;
        px = wx + t * dx;
        py = wy + t * dy;
    }
    const double reach = std::hypot(px - wx, py - wy);
    if (reach < 1e-37) {
        out[1] = FLT_MAX;
        return 0;
    }
    out[1] = 100.0 * std::hypot(dx, dy) / reach;
    return 1;
}

short CalculateRoutine::Set_domi_degree(int observer, int illuminant) {
    double table[kAngles];
    std::copy(m_domiDegree, m_domiDegree + kAngles, table);
    if (!tintoric::lightsource::readHueAngleFile(tintoric::lightsource::hueAngleFilePath(observer, illuminant), table))
        return 0;
    std::copy(table, table + kAngles, m_domiDegree);
    m_domiLoaded = true;
    return 1;
}
