// The picture both spectral graphs share: colours and ranges pushed into the elements, their layout, and
// the frame, axes, captions, title and colour strip around the spectra.

#include <algorithm>
#include <initializer_list>

#include "framework/WavelengthGraphControl.h"
#include "gdi/CDC.h"

namespace graphfw {

void CWavelengthGraphControl::applyColors() {
    title.textColor = TranslateColor(m_graphTitleColor);
    plotArea.SetFillColor(TranslateColor(m_plotAreaColor));
    plotArea.SetFrameColor(TranslateColor(m_plotAreaFrmColor));
    for (CGraphGrid* grid : {&xGrid, &xMinorGrid, &yGrid, &yMinorGrid})
        grid->SetColor(TranslateColor(m_gridColor));
    const auto axisColors = [this](CGraphAxis& axis, OLE_COLOR colour) {
        axis.SetAxisColor(TranslateColor(colour));
        axis.SetLabelColor(TranslateColor(colour));
    };
    axisColors(xAxis, m_fstAxisColor);
    axisColors(xMinorAxis, m_fstAxisColor);
    xCaption.textColor = TranslateColor(m_fstLabelColor);
    axisColors(yAxis, m_scdAxisColor);
    axisColors(yMinorAxis, m_scdAxisColor);
    yCaption.textColor = TranslateColor(m_scdLabelColor);
    axisColors(diffAxis, m_trdAxisColor);
    axisColors(diffMinorAxis, m_trdAxisColor);
    diffCaption.textColor = TranslateColor(m_trdLabelColor);
}

void CWavelengthGraphControl::applyRanges() {
    const auto scale = [](CAxisScale& element, float min, float max, float base, float unit) {
        element.SetRange(min, max);
        element.SetBase(base);
        element.SetMajorUnit(unit);
    };
    scale(xAxis, m_firstItemMin, m_firstItemMax, 0.0f, m_firstItemMajorUnit);
    scale(xGrid, m_firstItemMin, m_firstItemMax, 0.0f, m_firstItemMajorUnit);
    scale(xMinorAxis, m_firstItemMin, m_firstItemMax, 0.0f, m_firstItemMinorUnit);
    scale(xMinorGrid, m_firstItemMin, m_firstItemMax, 0.0f, m_firstItemMinorUnit);
    colorBar.SetRange(m_firstItemMin, m_firstItemMax);

    const auto decimals = static_cast<short>(yDecimals);
    scale(yAxis, m_scdItemMin, m_scdItemMax, m_scdItemMin, m_scdItemMajorUnit);
    scale(yGrid, m_scdItemMin, m_scdItemMax, m_scdItemMin, m_scdItemMajorUnit);
    scale(yMinorAxis, m_scdItemMin, m_scdItemMax, m_scdItemMin, m_scdItemMinorUnit);
    scale(yMinorGrid, m_scdItemMin, m_scdItemMax, m_scdItemMin, m_scdItemMinorUnit);
    yAxis.SetDecimals(decimals);
    yGrid.SetDecimals(decimals);
    yMinorAxis.SetDecimals(static_cast<short>(decimals + 1));
    yMinorGrid.SetDecimals(decimals + 1);

    scale(diffAxis, m_trdItemMin, m_trdItemMax, m_trdItemMin, m_trdItemMajorUnit);
    scale(diffMinorAxis, m_trdItemMin, m_trdItemMax, m_trdItemMin, m_trdItemMinorUnit);
    diffAxis.SetDecimals(decimals);
    diffMinorAxis.SetDecimals(static_cast<short>(decimals + 1));

    sampleSeries.SetRange(m_firstItemMin, m_firstItemMax, m_scdItemMin, m_scdItemMax);
    targetSeries.SetRange(m_firstItemMin, m_firstItemMax, m_scdItemMin, m_scdItemMax);
    diffBars.SetRange(m_firstItemMin, m_firstItemMax, m_trdItemMin, m_trdItemMax);
}

void CWavelengthGraphControl::placeElement(CGraphElement& element, int left, int top, int right, int bottom) {
    const RECT rect{left, top, right, bottom};
    element.SetRect(&rect);
}

int CWavelengthGraphControl::layoutGap(CDC* pDC) { return xAxis.GetLabelHeight(pDC) / 2; }

void CWavelengthGraphControl::layout(CDC* pDC, const CRect& r, const StripCaption& stripCaption) {
    const auto place = &CWavelengthGraphControl::placeElement;
    const int m = layoutGap(pDC);
    const int labelWidth = yAxis.GetLabelWidth(pDC);
    const int colorBarHeight = m_hasColorBar ? std::min((r.bottom - r.top) / 20, 30) : 0;
    int top = r.top;
    if (m_hasGraphTitle) {
        place(title, r.left + m, r.top + m, r.right - m, r.top + m + title.GetTextHeight(pDC));
        top = title.bottom;
    }
    const int xLabelHeight = xAxis.GetLabelHeight(pDC);
    // Three half-label gaps down the picture, and one more above a caption under the colour strip.
    const int stripCaptionSpace = stripCaption.present ? m + stripCaption.height : 0;
    const int bottom = r.bottom - 3 * m - stripCaptionSpace - colorBarHeight - xCaption.GetTextHeight(pDC) -
                       xLabelHeight - xAxis.GetTickLength();
    place(yCaption, r.left + m, top + m, r.left + m + yCaption.GetTextHeight(pDC), bottom);
    place(yAxis, yCaption.right + m, top + m, yCaption.right + m + labelWidth, bottom);
    place(yMinorAxis, yAxis.left, yAxis.top, yAxis.right, yAxis.bottom);
    const int end = m_hasRefDiff
                        ? r.right - 2 * m - labelWidth - diffCaption.GetTextHeight(pDC) - diffAxis.GetTickLength()
                        : r.right - xAxis.GetLabelWidth(pDC) / 2 - m;
    place(xAxis, yAxis.right, bottom, end, bottom + xLabelHeight + xAxis.GetTickLength());
    place(xMinorAxis, xAxis.left, xAxis.top, xAxis.right, xAxis.bottom);
    place(xCaption, xAxis.left, xAxis.bottom + m, xAxis.right, xAxis.bottom + m + xCaption.GetTextHeight(pDC));
    place(diffAxis, xAxis.right, yAxis.top, xAxis.right + labelWidth + diffAxis.GetTickLength(), yAxis.bottom);
    place(diffMinorAxis, diffAxis.left, diffAxis.top, diffAxis.right, diffAxis.bottom);
    place(diffCaption, diffAxis.right + m, diffAxis.top, diffAxis.right + m + diffCaption.GetTextHeight(pDC),
          diffAxis.bottom);
    place(colorBar, xCaption.left, xCaption.bottom + m, xCaption.right, xCaption.bottom + m + colorBarHeight);
    for (CGraphElement* plot : std::initializer_list<CGraphElement*>{
             &plotArea, &xGrid, &xMinorGrid, &yGrid, &yMinorGrid, &targetSeries, &sampleSeries, &diffBars}) {
        place(*plot, yAxis.right, yAxis.top, xAxis.right, xAxis.top);
    }
}

void CWavelengthGraphControl::drawFrame(CDC* pMemDC, const CRect& rect, const StripCaption& stripCaption) {
    // The label sizes the layout measures follow the ranges of the axes.
    applyRanges();
    layout(pMemDC, rect, stripCaption);
    applyColors();
    applyRanges();

    plotArea.Draw(pMemDC);
    if (m_hasGrid) {
        xMinorGrid.Draw(pMemDC);
        xGrid.Draw(pMemDC);
        yMinorGrid.Draw(pMemDC);
        yGrid.Draw(pMemDC);
    }
    xMinorAxis.Draw(pMemDC);
    xAxis.Draw(pMemDC);
    xCaption.text = m_fstLabel.GetString();
    xCaption.Draw(pMemDC);
    yMinorAxis.Draw(pMemDC);
    yAxis.Draw(pMemDC);
    yCaption.text = m_scdLabel.GetString();
    yCaption.Draw(pMemDC);
    if (m_hasRefDiff) {
        diffMinorAxis.Draw(pMemDC);
        diffAxis.Draw(pMemDC);
        diffCaption.text = m_trdLabel.GetString();
        diffCaption.Draw(pMemDC);
    }
}

void CWavelengthGraphControl::drawTitleAndStrip(CDC* pMemDC) {
    if (m_hasGraphTitle) {
        title.text = m_graphTitle.GetString();
        title.Draw(pMemDC);
    }
    if (m_hasColorBar)
        colorBar.Draw(pMemDC);
}

}  // namespace graphfw
