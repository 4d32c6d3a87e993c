#include "framework/DataAnalyzer.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace graphfw {

DataAnalyzer::DataAnalyzer(const float* input, const int* countIn, bool sampleVariance, Rule rule)
    : max(FLT_MAX), min(FLT_MAX), mean(FLT_MAX), variance(FLT_MAX), stdDeviation(FLT_MAX) {
    const int c = countIn ? *countIn : 0;
    if (rule == Rule::NoValueMarkers) {
        analyzeSkippingMarkers(input, c, sampleVariance);
        return;
    }
    count = c;
    if (c <= 0 || !input) return;
    if (c == 1) {
        max = min = input[0];
        return;
    }
    for (int i = 0; i < c; ++i)
        if (input[i] < FLT_MAX) values.push_back(input[i]);
    const int k = static_cast<int>(values.size());
    if (k > 0) {
        count = k;
        max = min = values[0];
        long double sum = 0;
        for (const float v : values) {
            if (v > max) max = v;
            if (v < min) min = v;
            sum += v;
        }
        mean = static_cast<float>(sum / k);
        if (k >= 2) {
            float squares = 0.0f;
            for (const float v : values) squares += (v - mean) * (v - mean);
            variance = squares / static_cast<float>(sampleVariance ? k - 1 : k);
            stdDeviation = std::sqrt(variance);
        }
    }
    values.clear();
    values.shrink_to_fit();
}

// Compared as bits, so that no arithmetic can turn a measured value into a marker.
bool isNoValueMarker(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits == 0x7F7FFFFFu || bits == 0x00800000u;
}

void DataAnalyzer::analyzeSkippingMarkers(const float* input, int c, bool sampleVariance) {
    count = 0;
    if (c <= 0 || !input) return;
    for (int i = 0; i < c; ++i)
        if (!isNoValueMarker(input[i])) values.push_back(input[i]);
    count = static_cast<int>(values.size());
    if (count == 0) return;
    max = min = values[0];
    for (const float v : values) {
        if (v > max) max = v;
        if (v < min) min = v;
    }
    if (count > 1) {
        long double sum = 0;
        for (const float v : values) sum += v;
        mean = static_cast<float>(sum / count);
        float squares = 0.0f;
        for (const float v : values) squares += (v - mean) * (v - mean);
        variance = squares / static_cast<float>(sampleVariance ? count - 1 : count);
        stdDeviation = std::sqrt(variance);
    }
    values.clear();
    values.shrink_to_fit();
}

}  // namespace graphfw
