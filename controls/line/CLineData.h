#pragma once
// One series of the line graph: its name, whether it is active, and one value per column in column order.
// Its extremes are those of the values that are there (FLT_MAX when none is).

#include <cfloat>
#include <vector>

#include "CLineValue.h"
#include "mfc/CString.h"

namespace zolinegraph {

class CLineData : public CObject {
public:
    CLineData(const float* values, int count, const CString& name, bool active);

    int GetCount() const { return static_cast<int>(values.size()); }
    float GetValue(int i) const { return values[static_cast<std::size_t>(i)].value; }
    float GetMax() const { return max; }
    float GetMin() const { return min; }
    bool IsActive() const { return active != 0; }
    const CString& GetName() const { return name; }

private:
    CString name;
    unsigned char active;
    std::vector<CLineValue> values;
    float max = FLT_MAX;
    float min = FLT_MAX;
};

}  // namespace zolinegraph
