#pragma once
// Statistics of one float series; FLT_MAX entries are missing values and every result that cannot be
// computed stays FLT_MAX.

#include <vector>

namespace graphfw {

class DataAnalyzer {
public:
    DataAnalyzer(const float* values, const int* count, bool sampleVariance);
    virtual ~DataAnalyzer() = default;

    float GetMax() const { return max; }
    float GetMin() const { return min; }
    float GetMean() const { return mean; }
    float GetVariance() const { return variance; }
    float GetStdDeviation() const { return stdDeviation; }
    int GetCount() const { return count; }

private:
    int count = 0;
    std::vector<float> values;  // held only while computing
    float max;
    float min;
    float mean;
    float variance;
    float stdDeviation;
};

}  // namespace graphfw
