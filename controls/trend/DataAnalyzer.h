#pragma once
// The trend's statistics: both no-value marks (FLT_MAX and FLT_MIN) are skipped, a single kept value gives
// only max and min, and the sum runs in extended precision.

#include "framework/DataAnalyzer.h"

namespace chronola {

class DataAnalyzer : public graphfw::DataAnalyzer {
public:
    DataAnalyzer(const float* values, const int* count, bool sampleVariance)
        : graphfw::DataAnalyzer(values, count, sampleVariance, Rule::NoValueMarkers) {}
};

}  // namespace chronola
