#pragma once
// Statistics of one float series; FLT_MAX entries are missing values and every result that cannot be
// computed stays FLT_MAX.

#include <vector>

namespace graphfw {

// True for the bit patterns of FLT_MAX and FLT_MIN, the two marks of a value that is not there.
bool isNoValueMarker(float v);

class DataAnalyzer {
public:
    // Which entries are missing and what a single value yields. NoValueMarkers also skips the FLT_MIN bit
    // pattern, tests every value (a lone first value too) and gives a single kept value only max and min.
    // SkipsNothing keeps every value, FLT_MAX included, so count is always the given count. FiniteValues
    // keeps every finite value, FLT_MAX included, and leaves out infinities and NaN as NoValueMarkers
    // leaves out its marks.
    enum class Rule { Standard, NoValueMarkers, SkipsNothing, FiniteValues };

    DataAnalyzer(const float* values, const int* count, bool sampleVariance, Rule rule = Rule::Standard);
    virtual ~DataAnalyzer() = default;

    float GetMax() const { return max; }
    float GetMin() const { return min; }
    float GetMean() const { return mean; }
    float GetVariance() const { return variance; }
    float GetStdDeviation() const { return stdDeviation; }
    int GetCount() const { return count; }

private:
    // Over the values `keep` accepts, each of them tested.
    void analyzeKept(const float* input, int c, bool sampleVariance, bool (*keep)(float));
    // Over the kept values, at least one.
    void takeExtremes();
    void takeMoments(bool sampleVariance);

    int count = 0;
    std::vector<float> values;  // held only while computing
    float max;
    float min;
    float mean;
    float variance;
    float stdDeviation;
};

}  // namespace graphfw
