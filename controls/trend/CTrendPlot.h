#pragma once
// The owner's records as square marks joined by a line, numbered from 1 along x. A record whose value is
// a no-value mark has no point: no mark, and the line breaks on both sides of it.

#include "framework/GraphElement.h"
#include "trend/CTrendData.h"

namespace chronola {

class CTrendPlot : public graphfw::CXYScale {
public:
    void Draw(CDC* pDC) override;
    void SetRecords(const CTrendDataList* value) { records = value; }
    void SetSampleColor(const COLORREF& value) { sampleColor = value; }
    void SetMarkSize(int value) { markSize = value; }
    void SetUseRecordColors(bool value) { useRecordColors = value; }

    const CTrendDataList* records = nullptr;  // the owner's, read at every draw
    bool lineShown = true;
    COLORREF lineColor = 0;
    int lineStyle = PS_SOLID;
    int lineWidth = 1;  // points
    int markSize = 5;   // points, half the square's side
    COLORREF sampleColor = 0xFF0000;
    bool useRecordColors = false;

protected:
    static bool hasPoint(const CTrendData& record);
    COLORREF fillOf(const CTrendData& record) const { return useRecordColors ? record.color : sampleColor; }
    void DrawLinePlot(CDC* pDC);
};

}  // namespace chronola
