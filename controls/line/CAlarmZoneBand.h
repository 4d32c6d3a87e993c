#pragma once
// The painter of the line graph's alarm zones: a band half a column wide, centred on each column that has
// both limits, from its upper to its lower limit.

#include <memory>
#include <vector>

#include "CLineColumn.h"
#include "framework/GraphElement.h"

namespace zolinegraph {

using LineColumnList = std::vector<std::unique_ptr<CLineColumn>>;

class CAlarmZoneBand : public graphfw::CAxisScale {
public:
    CAlarmZoneBand() { horizontal = false; }
    void Draw(CDC* pDC) override;

    const LineColumnList* columns = nullptr;   // not owned
    COLORREF color = 0x000000FF;
};

}  // namespace zolinegraph
