#pragma once
// The lens ("lcf") and ND ("ncf") correction files of the adapter memories: 40 sensor values from a lens
// file, 401 spectral values of an ND file reduced to the 40 sensors.

#include <array>
#include <optional>
#include <string_view>

#include "AdapterSlots.h"
#include "mfc/CString.h"

namespace zeltvaro20 {

constexpr int kNdPoints = 401;
constexpr const char* kLensFileMark = "[Varo20 LENS";

using AdapterValues = std::array<double, kAdapterValues>;

// Line 1 begins "[Varo20 LENS"; lines 2 to 41 hold one number each. Further lines are not read.
std::optional<AdapterValues> parseLensFile(std::string_view text);
// Line 1 holds an integer other than 0; lines 2 to 402 hold one number each, reduced to the sensors.
std::optional<AdapterValues> parseNdFile(std::string_view text);
// Sensor k takes the mean of the spectral values within four points of its centre, inside 0 .. 400.
AdapterValues reduceNdValues(const std::array<double, kNdPoints>& spectral);

// The file at the path as a lens (false) or ND (true) file; `values` changes only when it reads. Every
// value must be a finite number.
bool readCorrectionFile(const CString& path, bool nd, AdapterValues& values);

}  // namespace zeltvaro20
