#pragma once
// Puts a 10-nm spectrum measured over any range onto the fixed grid 360, 370 .. 780 nm that the
// weighting tables use, scaling percent to percent x 1000. The instrument's first value stands for
// every shorter wavelength and its value at the end wavelength for every longer one, so a spectrum
// measured from 400 to 700 nm still fills the whole grid.

#include <cstddef>

namespace tintoric {

// values: count values at start, start + 10, ... nm. A value between two grid points goes to the lower
// one; values outside 360 .. 780 nm are skipped; a step other than 10 places nothing. Grid points no
// rule reaches keep what out held.
void placeSpectrum10nm(const double* values, std::size_t count, int step, int start, int end, double out[43]);

}  // namespace tintoric
