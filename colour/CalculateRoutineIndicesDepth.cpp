// Standard depth of a dyeing from its D65/10-degree lightness, chroma and hue.

#include "CalculateRoutine.h"

#include <cmath>

#include "CalculateRoutineIndicesSupport.h"

namespace {

// One hue segment: the segment runs from the previous segment's upper bound (exclusive) to upper.
struct DepthSegment {
    double upper;  // largest hue of the segment, degrees
    double h0;     // hue the polynomial is centred on
    double a0, a1, a2, a3;
};

constexpr DepthSegment kSegments[] = {
    {52.0, 0.0, 0.327, 0.00173, -2.13e-5, 8.68e-7},     {79.0, 52.0, 0.481, 0.00657, 0.000114, -3.5e-6},
    {135.0, 79.0, 0.673, 0.00508, -0.000169, 1.07e-6},  {203.0, 135.0, 0.614, -0.00383, 1.02e-5, 6.4e-8},
    {267.0, 203.0, 0.421, -0.00156, 2.32e-5, -4.82e-7}, {302.0, 267.0, 0.29, -0.00451, -6.93e-5, 2.43e-6},
    {340.0, 302.0, 0.151, -0.00044, 0.000185, -2.3e-6}, {360.0, 340.0, 0.276, 0.00369, -7.66e-5, 9.22e-7},
};

}  // namespace

short CalculateRoutine::Cal_StdDepth(const double LCh[3], double* out) const {
    const double chroma = LCh[1];
    const double hue = LCh[2];
    for (const auto& segment : kSegments) {
        if (hue > segment.upper)
            continue;
        const double hh = hue - segment.h0;
        const double s = segment.a0 + hh * (segment.a1 + hh * (segment.a2 + hh * segment.a3));
        const double sc = s * chroma;
        return tintoric::indices::storeIndex(sc + 6.0 * std::exp(-sc / 6.0) + 20.4, out);
    }
    return 0;  // a hue beyond 360 degrees lies outside every segment
}
