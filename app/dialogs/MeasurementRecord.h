#pragma once
// One measurement, or the average of several, as the measurement dialogs hand it to the document: the
// data format it was taken with and one MeasData per bank, in bank order.

#include <vector>

#include "FormatMap.h"
#include "MeasData.h"

struct MeasurementRecord {
    FormatMap format;
    std::vector<MeasData> data;
};
