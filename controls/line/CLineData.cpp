/*
 * Copies the caller's array and finds its extremes in one pass.
 */
#include "CLineData.h"

namespace zolinegraph {

CLineData::CLineData(const float* from, int count, const CString& seriesName, bool isActive)
    : name(seriesName), active(isActive ? 1 : 0) {
    for (int i = 0; i < count; ++i) {
        const float v = from[i];
        values.emplace_back(v);
        if (v == FLT_MAX) continue;
        // FLT_MAX marks "none yet": 3, FLT_MAX, -1 gives max 3 and min -1.
        if (max == FLT_MAX || v > max) max = v;
        if (min == FLT_MAX || v < min) min = v;
    }
}

}  // namespace zolinegraph
