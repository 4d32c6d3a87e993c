// The picture: the background, orientation, colours, scales, layout and drawing order of every paint.

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "CChronolaCtrl.h"
#include "ChronolaIds.h"
#include "framework/DcGuards.h"
#include "framework/LabelFit.h"
#include "gdi/CDC.h"
#include "trend/StatisticsText.h"
#include "trend/TrendWindow.h"

namespace chronola {

namespace {

// Paints the control from the properties and the computed statistics, setting every element up
// again on each pass. OnDraw keeps the target context for the length of the base class's paint,
// and drawGraph then works in a fixed order: orientation, colours, scales, layout, drawing. Layout
// comes after the scales because it measures axis labels. The layout level is shared state:
// LayoutElements reserves space by it and DrawElements leaves out the same parts, so a threshold
// changed in one must change in the other. The statistics-only mode bypasses the levels and stacks
// a few lines of text.
void scale(graphfw::CAxisScale& element, float min, float max, float base, float unit) {
    element.SetRange(min, max);
    element.SetBase(base);
    element.SetMajorUnit(unit);
}

std::string loadedText(UINT id) {
    CString text;
    text.LoadString(id);
    return text.GetString();
}

// The extra width of the value axis's column while a title is shown.
constexpr int kTitledAxisGap = 10;

}  // namespace

// The origin is taken from a normalized copy, so it is the top left corner even if the container
// passes flipped bounds. The context is borrowed for this one paint; the pointer is reset
// afterwards so that no later call can reach it.
void CChronolaCtrl::OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) {
    CRect bounds = rcBounds;
    bounds.NormalizeRect();
    m_targetDC = pdc;
    m_targetOrigin = CPoint(bounds.left, bounds.top);
    CGraphControl::OnDraw(pdc, rcBounds, rcInvalid);
    m_targetDC = nullptr;
}

void CChronolaCtrl::drawGraph(CDC* pMemDC, const CRect& rect) {
    // This has to precede all other drawing, since SRCCOPY replaces whatever the bitmap already
    // holds.
    if (m_noneFillBack != 0 && m_targetDC != nullptr) {
        // The container's own pixels under the control instead of the fill.
        pMemDC->BitBlt(0, 0, rect.Width(), rect.Height(), m_targetDC, m_targetOrigin.x, m_targetOrigin.y, SRCCOPY);
    }
    Orientation();
    for (graphfw::CGraphAxis* axis : {&dataAxis, &dataMinorAxis}) axis->SetDecimals(m_dataDecimalDigit);
    for (graphfw::CGraphGrid* grid : {&dataGrid, &dataMinorGrid}) grid->SetDecimals(m_dataDecimalDigit);
    ApplyColors();
    ApplyScales(pMemDC);
    if (m_statisticalOnlyMode != 0) {
        LayoutStatisticsOnly(pMemDC, rect);
    } else {
        // Each try stores its level in the member first, because LayoutElements reads it from
        // there. The level that FitLayout returns is then kept for DrawElements.
        m_layoutLevel = graphfw::FitLayout(kLayoutLevels, [&](int level) {
            m_layoutLevel = level;
            return LayoutElements(pMemDC, rect);
        });
        // A negative level means that no layout fitted. The notice replaces the graph, and
        // DrawElements must not run, as its "level below threshold" tests would take a negative
        // level for a full layout.
        if (m_layoutLevel < 0) {
            graphfw::DrawTooSmall(pMemDC, plotArea, rect, TranslateColor(m_dataAxisColor));
            return;
        }
    }
    DrawElements(pMemDC);
}

// A trend plot has the data values up the left side and the records along the bottom; a histogram
// has the data values along the bottom and the frequencies up the left. The elements measured in
// data values therefore share one flag and the others get its opposite. An escapement is in tenths
// of a degree, so 900 turns the left caption upright.
void CChronolaCtrl::Orientation() {
    const bool trend = m_isTrend != 0;
    // The list type is spelled out because axis and grid pointers differ in type, and a plain
    // braced list could not deduce a common one.
    for (graphfw::CAxisScale* element : std::initializer_list<graphfw::CAxisScale*>{
             &dataAxis, &dataMinorAxis, &dataGrid, &dataMinorGrid})
        element->SetHorizontal(!trend);
    for (graphfw::CAxisScale* element : std::initializer_list<graphfw::CAxisScale*>{
             &trendAxis, &trendMinorAxis, &trendGrid, &trendMinorGrid})
        element->SetHorizontal(trend);
    for (CValueLine* line : {&targetLine, &upperLine, &lowerLine, &upperWarningLine, &lowerWarningLine})
        line->SetHorizontal(!trend);
    dataCaption.SetHorizontal(!trend);
    dataCaption.escapement = trend ? 900 : 0;
    trendCaption.SetHorizontal(trend);
    trendCaption.escapement = trend ? 0 : 900;
    trendCaption.text = (trend ? m_trendLabel : m_freqLabel).GetString();
}

// The properties hold OLE colours, which may name a system colour instead of an RGB value, so they
// are translated at each paint and follow a change of the system colours.
void CChronolaCtrl::ApplyColors() {
    if (m_statisticalOnlyMode != 0) {
        for (graphfw::CGraphTitle* text : {&statisticsTitle, &meanText, &sdText, &maxText, &minText})
            text->textColor = TranslateColor(m_dataLabelColor);
        return;
    }
    title.textColor = TranslateColor(m_graphTitleColor);
    plotArea.SetFillColor(TranslateColor(m_plotAreaColor));
    plotArea.SetFrameColor(TranslateColor(m_plotAreaFrmColor));
    plotArea.noFill = m_noneFillPlotAreaBack != 0;
    for (graphfw::CGraphGrid* grid : {&dataGrid, &dataMinorGrid, &trendGrid, &trendMinorGrid})
        grid->SetColor(TranslateColor(m_gridColor));
    for (graphfw::CGraphAxis* axis : {&dataAxis, &dataMinorAxis}) {
        axis->SetAxisColor(TranslateColor(m_dataAxisColor));
        axis->SetLabelColor(TranslateColor(m_dataAxisColor));
    }
    dataCaption.textColor = TranslateColor(m_dataLabelColor);
    for (graphfw::CGraphAxis* axis : {&trendAxis, &trendMinorAxis}) {
        axis->SetAxisColor(TranslateColor(m_trendAxisColor));
        axis->SetLabelColor(TranslateColor(m_trendAxisColor));
    }
    trendCaption.textColor = TranslateColor(m_trendLabelColor);
    histogram.SetFillColor(TranslateColor(m_histgramColor));
    histogram.SetFrameColor(TranslateColor(m_histgramFrmColor));
    targetLine.color = TranslateColor(m_targetDataColor);
    upperLine.color = TranslateColor(m_upLimitDataColor);
    lowerLine.color = TranslateColor(m_lowLimitDataColor);
}

// The data side is the same in both modes: major and minor elements share the axis limits and
// differ in their unit. The value lines need the same limits, or they would not line up with the
// axis. The other side depends on the mode and is set through otherAxis.
void CChronolaCtrl::ApplyScales(CDC* pDC) {
    scale(dataAxis, m_axisMin, m_axisMax, m_axisMin, m_axisMajorUnit);
    scale(dataGrid, m_axisMin, m_axisMax, m_axisMin, m_axisMajorUnit);
    scale(dataMinorAxis, m_axisMin, m_axisMax, m_axisMin, m_axisMinorUnit);
    scale(dataMinorGrid, m_axisMin, m_axisMax, m_axisMin, m_axisMinorUnit);
    for (CValueLine* line : {&targetLine, &upperLine, &lowerLine, &upperWarningLine, &lowerWarningLine}) {
        line->SetRange(m_axisMin, m_axisMax);
        line->SetBase(m_axisMin);
    }
    // Axis and grid are set in pairs so that grid lines meet their ticks. The base stays 0 even
    // where the range starts at 1.
    const auto otherAxis = [this](int from, int to, int step) {
        const auto min = static_cast<float>(from);
        const auto max = static_cast<float>(to);
        scale(trendAxis, min, max, 0.0f, static_cast<float>(step));
        scale(trendGrid, min, max, 0.0f, static_cast<float>(step));
        scale(trendMinorAxis, min, max, 0.0f, static_cast<float>(half(step)));
        scale(trendMinorGrid, min, max, 0.0f, static_cast<float>(half(step)));
    };
    // The frequency axis spans five steps of t: a t of 4 gives 0 to 20 in steps of 4. The curve
    // has its own vertical range up to peakDensity, because a density and a count share no scale;
    // its peak reaches the top of the plot whatever the bar heights are.
    if (m_isTrend == 0) {
        const int t = ceil5(maxFrequency);
        otherAxis(0, 5 * t, t);
        histogram.SetRange(m_axisMin, m_axisMax, 0.0f, static_cast<float>(5 * t));
        normalCurve.SetRange(m_axisMin, m_axisMax, 0.0f, peakDensity);
        return;
    }
    // Record numbers start at 1, so the range does too, while its end is still five whole steps of
    // t.
    if (m_showAllData != 0 && m_plotType == 0) {
        const int t = ceil5(valueCount);
        otherAxis(1, 5 * t, t);
        trendPlot.SetRange(1.0f, static_cast<float>(5 * t), m_axisMin, m_axisMax);
        return;
    }
    // The plot's width comes from the rectangle set by the previous layout, as LayoutElements has
    // not yet run in this paint.
    const TrendWindowRange window = GetTrendWindow(plotArea.right - plotArea.left, graphfw::pointsToPixels(pDC, 10),
                                                   firstActiveIndex, valueCount);
    otherAxis(window.from, window.to, window.step);
    trendPlot.SetRange(static_cast<float>(window.from), static_cast<float>(window.to), m_axisMin, m_axisMax);
}

// Each line takes the full width and its own text height, directly below the one before. The
// division width has no place here, which is why DrawElements asks DrawStatistics to leave it out
// in this mode.
void CChronolaCtrl::LayoutStatisticsOnly(CDC* pDC, const CRect& r) {
    int top = r.top;
    for (graphfw::CGraphTitle* text : {&statisticsTitle, &meanText, &sdText, &maxText, &minText}) {
        const int height = text->GetTextHeight(pDC);
        graphfw::placeElement(*text, r.left, top, r.right, top + height);
        top += height;
    }
}

// Builds the rectangles outward from the left caption: its bottom edge decides where the plot
// ends, and the axes, bottom caption and statistics follow from it. Parts dropped at the current
// level count as zero, which gives their space to the plot. The plot rectangle is returned for
// FitLayout to judge; on a small control its bottom can lie above its top.
RECT CChronolaCtrl::LayoutElements(CDC* pDC, const CRect& r) {
    const bool trend = m_isTrend != 0;
    const bool titled = m_hasGraphTitle != 0 && m_layoutLevel < kNoTitleOrStatistics;
    const bool captions = m_layoutLevel < kNoCaptions;
    graphfw::CGraphAxis& leftMajor = trend ? dataAxis : trendAxis;
    graphfw::CGraphAxis& bottomMajor = trend ? trendAxis : dataAxis;
    leftMajor.ShowLabels(m_layoutLevel < kNoLeftLabels);
    bottomMajor.ShowLabels(m_layoutLevel < kNoBottomLabels);
    const int b = title.GetTextHeight(pDC);
    const int c = captions ? dataCaption.GetTextHeight(pDC) : 0;
    const int d = captions ? trendCaption.GetTextHeight(pDC) : 0;
    const int e = dataAxis.GetLabelWidth(pDC);
    const int f = trendAxis.GetLabelWidth(pDC);
    // Half a label's height serves as the general gap: a height of 14 gives 7.
    const int g = (m_dataAxisDrawn ? dataAxis.GetLabelHeight(pDC) : dataAxis.GetLabelHeight(nullptr)) / 2;

    // The left caption is turned upright, so its text height is the width of its column.
    const int leftWidth = trend ? c : d;
    // The bottom axis keeps the caption's height for its labels.
    int bottomHeight = trend ? d : c;
    if (!captions && m_layoutLevel < kNoBottomLabels) bottomHeight = bottomMajor.GetLabelHeight(pDC);
    const int axisWidth = m_layoutLevel < kNoLeftLabels ? (trend ? e : f) : 0;
    // Leaves room for the half of the last bottom label that reaches past the end of the axis.
    const int rightMargin = m_layoutLevel < kNoBottomLabels ? (trend ? f / 2 : e / 2) : g;

    int statistics = 0;
    int statisticsGaps = 0;
    if (m_hasStatisticalVal != 0 && m_layoutLevel < kNoTitleOrStatistics) {
        for (graphfw::CGraphTitle* text : {&maxText, &minText, &sdText, &meanText}) statistics += text->GetTextHeight(pDC);
        // The division width has a line in the histogram alone, hence five gaps there and four in
        // a trend plot. These must match the lines that DrawStatistics writes.
        if (!trend) statistics += divisionText.GetTextHeight(pDC);
        statisticsGaps = (trend ? 4 : 5) * g;
    }
    int top = r.top;
    if (titled) {
        graphfw::placeElement(title, r.left, r.top + g, r.right, r.top + g + b);
        top = title.bottom;
    }
    const int captionHeight = captions ? bottomHeight : 0;
    // With a height of 300, a gap of 7, all text 14 high and a trend plot with four statistics
    // lines, the bottom is 300 - 14 - 14 - 14 - 56 - 28 = 174. The axis then ends at 198, the
    // caption at 212, and the last line at 296.
    const CRect leftCaption(r.left + g, top + g, r.left + g + leftWidth,
                            r.bottom - 2 * g - bottomHeight - captionHeight - statistics - statisticsGaps);
    const int axisRight = leftCaption.right + axisWidth + (titled ? kTitledAxisGap : 0);
    const CRect leftAxis(leftCaption.right, leftCaption.top, axisRight, leftCaption.bottom);
    const CRect bottomAxis(leftAxis.right, leftAxis.bottom, r.right - rightMargin, leftAxis.bottom + bottomHeight + 10);
    const CRect bottomCaption(bottomAxis.left, bottomAxis.bottom, bottomAxis.right, bottomAxis.bottom + captionHeight);

    int lineTop = bottomCaption.bottom + g;
    // The division line is placed in both modes, but it comes last, so in a trend plot it shifts
    // no other line and is simply not drawn.
    for (graphfw::CGraphTitle* text : {&meanText, &sdText, &maxText, &minText, &divisionText}) {
        const int height = text->GetTextHeight(pDC);
        graphfw::placeElement(*text, bottomCaption.left, lineTop, (bottomCaption.left + bottomCaption.right) / 2, lineTop + height);
        lineTop += height + g;
    }

    const CRect& dataRect = trend ? leftAxis : bottomAxis;
    const CRect& otherRect = trend ? bottomAxis : leftAxis;
    for (graphfw::CGraphElement* axis : {&dataAxis, &dataMinorAxis}) axis->SetRect(&dataRect);
    for (graphfw::CGraphElement* axis : {&trendAxis, &trendMinorAxis}) axis->SetRect(&otherRect);
    dataCaption.SetRect(trend ? &leftCaption : &bottomCaption);
    trendCaption.SetRect(trend ? &bottomCaption : &leftCaption);

    // The plot shares its edges with both axes, and everything drawn inside it gets this same
    // rectangle, so one value falls on one position in the grid, the data and the limit lines.
    const CRect plot(leftAxis.right, leftAxis.top, bottomAxis.right, bottomAxis.top);
    for (graphfw::CGraphElement* element : std::initializer_list<graphfw::CGraphElement*>{
             &plotArea, &dataGrid, &dataMinorGrid, &trendGrid, &trendMinorGrid, &trendPlot, &histogram, &normalCurve,
             &targetLine, &upperLine, &lowerLine, &upperWarningLine, &lowerWarningLine})
        element->SetRect(&plot);
    return RECT{plot.left, plot.top, plot.right, plot.bottom};
}

// Later elements cover earlier ones: the grid lies under the data, minor lines under major ones,
// and the target and limits on top of the data so that they stay visible.
void CChronolaCtrl::DrawElements(CDC* pDC) {
    if (m_statisticalOnlyMode != 0) {
        statisticsTitle.text = m_dataLabel.GetString();
        statisticsTitle.Draw(pDC);
        DrawStatistics(pDC, false);
        return;
    }
    const bool trend = m_isTrend != 0;
    plotArea.Draw(pDC);
    if (m_hasGrid != 0) {
        dataMinorGrid.Draw(pDC);
        dataGrid.Draw(pDC);
        trendMinorGrid.Draw(pDC);
        trendGrid.Draw(pDC);
    }
    if (trend) {
        trendPlot.SetPlotType(m_plotType);
        // The colours chosen in addData count only if a limit was set when the last value was
        // added.
        trendPlot.SetUseRecordColors(judged);
        trendPlot.Draw(pDC);
    } else if (valueCount > 1) {
        // One value has no spread to divide into bins, so the axes are drawn without bars or
        // curve.
        histogram.Draw(pDC);
        if (m_hasNormDist != 0) normalCurve.Draw(pDC);
    }
    dataMinorAxis.Draw(pDC);
    dataAxis.Draw(pDC);
    // From the next paint on, LayoutElements measures the label height with the real context.
    m_dataAxisDrawn = true;
    const bool captions = m_layoutLevel < kNoCaptions;
    dataCaption.text = m_dataLabel.GetString();
    if (captions) dataCaption.Draw(pDC);
    trendAxis.Draw(pDC);
    trendMinorAxis.Draw(pDC);
    if (captions) trendCaption.Draw(pDC);
    if (m_hasTarget != 0 && target) targetLine.Draw(pDC);
    // At 100 percent the warning line would coincide with its limit and at 0 it would lie on zero,
    // so neither is drawn.
    const bool warnings = warningLevel >= 1 && warningLevel <= 99;
    if (m_hasUpperLimit != 0) {
        if (warnings) upperWarningLine.Draw(pDC);
        upperLine.Draw(pDC);
    }
    if (m_hasLowerLimit != 0) {
        if (warnings) lowerWarningLine.Draw(pDC);
        lowerLine.Draw(pDC);
    }
    const bool titleAndStatistics = m_layoutLevel < kNoTitleOrStatistics;
    if (m_hasGraphTitle != 0 && titleAndStatistics) {
        title.text = m_graphTitle.GetString();
        title.Draw(pDC);
    }
    if (m_hasStatisticalVal != 0 && titleAndStatistics) DrawStatistics(pDC, !trend);
}

// The rectangles must already be in place, from LayoutStatisticsOnly or LayoutElements. The
// deviation takes its digits from deviationDigits, unlike the other lines, which use the data's
// own setting.
void CChronolaCtrl::DrawStatistics(CDC* pDC, bool withDivision) {
    const int digits = m_dataDecimalDigit;
    const auto draw = [pDC](graphfw::CGraphTitle& text, std::string line) {
        text.text = std::move(line);
        text.Draw(pDC);
    };
    draw(meanText, StatisticsLine(loadedText(IDS_MEAN), mean, digits));
    draw(sdText, StatisticsLine(loadedText(IDS_STD_DEVIATION), stdDeviation, deviationDigits(digits)));
    draw(maxText, StatisticsLine(loadedText(IDS_MAXIMUM), dataMax, digits));
    draw(minText, StatisticsLine(loadedText(IDS_MINIMUM), dataMin, digits));
    if (withDivision) draw(divisionText, StatisticsLine(loadedText(IDS_DIVISION_WIDTH), divisionWidth, digits));
}

}  // namespace chronola
