#pragma once
// The measurement header and the spectrum blocks of the Varo-40's data replies, and the division of a
// spectrum by the white reference.

#include <optional>
#include <vector>

#include "mfc/CString.h"
#include "WhiteDivision.h"

namespace varo40 {

// The header of a measurement ("OKnn,speed,sync,integration,nd,lens,filter,angle,channel"): the fields the
// driver takes from it.
struct MeasurementHeader {
    int angle = 0;
    double integrationMicroseconds = 0.0;
};

// The header of a reply; none when it has fewer than nine fields or the angle or the integration time is
// no number.
std::optional<MeasurementHeader> measurementHeaderOf(const CString& reply);

// The `count` values of a spectrum block reply, from field 2 on (eight hex digits of a single each); none
// when a value is missing, empty or no number.
std::optional<std::vector<double>> spectrumBlockValues(const CString& reply, int count);

using driver_reply::divideByWhiteFactors;

}  // namespace varo40
