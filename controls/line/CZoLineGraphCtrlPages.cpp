// The control's own property sheet: the five pages filled from the properties, and the one apply routine
// that takes all of them back, whichever page is applied.

#include <memory>
#include <vector>

#include "CColumnAxisPropPage.h"
#include "CDataAxisPropPage.h"
#include "CDispPropPage.h"
#include "CTitlePropPage.h"
#include "CZoLineGraphCtrl.h"
#include "ZoLineGraphIds.h"
#include "framework/GraphColorPage.h"

namespace zolinegraph {

namespace {

// Tests the whole BOOL before narrowing it: a plain cast to short would turn 0x10000 into 0, while
// this gives 1.
short flag(BOOL value) { return value ? 1 : 0; }

constexpr graphfw::GraphColorPageIds kColorPageIds{
    IDD_COLOR_PAGE, kColorPage, IDC_BACK_COLOR, IDC_PLOT_AREA_COLOR, IDC_PLOT_FRAME_COLOR, IDC_GRID_COLOR,
    IDC_ALARM_ZONE_COLOR, true};

// Gives null both for a null page and for a page of another class, so applySheet can test one
// result and skip that page's block.
template <class Page>
Page* openPage(CPropertyPage* page) {
    return dynamic_cast<Page*>(page);
}

}  // namespace

// The initialisers are positional: the four automatic flags, then the four values, each in the
// order minimum, maximum, major, minor. SetRange has the maximum first, so the two orders must not
// be mixed up.
graphfw::AxisPageScale CZoLineGraphCtrl::dataScale() const {
    return {m_autoRangeMin != 0,  m_autoRangeMax != 0,  m_autoRangeMjUnit != 0, m_autoRangeMiUnit != 0,
            m_dataRangeMin,       m_dataRangeMax,       m_dataRangeMjUnit,       m_dataRangeMiUnit};
}

// Each page is filled completely before it is moved into the list, as its pointer is empty
// afterwards. The kind stored beside a page is the key applySheet later looks it up by. Colours
// are resolved to RGB here, so applying the sheet stores RGB values even where a property held a
// system colour index.
void CZoLineGraphCtrl::showProperty() {
    std::vector<graphfw::GraphPage> pages;

    auto display = std::make_unique<CDispPropPage>(this);
    display->hasGrid = m_hasGrid != 0;
    display->hasTolerance = m_hasTolerance != 0;
    display->displayAllData = m_displayAllData != 0;
    display->targetColor = TranslateColor(m_targetColor);
    display->sampleColor = TranslateColor(m_sampleColor);
    display->nonSelectedColor = TranslateColor(m_nonActSampleColor);
    pages.push_back({kDisplayPage, std::move(display)});

    auto dataAxis = std::make_unique<CDataAxisPropPage>(this, dataLabel);
    // The last value is the chosen flag; it starts as FALSE so that an untouched font leaves the
    // stored size alone when the sheet is applied.
    dataAxis->captionFont = {dataLabelFont, static_cast<int>(m_dataLabelFontSize), FALSE};
    dataAxis->scale = dataScale();
    dataAxis->labelColor = TranslateColor(m_dataLabelColor);
    dataAxis->axisColor = TranslateColor(m_dataAxisColor);
    // Passed to the page only: applySheet does not read the decimals back.
    dataAxis->decimals = m_dataDecimalDigit;
    pages.push_back({kDataAxisPage, std::move(dataAxis)});

    auto columnAxis = std::make_unique<CColumnAxisPropPage>(this);
    columnAxis->labelFont = {columnLabelFont, static_cast<int>(m_columnLabelFontSize), FALSE};
    columnAxis->labelColor = TranslateColor(m_columnLabelColor);
    pages.push_back({kColumnAxisPage, std::move(columnAxis)});

    auto titlePage = std::make_unique<CTitlePropPage>(this);
    titlePage->text = m_graphTitle;
    titlePage->hasTitle = m_hasTitle != 0;
    titlePage->titleColor = TranslateColor(m_graphTitleColor);
    titlePage->titleFont = {titleFont, static_cast<int>(m_titleFontSize), FALSE};
    pages.push_back({kTitlePage, std::move(titlePage)});

    auto colours = std::make_unique<graphfw::CGraphColorPage>(this, kColorPageIds);
    colours->transparentBack = m_noneFillBack != 0;
    colours->transparentPlotArea = m_noneFillPlotAreaBack != 0;
    colours->backColor = TranslateColor(m_bkColor);
    colours->plotAreaColor = TranslateColor(m_plotAreaColor);
    colours->plotFrameColor = TranslateColor(m_plotAreaFrmColor);
    colours->gridColor = TranslateColor(m_gridColor);
    colours->alarmZoneColor = TranslateColor(m_alarmZoneColor);
    pages.push_back({kColorPage, std::move(colours)});

    runPropertySheet(IDS_PROPERTY_SHEET_TITLE, std::move(pages));
}

// Both arguments are ignored, because the whole sheet is read again whichever page is applied.
void CZoLineGraphCtrl::takePageValues(int, CPropertyPage*) { applySheet(); }

// The properties are stored first, takeFonts follows once the three fonts and their sizes are in
// place, and invalidateGraph runs last because the new range depends on the flags and limits just
// stored.
void CZoLineGraphCtrl::applySheet() {
    if (const auto* display = openPage<CDispPropPage>(pageOfKind(kDisplayPage))) {
        m_hasGrid = flag(display->hasGrid);
        m_displayAllData = flag(display->displayAllData);
        m_hasTolerance = flag(display->hasTolerance);
        m_targetColor = display->targetColor;
        m_sampleColor = display->sampleColor;
        m_nonActSampleColor = display->nonSelectedColor;
    }
    // Declared outside its block and not const, since its scale is written again after the range
    // has been computed.
    auto* dataAxis = openPage<CDataAxisPropPage>(pageOfKind(kDataAxisPage));
    if (dataAxis != nullptr) {
        dataLabelFont = dataAxis->captionFont.font;
        // The font itself is always taken, the size only when a font was picked on the page.
        if (dataAxis->captionFont.chosen) m_dataLabelFontSize = dataAxis->captionFont.size;
        const graphfw::AxisPageScale& scale = dataAxis->scale;
        m_autoRangeMin = flag(scale.autoMin);
        m_autoRangeMax = flag(scale.autoMax);
        m_autoRangeMjUnit = flag(scale.autoMajor);
        m_autoRangeMiUnit = flag(scale.autoMinor);
        // Limits and units are stored even where their flag is automatic; invalidateGraph then
        // replaces those. If the control holds no series, updateRange returns early and the page's
        // numbers stay.
        m_dataRangeMin = scale.min;
        m_dataRangeMax = scale.max;
        m_dataRangeMjUnit = scale.major;
        m_dataRangeMiUnit = scale.minor;
        m_dataLabelColor = dataAxis->labelColor;
        m_dataAxisColor = dataAxis->axisColor;
    }
    if (const auto* columnAxis = openPage<CColumnAxisPropPage>(pageOfKind(kColumnAxisPage))) {
        columnLabelFont = columnAxis->labelFont.font;
        m_columnLabelColor = columnAxis->labelColor;
        if (columnAxis->labelFont.chosen) m_columnLabelFontSize = columnAxis->labelFont.size;
    }
    if (const auto* titlePage = openPage<CTitlePropPage>(pageOfKind(kTitlePage))) {
        m_graphTitle = titlePage->text;
        m_hasTitle = flag(titlePage->hasTitle);
        m_graphTitleColor = titlePage->titleColor;
        titleFont = titlePage->titleFont.font;
        if (titlePage->titleFont.chosen) m_titleFontSize = titlePage->titleFont.size;
    }
    takeFonts();
    if (const auto* colours = openPage<graphfw::CGraphColorPage>(pageOfKind(kColorPage))) {
        m_noneFillBack = flag(colours->transparentBack);
        m_noneFillPlotAreaBack = flag(colours->transparentPlotArea);
        m_bkColor = colours->backColor;
        m_plotAreaColor = colours->plotAreaColor;
        m_plotAreaFrmColor = colours->plotFrameColor;
        m_gridColor = colours->gridColor;
        m_alarmZoneColor = colours->alarmZoneColor;
    }
    // With all four flags automatic, 2 decimals, describeMode 0 and data from 0 to 7.3, niceScale
    // gives units 2 and 1 and a top of 8. updateRange then goes one unit further, so the page gets
    // back 0 to 10.
    invalidateGraph();
    // The range the data gave goes back to the page.
    if (dataAxis != nullptr) dataAxis->scale = dataScale();
}

}  // namespace zolinegraph
