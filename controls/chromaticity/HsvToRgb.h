#pragma once
// Hue, saturation and value to red, green and blue (0 to 255) for the background wheels. Each clamps h, s
// and v in place (the hue into [lower hue, 360]) and writes r, g and b.

namespace zovaroxy {

// Six sectors from 0 degrees (red) over 120 (green) and 240 (blue); lower hue -0.1.
void HsvToRgb6(double& r, double& g, double& b, double& h, double& s, double& v);
// The six-sector wheel turned by 30 degrees; lower hue -1.
void HsvToRgb6Shifted(double& r, double& g, double& b, double& h, double& s, double& v);
// Four sectors: 0 degrees red, 90 yellow, 180 green, 270 blue; lower hue -1.
void HsvToRgb4(double& r, double& g, double& b, double& h, double& s, double& v);

}  // namespace zovaroxy
