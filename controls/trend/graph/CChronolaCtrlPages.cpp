// Taking the values of the open pages of the control's own sheet.

#include "CChronolaCtrl.h"

namespace chronola {

namespace {

// A page's font goes to the text that draws with it; its point size (tenths) only when it was chosen anew.
template <typename Page>
void takeFont(const Page& page, LOGFONT& font, LONG& size, graphfw::CGraphTitle& text) {
    font = page.font;
    text.SetFont(&font);
    if (!page.fontChanged) return;
    size = page.fontSize / 10;
    text.SetPointSize(size);
}

}  // namespace

void CChronolaCtrl::ApplyPages() {
    if (m_statisticalOnlyMode != 0) {
        if (openPages.statistics) applyStatisticsPage(*openPages.statistics);
    } else {
        if (openPages.display) applyDisplayPage(*openPages.display);
        if (openPages.title) applyTitlePage(*openPages.title);
        if (openPages.valueAxis) applyValueAxisPage(*openPages.valueAxis);
        if (openPages.categoryAxis) applyCategoryAxisPage(*openPages.categoryAxis);
        if (openPages.colors) applyColorPage(*openPages.colors);
        if (!ComputeStatistics()) AutoRange();
    }
    InvalidateControl();
    SetModifiedFlag();
}

void CChronolaCtrl::applyStatisticsPage(const StatisticsPageValues& page) {
    m_backColor = page.backColor;
    m_dataLabelColor = page.textColor;
    for (graphfw::CGraphTitle* text : {&statisticsTitle, &meanText, &sdText, &maxText, &minText})
        takeFont(page, dataLabelFont, m_dataLabelFontSize, *text);
}

void CChronolaCtrl::applyDisplayPage(const DisplayPageValues& page) {
    m_hasGrid = static_cast<short>(page.hasGrid);
    m_hasStatisticalVal = static_cast<short>(page.hasStatistics);
    m_hasTarget = static_cast<short>(page.hasTarget);
    m_hasUpperLimit = static_cast<short>(page.hasUpperLimit);
    m_hasLowerLimit = static_cast<short>(page.hasLowerLimit);
    m_sampleDataColor = page.sampleColor;
    m_targetDataColor = page.targetColor;
    m_dataMarkSize = static_cast<short>(page.markSize);
    m_plotType = static_cast<short>(page.plotType);
    m_showAllData = static_cast<short>(page.showAllData);
    takeSampleLook();
}

void CChronolaCtrl::applyTitlePage(const TitlePageValues& page) {
    m_hasGraphTitle = static_cast<short>(page.hasTitle);
    m_graphTitle = page.text;
    m_graphTitleColor = page.titleColor;
    takeFont(page, titleFont, m_titleFontSize, title);
}

void CChronolaCtrl::applyValueAxisPage(const ValueAxisPageValues& page) {
    m_autoRangeMin = static_cast<short>(page.autoMin);
    m_autoRangeMax = static_cast<short>(page.autoMax);
    m_autoRangeMajorUnit = static_cast<short>(page.autoMajor);
    m_autoRangeMinorUnit = static_cast<short>(page.autoMinor);
    m_axisMin = page.min;
    m_axisMax = page.max;
    m_axisMajorUnit = page.major;
    m_axisMinorUnit = page.minor;
    m_dataLabel = page.caption;
    m_divCount = page.divisions;
    m_isSigmaInterval = static_cast<short>(page.sigmaRange);
    m_dataAxisColor = page.axisColor;
    m_dataLabelColor = page.captionColor;
    takeFont(page, dataLabelFont, m_dataLabelFontSize, dataCaption);
    if (m_isSigmaInterval != 0 && stdDeviation != FLT_MAX && mean != FLT_MAX) {
        m_axisMax = mean + 3.0f * stdDeviation;
        m_axisMin = mean - 3.0f * stdDeviation;
    }
}

void CChronolaCtrl::applyCategoryAxisPage(const CategoryAxisPageValues& page) {
    (m_isTrend != 0 ? m_trendLabel : m_freqLabel) = page.caption;
    m_trendAxisColor = page.axisColor;
    m_trendLabelColor = page.captionColor;
    takeFont(page, trendLabelFont, m_trendLabelFontSize, trendCaption);
}

void CChronolaCtrl::applyColorPage(const ColorPageValues& page) {
    m_noneFillBack = static_cast<short>(page.transparentBack);
    m_noneFillPlotAreaBack = static_cast<short>(page.transparentPlotArea);
    m_backColor = page.backColor;
    m_plotAreaColor = page.plotAreaColor;
    m_plotAreaFrmColor = page.plotFrameColor;
    m_gridColor = page.gridColor;
}

}  // namespace chronola
