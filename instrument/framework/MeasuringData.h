#pragma once
// One measurement as a driver returns it.

#include <vector>

#include "SetupStatus.h"

struct MeasuringData {
    SetupStatus status;          // the settings the measurement was taken under, with its time and warning
    std::vector<double> values;  // in the order of the DataFormat: 401 spectral values or X, Y, Z
};
