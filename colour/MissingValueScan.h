#pragma once
// Spectra mark a wavelength without a reading with the missing value (FLT_MAX). They arrive for every
// measurement and are nearly always complete, so the mark is looked for a register at a time.

#include <cstddef>

namespace tintoric {

// True when any of the count values is the missing value.
bool holdsMissing(const double* values, std::size_t count);

// Copies count values to out and says whether any of them is the missing value: a spectrum the caller
// has just filled is read once for both.
bool copyHoldingMissing(const double* values, std::size_t count, double* out);

}  // namespace tintoric
