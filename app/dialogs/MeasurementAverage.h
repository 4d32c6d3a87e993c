#pragma once
// The element-wise mean of measurements, bank position by bank position. FLT_MAX marks a value that does
// not exist: it takes no part, and an element that no measurement supplied stays FLT_MAX.

#include <vector>

#include "MeasurementRecord.h"

struct BankMean {
    // valueCount elements.
    std::vector<double> values;
    // The measurements that supplied at least one value at this bank position.
    int count = 0;
};

// One BankMean per bank position (bankCount of them). Each element is the sum of the values supplied for
// it times the reciprocal of their number; values beyond valueCount and bank entries beyond bankCount
// are not read.
std::vector<BankMean> averageMeasurements(const std::vector<const MeasurementRecord*>& measurements, int bankCount,
                                          int valueCount);
