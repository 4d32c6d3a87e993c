#pragma once
// One measurement as the application receives it from the instrument control.

#include <vector>

#include "PropertyMap.h"

struct MeasData {
    // The 22 rows of the measurement's settings, always in the same order.
    std::vector<PropertyMap> properties;
    // 401 spectral values from 380 to 780 nm, or the colour values, as the driver gave them.
    std::vector<double> values;
    // Two more vectors the record carries; the instrument control leaves them empty.
    std::vector<double> extraValues1;
    std::vector<double> extraValues2;
};
