// The picture: colours and scales pushed into the elements, their layout and the drawing order.

#include <initializer_list>
#include <vector>

#include "CZoLineGraphCtrl.h"
#include "framework/DcGuards.h"
#include "framework/LabelFit.h"
#include "gdi/CDC.h"

namespace zolinegraph {

// Runs on every draw, so a changed colour property needs only a redraw to show. Each property is
// an OLE_COLOR, which may hold a system colour index, and TranslateColor resolves it to the RGB
// value the elements draw with.
void CZoLineGraphCtrl::applyColors() {
    title.textColor = TranslateColor(m_graphTitleColor);
    plotArea.SetFillColor(TranslateColor(m_plotAreaColor));
    plotArea.noFill = m_noneFillPlotAreaBack != 0;
    plotArea.SetFrameColor(TranslateColor(m_plotAreaFrmColor));
    majorGrid.SetColor(TranslateColor(m_gridColor));
    minorGrid.SetColor(TranslateColor(m_gridColor));
    alarmPainter.color = TranslateColor(m_alarmZoneColor);
    for (graphfw::CGraphAxis* axis : {&majorAxis, &minorAxis}) {
        axis->SetAxisColor(TranslateColor(m_dataAxisColor));
        // The axis numbers share the axis line's colour; m_dataLabelColor goes to the caption
        // alone.
        axis->SetLabelColor(TranslateColor(m_dataAxisColor));
    }
    caption.textColor = TranslateColor(m_dataLabelColor);
}

// Axes, grids, series and alarm bands must all get the same range, or a value would sit at
// different heights in each. SetRange takes the maximum first. The major and minor elements differ
// only in their unit.
void CZoLineGraphCtrl::applyScales() {
    const auto scale = [this](graphfw::CAxisScale& element, float unit) {
        element.SetRange(m_dataRangeMax, m_dataRangeMin);
        element.SetBase(m_dataRangeMin);
        element.SetMajorUnit(unit);
    };
    scale(majorAxis, m_dataRangeMjUnit);
    scale(majorGrid, m_dataRangeMjUnit);
    scale(minorAxis, m_dataRangeMiUnit);
    scale(minorGrid, m_dataRangeMiUnit);
    for (graphfw::CGraphAxis* axis : {&majorAxis, &minorAxis}) axis->SetDecimals(m_dataDecimalDigit);
    for (graphfw::CGraphGrid* grid : {&majorGrid, &minorGrid}) grid->SetDecimals(m_dataDecimalDigit);
    seriesPainter.SetRange(m_dataRangeMax, m_dataRangeMin);
    alarmPainter.SetRange(m_dataRangeMax, m_dataRangeMin);
}

// Works from the outside in, and the order matters: the caption hangs below the title strip, the
// axes start at the caption's right edge, the plot starts at the axes' right edge, and the column
// labels divide the plot's width. m_layoutLevel must be set before the call.
RECT CZoLineGraphCtrl::layout(CDC* pDC, const CRect& c) {
    const bool titled = m_hasTitle && m_layoutLevel < kNoTitle;
    majorAxis.ShowLabels(m_layoutLevel < kNoAxisLabels);
    // Half the axis' label height as its font stores it: the margin does not follow the drawing's resolution.
    const int m = majorAxis.GetLabelHeight(nullptr) / 2;
    const int titleHeight = title.GetTextHeight(pDC);
    const int captionHeight = m_layoutLevel < kNoCaption ? caption.GetTextHeight(pDC) : 0;
    const int labelWidth = m_layoutLevel < kNoAxisLabels ? majorAxis.GetLabelWidth(pDC) : 0;
    // The first column's label stands for all of them, since drawGraph gives every label the same
    // font and size. Without columns the caption's height keeps a strip free below the plot.
    int columnHeight = columns.empty() ? captionHeight : columns.front()->label.GetTextHeight(pDC);
    if (m_layoutLevel >= kNoColumnLabels) columnHeight = 0;
    // Without a title only its strip's bottom edge is used.
    const int titleBottom = titled ? c.top + m + titleHeight : c.top + 2 * m;
    if (titled) graphfw::placeElement(title, c.left, c.top + m, c.right, titleBottom);
    // The caption is a strip left of the axis, so its text height serves as the strip's width. At
    // the bottom, one m separates the plot from the column labels and the other separates the
    // labels from the edge.
    graphfw::placeElement(caption, c.left + m, titleBottom + m, c.left + m + captionHeight, c.bottom - 2 * m - columnHeight);
    for (graphfw::CGraphElement* axis : std::initializer_list<graphfw::CGraphElement*>{&majorAxis, &minorAxis})
        graphfw::placeElement(*axis, caption.right, caption.top, caption.right + labelWidth, caption.bottom);
    for (graphfw::CGraphElement* plot : std::initializer_list<graphfw::CGraphElement*>{
             &plotArea, &majorGrid, &minorGrid, &alarmPainter, &seriesPainter}) {
        // The five share one rectangle, so grid lines, bands and series line up.
        graphfw::placeElement(*plot, majorAxis.right, titleBottom + m, c.right - m, caption.bottom);
    }
    const RECT plot{plotArea.left, plotArea.top, plotArea.right, plotArea.bottom};
    // Returning here also keeps the division below from dividing by zero.
    if (columns.empty()) return plot;
    const int n = static_cast<int>(columns.size());
    // Whole pixels only: a plot 500 wide with 7 columns gives 71 each and leaves 3 unused at the
    // right.
    const int w = (plotArea.right - plotArea.left) / n;
    for (int i = 0; i < n; ++i) {
        graphfw::placeElement(columns[static_cast<std::size_t>(i)]->label, plotArea.left + i * w, plotArea.bottom + m,
              plotArea.left + (i + 1) * w, c.bottom - m);
    }
    return plot;
}

void CZoLineGraphCtrl::drawColumnLabels(CDC* pDC) {
    if (m_layoutLevel >= kNoColumnLabels) return;
    std::vector<graphfw::TickLabel> names;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const graphfw::CGraphTitle& label = columns[i]->label;
        const int width = label.GetTextWidth(pDC);
        const int centre = (label.left + label.right) / 2;
        graphfw::TickLabel name;
        name.index = static_cast<int>(i);
        // The box is the name's real extent, not its column's. Adding the full width to the left
        // edge keeps odd widths exact: 41 wide around 100 runs from 80 to 121.
        name.box = RECT{centre - width / 2, label.top, centre - width / 2 + width, label.bottom};
        names.push_back(name);
    }
    const int step = graphfw::ThinningStep(names, graphfw::pointsToPixels(pDC, 3));
    for (std::size_t i = 0; i < columns.size(); i += static_cast<std::size_t>(step)) {
        // A label kept among thinned ones has the room of the columns left without one.
        graphfw::CGraphTitle& label = columns[i]->label;
        // For columns 40 wide and a step of 5, half is 100, so the kept label gets 200 pixels
        // around its own centre.
        const int half = (label.right - label.left) * step / 2;
        const int centre = (label.left + label.right) / 2;
        const RECT original{label.left, label.top, label.right, label.bottom};
        const RECT widened{centre - half, label.top, centre + half, label.bottom};
        label.SetRect(&widened);
        label.Draw(pDC);
        label.SetRect(&original);
    }
}

// Colours, scales and label fonts are set before the layout, which measures text with them. The
// drawing order after it decides what covers what: the plot background first, then alarm bands,
// grid and axes, with the series above them.
void CZoLineGraphCtrl::drawGraph(CDC* pMemDC, const CRect& rect) {
    applyColors();
    applyScales();
    for (const auto& column : columns) {
        // Set on each draw because addColumn gives a new column nothing but its name.
        column->label.SetFont(&columnLabelFont);
        column->label.SetPointSize(m_columnLabelFontSize);
        column->label.textColor = TranslateColor(m_columnLabelColor);
    }
    m_layoutLevel = graphfw::FitLayout(kLayoutLevels, [&](int level) {
        // layout reads the level from the member, so each trial stores it first. Levels add up:
        // kNoCaption drops the title too.
        m_layoutLevel = level;
        return layout(pMemDC, rect);
    });
    // A negative level means no trial left a readable plot, so the notice replaces the whole
    // picture.
    if (m_layoutLevel < 0) {
        graphfw::DrawTooSmall(pMemDC, plotArea, rect, TranslateColor(m_dataAxisColor));
        return;
    }

    plotArea.Draw(pMemDC);
    if (m_hasTitle && m_layoutLevel < kNoTitle) {
        title.text = m_graphTitle.GetString();
        title.Draw(pMemDC);
    }
    caption.text = dataLabel.GetString();
    if (m_layoutLevel < kNoCaption) caption.Draw(pMemDC);
    if (m_hasTolerance) alarmPainter.Draw(pMemDC);
    if (m_hasGrid) {
        majorGrid.Draw(pMemDC);
        minorGrid.Draw(pMemDC);
    }
    minorAxis.Draw(pMemDC);
    majorAxis.Draw(pMemDC);

    // Inactive samples only when all data are shown; inactive targets never.
    seriesPainter.columnCount = static_cast<int>(columns.size());
    const auto paint = [&](const LineDataList& list, int activeFilter, OLE_COLOR colour) {
        seriesPainter.series = &list;
        seriesPainter.activeFilter = activeFilter;
        seriesPainter.color = TranslateColor(colour);
        seriesPainter.Draw(pMemDC);
    };
    if (m_displayAllData) paint(samples, 0, m_nonActSampleColor);
    // Active samples come last and so lie over the targets where the two meet.
    paint(targets, 1, m_targetColor);
    paint(samples, 1, m_sampleColor);
    // The painter only borrows the control's lists, so no pointer to one stays behind after the
    // draw.
    seriesPainter.series = nullptr;

    drawColumnLabels(pMemDC);
}

}  // namespace zolinegraph
