#include "chromaticity/HsvToRgb.h"

#include <algorithm>
#include <cmath>

namespace zovaroxy {
namespace {

struct Rgb {
    double r;
    double g;
    double b;
};

// Clamps the inputs; true when the colour is the grey v (no saturation, or the hue at its lower end).
bool clampInputs(double& h, double& s, double& v, double lowerHue) {
    h = std::clamp(h, lowerHue, 360.0);
    s = std::clamp(s, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    return s == 0.0 || h == lowerHue;
}

// The sector of hue / width and the three shades of the fraction f into it. A hue just below 0 belongs
// to the last sector and 360 to the first, so that every clamped hue gives a colour.
struct Sector {
    int index;
    double p;  // (1 - s) v
    double q;  // (1 - f s) v
    double t;  // (1 - (1 - f) s) v
};

Sector sectorOf(double hue, double width, int sectors, double s, double v) {
    const double k = hue / width;
    const double i = std::floor(k);
    const double f = k - i;
    int index = static_cast<int>(i) % sectors;
    if (index < 0) index += sectors;
    return {index, (1.0 - s) * v, (1.0 - f * s) * v, (1.0 - (1.0 - f) * s) * v};
}

void write(const Rgb& c, double& r, double& g, double& b) {
    r = std::clamp(c.r * 255.0, 0.0, 255.0);
    g = std::clamp(c.g * 255.0, 0.0, 255.0);
    b = std::clamp(c.b * 255.0, 0.0, 255.0);
}

Rgb sixSectors(double h, double s, double v) {
    const auto [i, p, q, t] = sectorOf(h, 60.0, 6, s, v);
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

}  // namespace

void HsvToRgb6(double& r, double& g, double& b, double& h, double& s, double& v) {
    if (clampInputs(h, s, v, -0.1)) return write({v, v, v}, r, g, b);
    write(sixSectors(h, s, v), r, g, b);
}

void HsvToRgb6Shifted(double& r, double& g, double& b, double& h, double& s, double& v) {
    if (clampInputs(h, s, v, -1.0)) return write({v, v, v}, r, g, b);
    double turned = h - 30.0;
    if (turned < 0.0) turned += 360.0;
    if (turned == 360.0) turned = 0.0;
    write(sixSectors(turned, s, v), r, g, b);
}

void HsvToRgb4(double& r, double& g, double& b, double& h, double& s, double& v) {
    if (clampInputs(h, s, v, -1.0)) return write({v, v, v}, r, g, b);
    const double hue = h == 360.0 ? 0.0 : h;
    const auto [i, p, q, t] = sectorOf(hue, 90.0, 4, s, v);
    switch (i) {
    case 0: return write({v, t, p}, r, g, b);
    case 1: return write({q, v, p}, r, g, b);
    case 2: return write({p, q, t}, r, g, b);
    default: return write({t, p, q}, r, g, b);
    }
}

}  // namespace zovaroxy
