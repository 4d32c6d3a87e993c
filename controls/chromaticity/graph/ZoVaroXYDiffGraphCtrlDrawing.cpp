// The colour-difference plot's picture of its data, as differences from its reference target: the targets'
// tolerances, then the targets and the samples with the graph's own marks, and what an open drawing record
// is told of them.

#include <utility>
#include <vector>

#include "ZoVaroXYDiffGraphCtrl.h"
#include "framework/DcGuards.h"
#include "gdi/CDC.h"
#include "gdi/FigureRecording.h"

namespace zovaroxygraph {

// Draws in layers, the tolerances first so that the marks land on top of them. Targets and master
// targets are drawn as they are met, while samples are gathered into one list and drawn in a
// single call at the end, above every target. With firstColumn false only the plane is drawn.
void ZoVaroXYDiffGraphCtrl::DrawData(CDC* pDC, bool firstColumn) {
    if (m_hasTolerance) {
        for (const Record& record : m_records)
            if (record.kind != Kind::sample) drawTolerances(pDC, record, firstColumn);
    }
    // The colour properties are OLE colours, which may name a system colour, so they are resolved
    // to plain RGB for the plots.
    const COLORREF targetColour = TranslateColor(m_targetColor);
    const COLORREF sampleColour = TranslateColor(m_sampleColor);
    const COLORREF inactiveColour = TranslateColor(m_nonActColor);
    // The list lends the samples to the plots; the records keep them.
    CObList samplesShown;
    for (const Record& record : m_records) {
        if (record.kind == Kind::sample) {
            samplesShown.AddTail(record.shown.get());
            continue;
        }
        if (firstColumn)
            fstDataPlot.DrawData(pDC, record.shown.get(), nullptr, targetColour, sampleColour, inactiveColour, m_allData);
        planeDataPlot.DrawData(pDC, record.shown.get(), nullptr, targetColour, sampleColour, inactiveColour, m_allData);
    }
    if (firstColumn) fstDataPlot.DrawData(pDC, nullptr, &samplesShown, targetColour, sampleColour, inactiveColour, m_allData);
    planeDataPlot.DrawData(pDC, nullptr, &samplesShown, targetColour, sampleColour, inactiveColour, m_allData);
    // This drops the pointers without deleting the samples, which the records still own; deleting
    // them here would free them twice.
    samplesShown.RemoveAll();
    // The figures are worked out a second time only while a recording is open.
    if (gdi::FigureRecording::current() != nullptr) tellDrawing(pDC, firstColumn);
}

void ZoVaroXYDiffGraphCtrl::drawTolerances(CDC* pDC, const Record& target, bool firstColumn) {
    const HDC dc = pDC->m_hDC;
    const int style = target.kind == Kind::master ? PS_DOT : PS_SOLID;
    // GDI draws a dotted style only with pens at most one pixel wide. Width 0 gives such a pen,
    // whereas a wider one would make a master target's outlines solid.
    const graphfw::SelectedObject pen(dc, ::CreatePen(style, 0, TranslateColor(m_toleranceColor)));
    const std::vector<zovaroxy::ToleranceShape> shapes = shapesOf(target);
    planeDataPlot.UpdateScale();
    {
        // The inner block ends this clip before the column is drawn; otherwise the column's limits
        // would be cut off at the plane's edges.
        const graphfw::ClipScope clip(dc, planeDataPlot.left, planeDataPlot.top, planeDataPlot.right, planeDataPlot.bottom);
        for (const zovaroxy::ToleranceShape& shape : shapes) {
            for (const auto& line : shape.lines) {
                for (std::size_t i = 0; i < line.size(); ++i) {
                    const POINT p = planeDataPlot.ValueToPoint(static_cast<float>(line[i].first), static_cast<float>(line[i].second));
                    // The first point only places the pen. Nothing joins the last point back to
                    // the first, so a closed outline must repeat its first point at the end, and a
                    // line of one point draws nothing.
                    if (i == 0) ::MoveToEx(dc, p.x, p.y, nullptr);
                    else ::LineTo(dc, p.x, p.y);
                }
            }
        }
    }
    if (!firstColumn) return;
    fstDataPlot.UpdateScale();
    const graphfw::ClipScope clip(dc, fstDataPlot.left, fstDataPlot.top, fstDataPlot.right, fstDataPlot.bottom);
    for (const zovaroxy::ToleranceShape& shape : shapes) {
        if (!shape.limitsFirst) continue;
        // A limit across the first item's column.
        for (const double limit : {shape.firstLow, shape.firstHigh}) {
            // LineTo leaves out its end pixel, so the line runs to right + 1: with left 10 and
            // right 30 it covers pixels 10 to 30.
            const int y = fstDataPlot.ValueToPixel(static_cast<float>(limit));
            ::MoveToEx(dc, fstDataPlot.left, y, nullptr);
            ::LineTo(dc, fstDataPlot.right + 1, y);
        }
    }
}

// Walks the same records and shapes as DrawData and drawTolerances but draws nothing, so a change
// to what they draw must be repeated here. Each tell passes places and values as parallel lists,
// one pair of values for each point.
void ZoVaroXYDiffGraphCtrl::tellDrawing(CDC* pDC, bool firstColumn) {
    const HDC dc = pDC->m_hDC;
    planeDataPlot.UpdateScale();
    fstDataPlot.UpdateScale();
    const float xMin = planeDataPlot.xMin, xMax = planeDataPlot.xMax, yMin = planeDataPlot.yMin, yMax = planeDataPlot.yMax;
    // The plane by two corners of its values, so that any value's place can be found from them.
    gdi::FigureRecording::tell(dc, "plane", {planeDataPlot.ValueToPoint(xMin, yMin), planeDataPlot.ValueToPoint(xMax, yMax)},
                               {{xMin, yMin}, {xMax, yMax}});
    const int column = (fstDataPlot.left + fstDataPlot.right) / 2;
    const float lowest = fstDataPlot.min, highest = fstDataPlot.max;
    if (firstColumn)
        gdi::FigureRecording::tell(dc, "column",
                                   {POINT{column, fstDataPlot.ValueToPixel(lowest)}, POINT{column, fstDataPlot.ValueToPixel(highest)}},
                                   {{lowest, lowest}, {highest, highest}});
    for (const Record& record : m_records) {
        // Inactive samples are told only when m_allData is set; targets are told whether active or
        // not.
        if (record.kind == Kind::sample && !record.shown->active && !m_allData) continue;
        const char* name = record.kind == Kind::sample ? "sample" : record.kind == Kind::master ? "master target" : "target";
        for (const zovaroxy::CColorValue* value : {record.shown->GetWhite(), record.shown->GetBlack(), record.shown->GetRed()}) {
            if (value == nullptr) continue;
            // The point on the plane, and on the column when it is shown.
            std::vector<POINT> points{planeDataPlot.ValueToPoint(value->second, value->third)};
            std::vector<std::pair<double, double>> values{{value->second, value->third}};
            if (firstColumn) {
                points.push_back(POINT{column, fstDataPlot.ValueToPixel(value->first)});
                // The column shows a single value, so it fills both halves of the pair and the two
                // lists stay equally long.
                values.emplace_back(value->first, value->first);
            }
            gdi::FigureRecording::tell(dc, name, std::move(points), std::move(values));
        }
        if (record.kind == Kind::sample || !m_hasTolerance) continue;
        for (const zovaroxy::ToleranceShape& shape : shapesOf(record)) {
            for (const auto& line : shape.lines) {
                std::vector<POINT> points;
                for (const auto& [x, y] : line) points.push_back(planeDataPlot.ValueToPoint(static_cast<float>(x), static_cast<float>(y)));
                // These points are not clipped as the drawn outline is, so some may lie outside
                // the plane.
                gdi::FigureRecording::tell(dc, "tolerance", std::move(points), line);
            }
            if (shape.limitsFirst && firstColumn)
                gdi::FigureRecording::tell(
                    dc, "tolerance on column",
                    {POINT{column, fstDataPlot.ValueToPixel(static_cast<float>(shape.firstLow))},
                     POINT{column, fstDataPlot.ValueToPixel(static_cast<float>(shape.firstHigh))}},
                    {{shape.firstLow, shape.firstLow}, {shape.firstHigh, shape.firstHigh}});
        }
    }
}

}  // namespace zovaroxygraph
