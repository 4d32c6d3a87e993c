#pragma once
// The automatic range of the trend's value axis: its ends and units from the data's extremes (or a range
// of six standard deviations), each end and unit automatic or kept as set.

namespace chronola {

struct ValueAxisRange {
    float max = 1.0f;
    float min = 0.0f;
    float majorUnit = 0.5f;
    float minorUnit = 0.25f;
};

struct AutoRangeFlags {
    bool max = true;
    bool min = true;
    bool majorUnit = true;
    bool minorUnit = true;
    bool sigmaInterval = false;
};

struct AutoRangeData {
    bool any = false;  // records or a target
    float rangeMax = 0.0f;
    float rangeMin = 0.0f;
    float mean = 0.0f;
    float stdDeviation = 0.0f;  // FLT_MAX when not known
    int digits = 2;             // decimals of the ends; the units get one more
};

// Writes the axis in place.
void AutoRange(ValueAxisRange& axis, const AutoRangeFlags& flags, const AutoRangeData& data);

}  // namespace chronola
