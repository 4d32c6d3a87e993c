#pragma once
// One value of a line graph series, at one column; FLT_MAX means the series has no value there.

#include <cfloat>

#include "mfc/CObject.h"

namespace zolinegraph {

class CLineValue : public CObject {
public:
    explicit CLineValue(float v = FLT_MAX) : value(v) {}

    float value;
};

}  // namespace zolinegraph
