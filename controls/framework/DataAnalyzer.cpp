/*
 * Does all its work in the constructor: it filters the input by the rule, takes the extremes, then
 * the moments, and drops the working copy, so the getters just read stored results. The two take
 * helpers share the values vector, which must hold at least one entry before either runs.
 */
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
        analyzeKept(input, c, sampleVariance, [](float v) { return !isNoValueMarker(v); });
        return;
    }
    if (rule == Rule::FiniteValues) {
        analyzeKept(input, c, sampleVariance, [](float v) { return std::isfinite(v); });
        return;
    }
    // Unlike in analyzeKept, count keeps the given number when no value passes the filter, and a
    // lone value is taken over untested.
    count = c;
    if (c <= 0 || !input) return;
    if (c == 1) {
        max = min = input[0];
        return;
    }
    // The comparison with FLT_MAX also drops positive infinity and NaN, but lets negative infinity
    // through.
    for (int i = 0; i < c; ++i)
        if (rule == Rule::SkipsNothing || input[i] < FLT_MAX) values.push_back(input[i]);
    if (!values.empty()) {
        count = static_cast<int>(values.size());
        takeExtremes();
        takeMoments(sampleVariance);
    }
    values.clear();
    values.shrink_to_fit();
}

void DataAnalyzer::takeExtremes() {
    max = min = values[0];
    for (const float v : values) {
        if (v > max) max = v;
        if (v < min) min = v;
    }
}

// The mean from a sum in extended precision; the variance, from two values on, from single-precision squares.
void DataAnalyzer::takeMoments(bool sampleVariance) {
    const int k = static_cast<int>(values.size());
    long double sum = 0;
    for (const float v : values) sum += v;
    mean = static_cast<float>(sum / k);
    if (k < 2) return;
    float squares = 0.0f;
    for (const float v : values) squares += (v - mean) * (v - mean);
    // For 1, 2, 3, 4 the mean is 2.5 and the squares add up to 5, so the sample variance is 5 / 3
    // and the other one 5 / 4 = 1.25.
    variance = squares / static_cast<float>(sampleVariance ? k - 1 : k);
    stdDeviation = std::sqrt(variance);
}

// Compared as bits, so that no arithmetic can turn a measured value into a marker.
bool isNoValueMarker(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits == 0x7F7FFFFFu || bits == 0x00800000u;
}

void DataAnalyzer::analyzeKept(const float* input, int c, bool sampleVariance, bool (*keep)(float)) {
    count = 0;
    if (c <= 0 || !input) return;
    for (int i = 0; i < c; ++i)
        if (keep(input[i])) values.push_back(input[i]);
    count = static_cast<int>(values.size());
    if (count == 0) return;
    takeExtremes();
    // A single kept value leaves the mean at FLT_MAX here, while one left over by the Standard
    // filter gets a mean.
    if (count > 1) takeMoments(sampleVariance);
    values.clear();
    values.shrink_to_fit();
}

}  // namespace graphfw
