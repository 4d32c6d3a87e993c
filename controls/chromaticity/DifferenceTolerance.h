#pragma once
// The tolerances of a colour-difference target, as a layout sends them, and where they lie around the
// target: lines on the plane of the second against the third item, and limits of the first item.

#include <utility>
#include <vector>

#include "chromaticity/ColorValue.h"

namespace zovaroxy {

struct DifferenceTolerance {
    enum class Kind {
        box,          // upper and lower limits of the three items' differences: six values, FLT_MAX for none
        deltaE,       // a limit of the distance: one value
        cmc,          // CMC(l:c) on L*a*b*: limit, l, c
        deltaE94,     // CIE94 on L*a*b*: limit, kL, kC, kH
        deltaC,       // chroma difference on L*a*b*: upper, lower
        deltaH,       // hue difference on L*a*b*: upper, lower
        freeEllipse,  // an ellipsoid of dL*, da*, db*: three columns of its turn, its centre, its half axes
    };
    Kind kind = Kind::deltaE;
    std::vector<float> values;
};

// What a tolerance draws around its target: lines on the plane (a closed outline repeats its first point at
// its end), in plane values; and, when it limits the first item, the lowest and highest first-item value
// it lets pass.
struct ToleranceShape {
    using Point = std::pair<double, double>;
    std::vector<std::vector<Point>> lines;
    bool limitsFirst = false;
    double firstLow = 0;
    double firstHigh = 0;
};

// Lines of smooth outlines have this many points (and the first again).
inline constexpr int kOutlinePoints = 72;

// A tolerance with too few values, or values that give no shape, draws nothing.
ToleranceShape toleranceShape(const DifferenceTolerance& tolerance, const CColorValue& target);

// The CMC weights of a target of lightness L, chroma C and hue h (degrees).
struct CmcWeights {
    double SL = 1;
    double SC = 1;
    double SH = 1;
};
CmcWeights cmcWeights(double L, double C, double h);

}  // namespace zovaroxy
