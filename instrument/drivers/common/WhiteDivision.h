#pragma once
// Dividing a measured spectrum by the factors of a white reference, as every driver with a white
// calibration does.

#include <vector>

namespace driver_reply {

// Percent of the white standard at each point: value / factor × 100. False, with the values left as they
// were, when a factor is missing, zero or not finite, or a result is not finite: a spectrum half divided or
// full of infinities must never pass for a measurement.
bool divideByWhiteFactors(std::vector<double>& values, const std::vector<double>& factors);

}  // namespace driver_reply
