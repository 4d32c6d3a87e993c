#pragma once
// The four spectra the simulated instrument measures: spectral radiance of a white, a red, a green and a
// blue light, 380 to 780 nm in 1 nm steps. Generated data (tools/demo_spectra).

#include <cstddef>

namespace demo_spectra {

constexpr std::size_t kPoints = 401;
constexpr std::size_t kCount = 4;

extern const double kSpectra[kCount][kPoints];

}  // namespace demo_spectra
