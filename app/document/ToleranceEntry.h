#pragma once
// The tolerance of one colour item: a value passes when lower <= value <= upper. The second pair of
// limits travels with the entry but is not part of the record block of a document file.

#include <map>

struct ToleranceEntry {
    float upper = 0.0f;
    float lower = 0.0f;
    float upper2 = 0.0f;
    float lower2 = 0.0f;
    bool enabled = false;
};

// Item code -> tolerance entry, in code order.
using ToleranceMap = std::map<int, ToleranceEntry>;
