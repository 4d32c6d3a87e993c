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

// The sector of hue / width and the fraction into it. A hue just below 0 belongs to the last sector and
// 360 to the first, so that every clamped hue gives a colour.
int sectorOf(double hue, double width, int sectors, double& f) {
    const double k = hue / width;
    const double i = std::floor(k);
    f = k - i;
    const int sector = static_cast<int>(i) % sectors;
    return sector < 0 ? sector + sectors : sector;
}

void write(const Rgb& c, double& r, double& g, double& b) {
    r = std::clamp(c.r * 255.0, 0.0, 255.0);
    g = std::clamp(c.g * 255.0, 0.0, 255.0);
    b = std::clamp(c.b * 255.0, 0.0, 255.0);
}

Rgb sixSectors(double h, double s, double v) {
    double f = 0.0;
    const int i = sectorOf(h, 60.0, 6, f);
    const double p = (1.0 - s) * v;
    const double q = (1.0 - f * s) * v;
    const double t = (1.0 - (1.0 - f) * s) * v;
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
    double f = 0.0;
    const int i = sectorOf(hue, 90.0, 4, f);
    const double p = (1.0 - s) * v;
    const double q = (1.0 - f * s) * v;
    const double t = (1.0 - (1.0 - f) * s) * v;
    switch (i) {
    case 0: return write({v, t, p}, r, g, b);
    case 1: return write({q, v, p}, r, g, b);
    case 2: return write({p, q, t}, r, g, b);
    default: return write({t, p, q}, r, g, b);
    }
}

}  // namespace zovaroxy
