#pragma once
// A polyline through a spectrum's display values, drawn over the marks of its points.

#include <memory>
#include <utility>
#include <vector>

#include "framework/DataMark.h"
#include "framework/GraphElement.h"
#include "framework/WavelengthData.h"

namespace graphfw {

class CDataSeries : public CXYScale {
public:
    CDataSeries();
    void Draw(CDC* pDC) override;
    // Keeps the previous points when x is empty; throws CInvalidArgException when y is shorter than x.
    // Spectrum: any spectrum class of a control with GetCount and GetDisplayValue.
    template <class Spectrum>
    void SetData(const Spectrum& x, const Spectrum& y);
    COLORREF SetColor(COLORREF value);
    int SetLineWidth(int value);
    // 0 circle, 1 square, 2 cross, any other value no marks.
    void SetMarkType(int type);
    void ShowLine(bool value) { lineShown = value; }
    void SetPenStyle(int value) { penStyle = value; }
    void SetMarkSize(int value) { markSize = value; }
    int GetCount() const { return count; }

    std::vector<float> xValues;
    std::vector<float> yValues;
    int count = 0;
    bool lineShown = true;
    COLORREF color = 0;
    int penStyle = 0;
    int lineWidth = 1;  // points, through LOGPIXELSX
    int markSize = 3;   // points
    std::unique_ptr<CDataMark> mark;
};

template <class Spectrum>
void CDataSeries::SetData(const Spectrum& x, const Spectrum& y) {
    const int n = x.GetCount();
    if (n <= 0) return;
    std::vector<float> xs(static_cast<std::size_t>(n));
    std::vector<float> ys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        xs[static_cast<std::size_t>(i)] = x.GetDisplayValue(i);
        ys[static_cast<std::size_t>(i)] = y.GetDisplayValue(i);
    }
    // Replaced only once both are complete, so a throw above leaves the previous points.
    xValues = std::move(xs);
    yValues = std::move(ys);
    count = n;
}

}  // namespace graphfw
