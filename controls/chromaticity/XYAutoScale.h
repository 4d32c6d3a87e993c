#pragma once
// The scales of the chromaticity graph and their automatic choice from the data range: the first item's
// axis from its minimum to its maximum, the plane as a square around a centre with a half width.

#include "chromaticity/XYDataRange.h"

namespace zovaroxy {

struct NiceScaleResult {
    float maximum;
    float minimum;
    float majorUnit;
    float minorUnit;
};

// Round ends and units for the values between low and high with d decimals; logs and powers in double.
NiceScaleResult NiceScale(float high, float low, int d);

// The scale properties AutoScale reads and writes (BOOL flags count as set when nonzero).
struct XYScaleProperties {
    float firstItemMin = 0.0f;
    float firstItemMax = 100.0f;
    float firstItemMajorUnit = 50.0f;
    float firstItemMinorUnit = 25.0f;
    short autoFirstItemMin = 1;
    short autoFirstItemMax = 1;
    short autoFirstItemMajorUnit = 1;
    short autoFirstItemMinorUnit = 1;
    float scdItemCenter = 0.5f;
    float trdItemCenter = 0.5f;
    float scdTrdItemMajorUnit = 0.5f;
    float scdTrdItemMinorUnit = 0.25f;
    short autoScdTrdItemCenterPt = 0;
    short autoScdTrdItemRangeMax = 0;
    short autoScdTrdItemMajorUnit = 0;
    short autoScdTrdItemMinorUnit = 0;
    float scdTrdItemRangeMax = 0.5f;
    short fstDecimalDigit = 2;
    short scdTrdDecimalDigit = 2;
};

// Sets the scale values whose Auto flag is set from the data; does nothing while the range lacks a value.
void AutoScale(const XYDataRange& range, XYScaleProperties& p);

}  // namespace zovaroxy
