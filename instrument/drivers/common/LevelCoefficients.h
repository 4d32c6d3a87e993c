#pragma once
// The level factors of a user calibration: reference value / measured value per wavelength, 380..780 nm.
// The two instrument families have different limits, and both keep them as their instruments expect.

#include <vector>

namespace level_calibration {

// The Varo-40 rule: a zero measurement or a ratio outside 0.001..1000 fails; the factor is clamped to the
// limits and every index is still computed. False when any index failed (or either curve is short).
bool calcLevelCoefficientsVaro40(const std::vector<double>& reference, const std::vector<double>& measured,
                                 std::vector<double>& factors);

// The Varo-30 rule: a zero measurement gives factor 0; a ratio below 0 or above 1e7 fails at once and
// the remaining indexes are left uncomputed. False on failure (or when either curve is short).
bool calcLevelCoefficientsVaro30(const std::vector<double>& reference, const std::vector<double>& measured,
                                 std::vector<double>& factors);

}  // namespace level_calibration
