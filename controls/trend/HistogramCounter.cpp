/*
 * Does all the counting in the constructor, after which the getters only read. Without bins or
 * edges everything stays 0; without values the bins exist with zero counts.
 */
#include "trend/HistogramCounter.h"

#include <algorithm>

#include "framework/DataAnalyzer.h"

namespace chronola {

HistogramCounter::HistogramCounter(const float* values, int n, const float* edges, int bins) {
    if (bins <= 0 || !edges) return;
    count = bins;
    counts.assign(static_cast<std::size_t>(bins), 0);
    if (n <= 0 || !values) return;
    const float first = edges[0];
    const float last = edges[bins];
    for (int k = 0; k < n; ++k) {
        const float v = values[k];
        // A FLT_MIN placeholder for a missing bank would otherwise count as a measurement near 0.
        if (graphfw::isNoValueMarker(v) || !(v >= first && v <= last)) continue;
        for (int i = 0; i < bins; ++i) {
            // With edges 0, 1, 2 the value 1 falls into bin 1 and not bin 0, and 2 into the last
            // bin.
            const bool upperTaken = i == bins - 1 ? v <= edges[i + 1] : v < edges[i + 1];
            if (edges[i] <= v && upperTaken) ++counts[static_cast<std::size_t>(i)];
        }
    }
    // bins is above 0 here, so the range is not empty.
    maxCount = *std::max_element(counts.begin(), counts.end());
}

int HistogramCounter::GetBinCount(int bin) const {
    if (bin < 0 || bin >= count) return 0;
    return counts[static_cast<std::size_t>(bin)];
}

}  // namespace chronola
