#include "framework/DataAnalyzer.h"

#include <cfloat>
#include <cmath>

namespace graphfw {

DataAnalyzer::DataAnalyzer(const float* input, const int* countIn, bool sampleVariance)
    : max(FLT_MAX), min(FLT_MAX), mean(FLT_MAX), variance(FLT_MAX), stdDeviation(FLT_MAX) {
    const int c = countIn ? *countIn : 0;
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

}  // namespace graphfw
