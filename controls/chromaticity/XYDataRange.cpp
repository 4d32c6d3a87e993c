/*
 * Collects the extremes of three items over the target and the samples. Each colour value widens
 * all three pairs together, and FLT_MAX marks an end that has no value yet.
 */
#include "chromaticity/XYDataRange.h"

#include <initializer_list>

namespace zovaroxy {
namespace {

// The first value becomes both maximum and minimum, so the two tests must stay independent and not
// turn into an else.
void widen(float& max, float& min, float value) {
    if (max == FLT_MAX || max < value) max = value;
    if (min == FLT_MAX || min > value) min = value;
}

}  // namespace

bool XYDataRange::IsSet() const {
    for (float v : {firstMax, firstMin, secondMax, secondMin, thirdMax, thirdMin})
        if (v == FLT_MAX) return false;
    return true;
}

void XYDataRange::Extend(float first, float second, float third) {
    widen(firstMax, firstMin, first);
    widen(secondMax, secondMin, second);
    widen(thirdMax, thirdMin, third);
}

void XYDataRange::Extend(const CDisplayColorData& data) {
    for (const CColorValue* value : {data.white, data.black, data.red, data.green, data.blue})
        if (value) Extend(*value);
}

// The target counts whatever its active flag says; list entries of another class are skipped.
void XYDataRange::Recompute(const CDisplayColorData& target, CObList* samples, BOOL allData) {
    Reset();
    Extend(target);
    if (!samples) return;
    for (POSITION at = samples->GetHeadPosition(); at;) {
        const auto* sample = dynamic_cast<CDisplayColorData*>(samples->GetNext(at));
        if (sample && (allData || sample->active)) Extend(*sample);
    }
}

}  // namespace zovaroxy
