#pragma once
// X, Y, Z from the three weighted sums of a spectrum, finished as the library's integrations finish
// them. The engine shares them: it sums a whole 1-nm spectrum while it copies it into a record.

namespace tintoric {

// A 1-nm reflectance or transmittance is in percent; its X, Y, Z are fractions of the white's.
inline constexpr double kPercentScale = 0.01;

// A reflecting or transmitting sample: the sums times scale, where a sum pushed below zero by negative
// weights means no light, not negative light.
void reflectedTristimulus(const double sums[3], double scale, double XYZ[3]);

// Absolute X, Y, Z of a radiance from its sums against colour-matching functions; the missing value
// for every component when a reading was not finite, and for a component that overflowed or came out
// negative.
void radiantTristimulus(const double sums[3], double XYZ[3]);

}  // namespace tintoric
