#pragma once
// A stand-in registered under the spectral graph control's class id, for the dialogs that draw spectra on
// it: it writes down every call with its dispatch id, the types of its arguments as the caller made them,
// the array it was handed (as many values as the count after it says) and the scalars after the array.

#include <vector>

#include "com/Variant.h"

namespace testing_support {

struct GraphCall {
    long id = 0;
    std::vector<VARTYPE> types;
    std::vector<float> values;
    std::vector<long> scalars;  // count, colour, active flag, as far as the call has them
};

// The graph's dispatch ids.
enum GraphDispatchId : long {
    kGraphSetWaveLength = 52,
    kGraphInvalidate = 53,
    kGraphSetTarget = 54,
    kGraphAddData = 55,
    kGraphClearAll = 56,
};

// Every call of every stand-in graph, in order; tests clear it.
std::vector<GraphCall>& graphCalls();
// The calls of the last redraw: from the last clearAll on.
std::vector<GraphCall> lastRedraw();
std::vector<long> idsOf(const std::vector<GraphCall>& calls);

}  // namespace testing_support
