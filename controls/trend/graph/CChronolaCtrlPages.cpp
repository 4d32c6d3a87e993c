// The control's own property sheet: its pages filled from the properties, and the values of the open pages
// taken back whenever one of them is applied.

#include <memory>
#include <vector>

#include "CChronolaCtrl.h"
#include "CDataAxisPpg.h"
#include "CGraphColorPpg.h"
#include "CShowPropertyPpg.h"
#include "CStatisticPropPage.h"
#include "CTitlePpg.h"
#include "CTrendAxisPpg.h"
#include "ChronolaIds.h"
#include "framework/FontButton.h"

namespace chronola {

namespace {

// Moves the control's settings to the pages of its property sheet and back. showProperty picks one
// of two sheets by mode, and each fills its pages from the properties before the sheet runs. The
// sheet takes ownership of the pages, while openPages keeps plain pointers to them for as long as
// it runs. ApplyPages reads the values through those pointers, stores them, then recomputes and
// redraws. The open pages are read together, so a page needs correct starting values even if the
// user never touches it.
template <typename Page>
void takeFont(const Page& page, LOGFONT& font, LONG& size, graphfw::CGraphTitle& text) {
    graphfw::takePageFont(page.font, page.fontSize, page.fontChanged != 0, font, size, text);
}

// Points, as the control keeps a size, in tenths of a point, as a page keeps it.
int tenthsOf(LONG points) { return static_cast<int>(points) * 10; }

}  // namespace

void CChronolaCtrl::showProperty() {
    if (m_statisticalOnlyMode != 0) showStatisticsSheet();
    else showGraphSheet();
}

// The page's text colour and font stand for all the statistics lines at once, and they are the
// same properties that the graph sheet offers for the value axis caption.
void CChronolaCtrl::showStatisticsSheet() {
    auto page = std::make_unique<CStatisticPropPage>(this);
    page->backColor = TranslateColor(m_backColor);
    page->textColor = TranslateColor(m_dataLabelColor);
    page->font = dataLabelFont;
    page->fontSize = tenthsOf(m_dataLabelFontSize);
    // The pointer has to be taken before the move below, which leaves page empty.
    openPages.statistics = page.get();
    std::vector<graphfw::GraphPage> pages;
    pages.push_back({kStatisticsPage, std::move(page)});
    runPropertySheet(IDS_STATISTICS_SHEET_TITLE, std::move(pages));
    // The pages were handed over with the vector and openPages does not own them, so the pointers
    // are dropped as soon as the sheet returns.
    openPages = {};
}

// A value filled in here needs its counterpart in the matching apply method. If one is missing
// here, applying any page would overwrite the property with the page's default.
void CChronolaCtrl::showGraphSheet() {
    auto display = std::make_unique<CShowPropertyPpg>(this);
    display->hasGrid = m_hasGrid;
    display->hasStatistics = m_hasStatisticalVal;
    display->hasTarget = m_hasTarget;
    display->hasUpperLimit = m_hasUpperLimit;
    display->hasLowerLimit = m_hasLowerLimit;
    display->sampleColor = TranslateColor(m_sampleDataColor);
    display->targetColor = TranslateColor(m_targetDataColor);
    display->markSize = m_dataMarkSize;
    display->plotType = m_plotType;
    display->showAllData = m_showAllData;

    auto valueAxis = std::make_unique<CDataAxisPpg>(this);
    // Filled by position, with each minimum before its maximum. AutoRange fills its own structure
    // with the maximum first, so the two lists cannot be copied from each other.
    valueAxis->scale = {m_autoRangeMin, m_autoRangeMax, m_autoRangeMajorUnit, m_autoRangeMinorUnit,
                        m_axisMin,      m_axisMax,      m_axisMajorUnit,      m_axisMinorUnit};
    valueAxis->caption = m_dataLabel;
    valueAxis->sigmaRange = m_isSigmaInterval;
    valueAxis->divisions = static_cast<int>(m_divCount);
    valueAxis->axisColor = TranslateColor(m_dataAxisColor);
    valueAxis->captionColor = TranslateColor(m_dataLabelColor);
    valueAxis->font = dataLabelFont;
    valueAxis->fontSize = tenthsOf(m_dataLabelFontSize);
    // The data's extremes and decimals go to the page for its own use; applyValueAxisPage does not
    // take them back.
    valueAxis->dataMax = dataMax;
    valueAxis->dataMin = dataMin;
    valueAxis->decimals = m_dataDecimalDigit;

    auto categoryAxis = std::make_unique<CTrendAxisPpg>(this);
    // One page serves both modes. applyCategoryAxisPage makes the same choice when it stores the
    // caption, so the other mode's caption survives.
    categoryAxis->caption = m_isTrend != 0 ? m_trendLabel : m_freqLabel;
    categoryAxis->axisColor = TranslateColor(m_trendAxisColor);
    categoryAxis->captionColor = TranslateColor(m_trendLabelColor);
    categoryAxis->font = trendLabelFont;
    categoryAxis->fontSize = tenthsOf(m_trendLabelFontSize);

    auto titlePage = std::make_unique<CTitlePpg>(this);
    titlePage->hasTitle = m_hasGraphTitle;
    titlePage->text = m_graphTitle;
    titlePage->titleColor = TranslateColor(m_graphTitleColor);
    titlePage->font = titleFont;
    titlePage->fontSize = tenthsOf(m_titleFontSize);

    auto colours = std::make_unique<CGraphColorPpg>(this);
    colours->transparentBack = m_noneFillBack;
    colours->transparentPlotArea = m_noneFillPlotAreaBack;
    colours->backColor = TranslateColor(m_backColor);
    colours->plotAreaColor = TranslateColor(m_plotAreaColor);
    colours->plotFrameColor = TranslateColor(m_plotAreaFrmColor);
    colours->gridColor = TranslateColor(m_gridColor);

    // Also filled by position, the last place being the statistics page, which this sheet lacks.
    // It must come before the moves below, after which these pointers are empty.
    openPages = {display.get(), valueAxis.get(), categoryAxis.get(), titlePage.get(), colours.get(), nullptr};
    std::vector<graphfw::GraphPage> pages;
    pages.push_back({kDisplayPage, std::move(display)});
    pages.push_back({kValueAxisPage, std::move(valueAxis), 0, m_dataLabel});
    pages.push_back({kCategoryAxisPage, std::move(categoryAxis)});
    pages.push_back({kTitlePage, std::move(titlePage)});
    pages.push_back({kColorPage, std::move(colours)});
    runPropertySheet(IDS_SHEET_TITLE, std::move(pages));
    openPages = {};
}

// A page that is not open has a null pointer and is skipped. The statistics mode changes just
// colours and fonts, so it needs no new computation.
void CChronolaCtrl::ApplyPages() {
    if (m_statisticalOnlyMode != 0) {
        if (openPages.statistics) applyStatisticsPage(*openPages.statistics);
    } else {
        if (openPages.display) applyDisplayPage(*openPages.display);
        if (openPages.title) applyTitlePage(*openPages.title);
        if (openPages.valueAxis) applyValueAxisPage(*openPages.valueAxis);
        if (openPages.categoryAxis) applyCategoryAxisPage(*openPages.categoryAxis);
        if (openPages.colors) applyColorPage(*openPages.colors);
        // This follows the page values because the number of divisions and the automatic range
        // flags feed into it. ComputeStatistics adjusts the axis itself when it has data or a
        // target; without either it returns false, and the new axis settings still have to be
        // worked through here.
        if (!ComputeStatistics()) AutoRange();
    }
    InvalidateControl();
    // Tells the container that the control's saved state has changed.
    SetModifiedFlag();
}

void CChronolaCtrl::applyStatisticsPage(const StatisticsPageValues& page) {
    m_backColor = page.backColor;
    m_dataLabelColor = page.textColor;
    // The five lines share one font property, so each pass stores into the same font and size
    // while handing a different text element to takeFont.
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
    // Comes last, once the new sample colour and mark size are stored.
    takeSampleLook();
}

void CChronolaCtrl::applyTitlePage(const TitlePageValues& page) {
    m_hasGraphTitle = static_cast<short>(page.hasTitle);
    m_graphTitle = page.text;
    m_graphTitleColor = page.titleColor;
    takeFont(page, titleFont, m_titleFontSize, title);
}

// The scale is stored as entered, and ApplyPages then lets AutoRange adjust it according to the
// flags taken here.
void CChronolaCtrl::applyValueAxisPage(const ValueAxisPageValues& page) {
    m_autoRangeMin = static_cast<short>(page.scale.autoMin);
    m_autoRangeMax = static_cast<short>(page.scale.autoMax);
    m_autoRangeMajorUnit = static_cast<short>(page.scale.autoMajor);
    m_autoRangeMinorUnit = static_cast<short>(page.scale.autoMinor);
    m_axisMin = page.scale.min;
    m_axisMax = page.scale.max;
    m_axisMajorUnit = page.scale.major;
    m_axisMinorUnit = page.scale.minor;
    m_dataLabel = page.caption;
    // Stored without a range check; BinCount limits the number when the bins are computed.
    m_divCount = page.divisions;
    m_isSigmaInterval = static_cast<short>(page.sigmaRange);
    m_dataAxisColor = page.axisColor;
    m_dataLabelColor = page.captionColor;
    takeFont(page, dataLabelFont, m_dataLabelFontSize, dataCaption);
    // The sigma interval replaces the limits just taken from the page, so it has to follow them: a
    // mean of 50 and a deviation of 2 give 44 to 56. FLT_MAX marks statistics that have not been
    // computed, and three times that value would overflow to infinity.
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
