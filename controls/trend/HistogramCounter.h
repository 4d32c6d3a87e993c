#pragma once
// How many values fall into each bin of ascending edges. Bins are half open except the last, which also
// takes its upper edge; values outside the edges and no-value marks are counted nowhere.

#include <vector>

namespace chronola {

class HistogramCounter {
public:
    // edges holds bins + 1 values.
    HistogramCounter(const float* values, int n, const float* edges, int bins);

    // 0 for a bin that does not exist.
    int GetBinCount(int bin) const;
    int GetMaxCount() const { return maxCount; }
    int GetCount() const { return count; }

private:
    std::vector<int> counts;
    int count = 0;
    int maxCount = 0;
};

}  // namespace chronola
