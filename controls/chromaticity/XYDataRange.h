#pragma once
// The largest and smallest first, second and third item values seen so far; FLT_MAX in all six means no
// data.

#include <cfloat>

#include "chromaticity/DisplayColorData.h"
#include "mfc/CObList.h"

namespace zovaroxy {

struct XYDataRange {
    float firstMax = FLT_MAX;
    float firstMin = FLT_MAX;
    float secondMax = FLT_MAX;
    float secondMin = FLT_MAX;
    float thirdMax = FLT_MAX;
    float thirdMin = FLT_MAX;

    void Reset() { *this = XYDataRange{}; }
    // True when all six hold a value.
    bool IsSet() const;
    void Extend(float first, float second, float third);
    void Extend(const CColorValue& value) { Extend(value.first, value.second, value.third); }
    // Every colour the set holds, white, black, red, green, blue; active or not.
    void Extend(const CDisplayColorData& data);
    // From nothing: the target, then the samples (of CDisplayColorData) in list order, inactive ones only
    // with allData.
    void Recompute(const CDisplayColorData& target, CObList* samples, BOOL allData);
};

}  // namespace zovaroxy
