// The picture both spectral graphs share: colours and ranges pushed into the elements, their layout, and
// the frame, axes, captions, title and colour strip around the spectra.

#include <algorithm>
#include <initializer_list>

#include "framework/LabelFit.h"
#include "framework/WavelengthGraphControl.h"
#include "gdi/CDC.h"

namespace graphfw {

// An OLE_COLOR may name a system colour, so TranslateColor resolves each one to RGB on every
// drawFrame. The minor axes take the colour of their major one, and the four grids share
// m_gridColor.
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

// Gives the same limits to the elements that share a direction, because axes, grids and spectra
// line up only while their ranges agree. drawFrame calls it before measuring the layout and again
// once a level is chosen.
void CWavelengthGraphControl::applyRanges() {
    const auto scale = [](CAxisScale& element, float min, float max, float base, float unit) {
        element.SetRange(min, max);
        element.SetBase(base);
        element.SetMajorUnit(unit);
    };
    // The wavelength scales have base 0; the value scales below take their own minimum as base.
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
    // The minor scale gets one decimal more than the major one: yDecimals of 1 gives 2 here.
    yMinorAxis.SetDecimals(static_cast<short>(decimals + 1));
    yMinorGrid.SetDecimals(decimals + 1);

    scale(diffAxis, m_trdItemMin, m_trdItemMax, m_trdItemMin, m_trdItemMajorUnit);
    scale(diffMinorAxis, m_trdItemMin, m_trdItemMax, m_trdItemMin, m_trdItemMinorUnit);
    diffAxis.SetDecimals(decimals);
    diffMinorAxis.SetDecimals(static_cast<short>(decimals + 1));

    sampleSeries.SetRange(m_firstItemMin, m_firstItemMax, m_scdItemMin, m_scdItemMax);
    targetSeries.SetRange(m_firstItemMin, m_firstItemMax, m_scdItemMin, m_scdItemMax);
    // The bars share the wavelength range of the spectra but take the vertical range of the third
    // axis, so they read against diffAxis.
    diffBars.SetRange(m_firstItemMin, m_firstItemMax, m_trdItemMin, m_trdItemMax);
}

// Half the height of a wavelength label is the gap used throughout the layout, so spacing follows
// the font: a height of 13 gives 6.
int CWavelengthGraphControl::layoutGap(CDC* pDC) { return xAxis.GetLabelHeight(pDC) / 2; }

// Places the elements for the level in m_layoutLevel, which must be set before the call. A part
// shows only while the level is below its threshold, so a higher level never shows more; dropped
// labels, captions and strip count as size 0. The order of the place calls matters, as most read
// edges set by an earlier one. Returns the plot rectangle, by which FitLayout can judge the level.
RECT CWavelengthGraphControl::layout(CDC* pDC, const CRect& r, const StripCaption& stripCaption) {
    const auto place = &graphfw::placeElement;
    const int level = m_layoutLevel;
    const bool titled = m_hasGraphTitle && level < kNoTitleOrStrip;
    const bool strip = m_hasColorBar && level < kNoTitleOrStrip;
    const bool captions = level < kNoCaptions;
    const bool refDiff = m_hasRefDiff && level < kNoDifferenceAxis;
    // Set both ways on each call, so that labels hidden at one level return when a lower level is
    // tried.
    yAxis.ShowLabels(level < kNoValueLabels);
    xAxis.ShowLabels(level < kNoWavelengthLabels);
    const auto captionHeight = [pDC, captions](CGraphTitle& caption) { return captions ? caption.GetTextHeight(pDC) : 0; };

    const int m = layoutGap(pDC);
    const int labelWidth = level < kNoValueLabels ? yAxis.GetLabelWidth(pDC) : 0;
    // A twentieth of the height, at most 30: a picture 400 high gives 20, one 900 high gives 30.
    const int colorBarHeight = strip ? std::min((r.bottom - r.top) / 20, 30) : 0;
    int top = r.top;
    if (titled) {
        place(title, r.left + m, r.top + m, r.right - m, r.top + m + title.GetTextHeight(pDC));
        top = title.bottom;
    }
    const int xLabelHeight = level < kNoWavelengthLabels ? xAxis.GetLabelHeight(pDC) : 0;
    // Three half-label gaps down the picture, and one more above a caption under the colour strip.
    const int stripCaptionSpace = stripCaption.present && level < kNoTitleOrStrip ? m + stripCaption.height : 0;
    // Worked up from the lower edge. With r.bottom 400, m 6, strip 20, caption 14, label 12, tick
    // 5 and no strip caption, bottom is 331; the axis then ends at 348, the caption spans 354 to
    // 368 and the strip 374 to 394, leaving one gap.
    const int bottom = r.bottom - 3 * m - stripCaptionSpace - colorBarHeight - captionHeight(xCaption) - xLabelHeight -
                       xAxis.GetTickLength();
    place(yCaption, r.left + m, top + m, r.left + m + captionHeight(yCaption), bottom);
    place(yAxis, yCaption.right + m, top + m, yCaption.right + m + labelWidth, bottom);
    place(yMinorAxis, yAxis.left, yAxis.top, yAxis.right, yAxis.bottom);
    const int xLabelHalf = level < kNoWavelengthLabels ? xAxis.GetLabelWidth(pDC) / 2 : 0;
    // Without a difference axis, half a label is kept free because the last wavelength label can
    // reach past the axis end. With one, the label width measured on yAxis is reserved for
    // diffAxis too: r.right 500, m 6, labels 30, caption 14 and tick 5 put the end at 439.
    const int end = refDiff ? r.right - 2 * m - labelWidth - captionHeight(diffCaption) - diffAxis.GetTickLength()
                            : r.right - xLabelHalf - m;
    place(xAxis, yAxis.right, bottom, end, bottom + xLabelHeight + xAxis.GetTickLength());
    place(xMinorAxis, xAxis.left, xAxis.top, xAxis.right, xAxis.bottom);
    place(xCaption, xAxis.left, xAxis.bottom + m, xAxis.right, xAxis.bottom + m + captionHeight(xCaption));
    place(diffAxis, xAxis.right, yAxis.top, xAxis.right + labelWidth + diffAxis.GetTickLength(), yAxis.bottom);
    place(diffMinorAxis, diffAxis.left, diffAxis.top, diffAxis.right, diffAxis.bottom);
    place(diffCaption, diffAxis.right + m, diffAxis.top, diffAxis.right + m + captionHeight(diffCaption),
          diffAxis.bottom);
    place(colorBar, xCaption.left, xCaption.bottom + m, xCaption.right, xCaption.bottom + m + colorBarHeight);
    // One common rectangle keeps grids, spectra and bars aligned with each other and with the axes
    // that border it.
    for (CGraphElement* plot : std::initializer_list<CGraphElement*>{
             &plotArea, &xGrid, &xMinorGrid, &yGrid, &yMinorGrid, &targetSeries, &sampleSeries, &diffBars}) {
        place(*plot, yAxis.right, yAxis.top, xAxis.right, xAxis.top);
    }
    return RECT{plotArea.left, plotArea.top, plotArea.right, plotArea.bottom};
}

// Lays out and paints everything except the title, the strip and the spectra. Returns false when
// no level fits, after painting only the DrawTooSmall substitute.
bool CWavelengthGraphControl::drawFrame(CDC* pMemDC, const CRect& rect, const StripCaption& stripCaption) {
    // The label sizes the layout measures follow the ranges of the axes.
    applyRanges();
    // layout reads the level from the member, so each trial stores it first; the result then
    // replaces the last trial's value and is negative when nothing fits.
    m_layoutLevel = FitLayout(kLayoutLevels, [&](int level) {
        m_layoutLevel = level;
        return layout(pMemDC, rect, stripCaption);
    });
    applyColors();
    if (m_layoutLevel < 0) {
        DrawTooSmall(pMemDC, plotArea, rect, TranslateColor(m_fstAxisColor));
        return false;
    }
    applyRanges();

    // The plot area goes first because its fill would cover the grid, and minor lines precede
    // major ones so that the major lines stay on top.
    plotArea.Draw(pMemDC);
    if (m_hasGrid) {
        xMinorGrid.Draw(pMemDC);
        xGrid.Draw(pMemDC);
        yMinorGrid.Draw(pMemDC);
        yGrid.Draw(pMemDC);
    }
    const bool captions = m_layoutLevel < kNoCaptions;
    xMinorAxis.Draw(pMemDC);
    xAxis.Draw(pMemDC);
    xCaption.text = m_fstLabel.GetString();
    if (captions) xCaption.Draw(pMemDC);
    yMinorAxis.Draw(pMemDC);
    yAxis.Draw(pMemDC);
    yCaption.text = m_scdLabel.GetString();
    if (captions) yCaption.Draw(pMemDC);
    // Must match the refDiff condition in layout, which reserves room for this axis only then.
    if (m_hasRefDiff && m_layoutLevel < kNoDifferenceAxis) {
        diffMinorAxis.Draw(pMemDC);
        diffAxis.Draw(pMemDC);
        diffCaption.text = m_trdLabel.GetString();
        if (captions) diffCaption.Draw(pMemDC);
    }
    return true;
}

// Uses the rectangles set by layout, so it has to follow drawFrame.
void CWavelengthGraphControl::drawTitleAndStrip(CDC* pMemDC) {
    if (!showsTitleAndStrip()) return;
    if (m_hasGraphTitle) {
        title.text = m_graphTitle.GetString();
        title.Draw(pMemDC);
    }
    if (m_hasColorBar)
        colorBar.Draw(pMemDC);
}

}  // namespace graphfw
