#pragma once
// Inputs through the colour library's readers of outside data: the "UserIlluminant" file, the hue-angle
// (".deg") files and the Munsell conversion of measured values. Only a crash or a sanitizer report is a
// finding; every entry answers 0.

#include <cstddef>
#include <cstdint>

// The bytes as the "UserIlluminant" file, loaded into the shared store and stored again.
int fuzzUserIlluminant(const std::uint8_t* data, std::size_t size);
// The bytes as a hue-angle file.
int fuzzHueAngleFile(const std::uint8_t* data, std::size_t size);
// The bytes as L*, C*ab and hab (three doubles, any bit pattern: NaN, infinities, extremes).
int fuzzMunsell(const std::uint8_t* data, std::size_t size);
