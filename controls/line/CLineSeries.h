#pragma once
// The painter of the line graph's series: each series of its list that passes the active filter is drawn
// one value per column, at the column's middle, as a polyline with a solid square on every value. A value
// of FLT_MAX breaks the line and has no square.

#include <memory>
#include <vector>

#include "CLineData.h"
#include "framework/GraphElement.h"

namespace zolinegraph {

using LineDataList = std::vector<std::unique_ptr<CLineData>>;

class CLineSeries : public graphfw::CAxisScale {
public:
    CLineSeries() { horizontal = false; }
    void Draw(CDC* pDC) override;

    const LineDataList* series = nullptr;   // not owned
    int columnCount = 0;
    int penStyle = PS_SOLID;
    int lineWidth = 1;   // points
    int markSize = 3;    // half the square's side, points
    COLORREF color = 0;
    // 1: the active series of the list; 0: the inactive ones.
    int activeFilter = 1;
};

}  // namespace zolinegraph
