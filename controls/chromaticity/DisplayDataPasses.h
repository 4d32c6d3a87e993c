#pragma once
// The drawing order shared by the data plots: inactive samples (only with allData), then the target, then
// the active samples, each value set's marks in the order white, black, red, green, blue. With triangles,
// an active value set holding red, green and blue gets its triangle before its marks. An active record with
// a colour of its own is drawn in it.

#include <functional>

#include "chromaticity/DisplayColorData.h"
#include "gdi/CDC.h"
#include "mfc/CObList.h"

namespace zovaroxy {

struct DataPlotColors {
    COLORREF target;
    COLORREF sample;
    COLORREF inactive;
};

// The caller has intersected the clip with its rectangle; place gives a colour value's device point.
void drawDisplayData(CDC* pDC, CDisplayColorData* target, CObList* samples, const DataPlotColors& colors, BOOL allData,
                     bool triangles, const std::function<POINT(const CColorValue&)>& place);

}  // namespace zovaroxy
