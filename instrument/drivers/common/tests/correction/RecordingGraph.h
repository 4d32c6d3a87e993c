#pragma once
// A control registered under the spectral graph's class id that writes down every call of the calibration
// dialogs: its dispatch id, the array it was handed (as many values as the count says) and the scalars.

#include <vector>

#include "win32/WinTypes.h"

struct GraphCall {
    long id = 0;
    std::vector<float> values;
    std::vector<long> scalars;  // count, colour, active flag, as far as the call has them
};

// The calls since the last clear.
std::vector<GraphCall>& graphCalls();
// The calls of the last redraw: from the last clearAll on.
std::vector<GraphCall> lastRedraw();
std::vector<long> idsOf(const std::vector<GraphCall>& calls);
