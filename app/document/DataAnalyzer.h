#pragma once
// Statistics of one series of float values, computed when the object is made. A result that does not
// exist (fewer values than it needs) stays FLT_MAX.

#include <memory>

class DataAnalyzer {
public:
    // sampleVariance divides the squared deviations by count - 1 instead of count.
    DataAnalyzer(const float* values, const int& count, bool sampleVariance);
    virtual ~DataAnalyzer();
    DataAnalyzer(const DataAnalyzer&) = delete;
    DataAnalyzer& operator=(const DataAnalyzer&) = delete;

    double GetStdDeviation() const { return m_stdDeviation; }
    int GetCount() const { return m_count; }
    float GetMax() const { return m_max; }
    float GetMin() const { return m_min; }
    float GetMean() const { return m_mean; }
    float GetVariance() const { return m_variance; }

private:
    void ComputeVariance(bool sampleVariance);

    int m_count = 0;
    std::unique_ptr<float[]> m_values;  // a copy of the series, held only while the constructor computes
    float m_max;
    float m_min;
    float m_mean;
    float m_variance;
    float m_stdDeviation;
};
