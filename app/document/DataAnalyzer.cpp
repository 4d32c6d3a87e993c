/*
 * Computes extremes, mean, variance and standard deviation in the constructor, each step building
 * on the one before: ComputeVariance needs the finished mean and the copied values, and the
 * deviation is the root of its result.
 */
#include "DataAnalyzer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

DataAnalyzer::DataAnalyzer(const float* values, const int& count, bool sampleVariance)
    : m_count(count), m_max(FLT_MAX), m_min(FLT_MAX), m_mean(FLT_MAX), m_variance(FLT_MAX), m_stdDeviation(FLT_MAX) {
    if (values == nullptr || m_count <= 0) return;
    // A single value has extremes only; its mean, variance and deviation stay FLT_MAX.
    if (m_count == 1) {
        m_max = m_min = values[0];
        return;
    }
    const auto n = static_cast<std::size_t>(m_count);
    m_values = std::make_unique<float[]>(n);
    std::copy(values, values + n, m_values.get());

    // Strict comparisons: the first of equal extremes wins.
    m_max = m_min = m_values[0];
    long double sum = 0.0L;
    for (std::size_t i = 0; i < n; ++i) {
        if (m_values[i] > m_max) m_max = m_values[i];
        if (m_values[i] < m_min) m_min = m_values[i];
        sum += m_values[i];
    }
    m_mean = static_cast<float>(sum / static_cast<long double>(n));
    ComputeVariance(sampleVariance);
    m_stdDeviation = static_cast<float>(std::sqrt(static_cast<double>(m_variance)));
    m_values.reset();
}

DataAnalyzer::~DataAnalyzer() = default;

void DataAnalyzer::ComputeVariance(bool sampleVariance) {
    // Single precision throughout, deviations from the stored (single-precision) mean.
    float sum = 0.0f;
    for (int i = 0; i < m_count; ++i) {
        const float deviation = m_values[i] - m_mean;
        sum += deviation * deviation;
    }
    // At least two values get here, so count - 1 is not zero. For 1, 2, 3 the squares sum to 2,
    // giving 1 with sampleVariance and 2/3 without.
    m_variance = sum / static_cast<float>(sampleVariance ? m_count - 1 : m_count);
}
