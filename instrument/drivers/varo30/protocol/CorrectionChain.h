#pragma once
// The corrections of a measured spectrum (401 values from 380 nm): division by a white calibration, and the
// user's wavelength, ND and level corrections.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zeltvaro30 {

// Each value divided by the white factor of its point, in percent. False, with the values unchanged, when a
// factor is missing, zero or not finite, or a result is not finite.
bool divideByWhite(std::vector<double>& values, const std::vector<double>& factors);

// Point k (0 to 399) becomes v[i] + (v[i + 1] - v[i]) × f for entry k (i, f) of the table, v being the
// values as measured; point 400 keeps its value. The table's 16-bit indexes are taken as signed, and every
// position is kept within the spectrum: below the first point it reads the first, past the last the last.
void correctWavelength(std::vector<double>& values, const std::vector<std::pair<std::uint16_t, float>>& table);

// Each value multiplied by the factor of its point.
void multiplyByFactors(std::vector<double>& values, const std::function<float(int)>& factorOf);

}  // namespace zeltvaro30
