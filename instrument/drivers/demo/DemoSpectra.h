#pragma once
// The four spectra the simulated instrument measures: spectral radiance of a white, a red, a green and a
// blue light, 380 to 780 nm in 1 nm steps. Generated data (tools/demo_spectra).

#include <cstddef>

#include "FrameworkIds.h"

namespace demo_spectra {

constexpr auto kPoints = static_cast<std::size_t>(framework_ids::kSpectrumPoints);
constexpr std::size_t kCount = 4;

extern const double kSpectra[kCount][kPoints];

}  // namespace demo_spectra
