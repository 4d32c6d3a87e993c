// The control's own property sheet: the pages filled from the properties, and each page's values taken
// back when it is applied.

#include <memory>
#include <vector>

#include "CZoSpecGraphCtrl.h"
#include "ZovSpectralGraphIds.h"
#include "framework/GraphColorPage.h"
#include "framework/SpectralAxisPage.h"
#include "framework/SpectralDisplayPage.h"
#include "framework/SpectralTitlePage.h"

namespace zovspectralgraph {

namespace {

// The accepted limits of the axes' pages and the axes' display decimals.
constexpr float kFirstAxisLowest = 300.0f;
constexpr float kFirstAxisHighest = 800.0f;
constexpr float kValueAxisLowest = -300.0f;
constexpr float kValueAxisHighest = 300.0f;
constexpr int kRelativeMode = 1;
constexpr int kRatioMode = 2;
constexpr GraphModeItem kGraphModes[] = {
    {IDS_FORMAT_ABSOLUTE, 0}, {IDS_FORMAT_RELATIVE, kRelativeMode}, {IDS_FORMAT_RATIO, kRatioMode}};
constexpr graphfw::GraphColorPageIds kColorPageIds{
    IDD_COLOR_PAGE, kColorPage, IDC_BACK_COLOR, IDC_PLOT_AREA_COLOR, IDC_PLOT_FRAME_COLOR, IDC_GRID_COLOR};

short flag(BOOL value) { return value ? 1 : 0; }

}  // namespace

CZoSpecGraphCtrl::AxisProperties CZoSpecGraphCtrl::axisProperties(int axis) {
    if (axis == 0) {
        return {m_autoFstMin,         m_autoFstMax,         m_autoFstMajorUnit, m_autoFstMinorUnit, m_firstItemMin,
                m_firstItemMax,       m_firstItemMajorUnit, m_firstItemMinorUnit, m_fstLabel,       m_fstLabelColor,
                m_fstAxisColor,       xLabelFont,           m_fstLabelFontSize};
    }
    if (axis == 1) {
        return {m_autoScdMin,       m_autoScdMax,       m_autoScdMajorUnit, m_autoScdMinorUnit, m_scdItemMin,
                m_scdItemMax,       m_scdItemMajorUnit, m_scdItemMinorUnit, m_scdLabel,         m_scdLabelColor,
                m_scdAxisColor,     yLabelFont,         m_scdLabelFontSize};
    }
    return {m_autoTrdMin,       m_autoTrdMax,       m_autoTrdMajorUnit, m_autoTrdMinorUnit, m_trdItemMin,
            m_trdItemMax,       m_trdItemMajorUnit, m_trdItemMinorUnit, m_trdLabel,         m_trdLabelColor,
            m_trdAxisColor,     diffLabelFont,      m_trdLabelFontSize};
}

graphfw::AxisPageScale CZoSpecGraphCtrl::axisScale(int axis) {
    const AxisProperties p = axisProperties(axis);
    return {p.autoMin != 0, p.autoMax != 0, p.autoMajor != 0, p.autoMinor != 0, p.min, p.max, p.major, p.minor};
}

void CZoSpecGraphCtrl::setAxisScale(int axis, const graphfw::AxisPageScale& scale) {
    const AxisProperties p = axisProperties(axis);
    p.autoMin = flag(scale.autoMin);
    p.autoMax = flag(scale.autoMax);
    p.autoMajor = flag(scale.autoMajor);
    p.autoMinor = flag(scale.autoMinor);
    p.min = scale.min;
    p.max = scale.max;
    p.major = scale.major;
    p.minor = scale.minor;
}

void CZoSpecGraphCtrl::showProperty() {
    std::vector<graphfw::GraphPage> pages;

    auto display = std::make_unique<CSpectralDisplayPage>(this, kGraphModes, true);
    display->hasGrid = m_hasGrid != 0;
    display->hasRefDiff = m_hasRefDiff != 0;
    display->hasColorBar = m_hasColorBar != 0;
    display->hasPeakWavelength = m_hasPeakWavelength != 0;
    display->targetMark = static_cast<int>(m_targetMark);
    display->sampleMark = static_cast<int>(m_sampleMark);
    display->targetColor = TranslateColor(m_targetColor);
    display->sampleColor = TranslateColor(m_sampleColor);
    display->allData = m_allData != 0;
    display->nonSelectedColor = TranslateColor(m_nonActSampleColor);
    display->graphMode = m_graphMode;
    pages.push_back({kDisplayPage, std::move(display)});

    const UINT axisTitles[3] = {IDS_WAVELENGTH_PAGE, IDS_DATA_PAGE, IDS_DELTA_PAGE};
    for (int axis = 0; axis < 3; ++axis) {
        auto page = std::make_unique<CSpectralAxisPage>(this, axis, [this](int scaled) { return axisScale(scaled); });
        const AxisProperties p = axisProperties(axis);
        page->scale = axisScale(axis);
        page->caption = p.label;
        page->labelColor = TranslateColor(p.labelColor);
        page->axisColor = TranslateColor(p.axisColor);
        page->font = p.font;
        page->fontSize = static_cast<int>(p.fontSize);
        page->captionReadOnly = TRUE;
        page->decimals = axis == 0 ? 0 : yDecimals;
        page->signAllowed = axis != 0;
        const float lowest = axis == 0 ? kFirstAxisLowest : kValueAxisLowest;
        const float highest = axis == 0 ? kFirstAxisHighest : kValueAxisHighest;
        page->minRange = {lowest, highest};
        page->maxRange = {lowest, highest};
        pages.push_back({kFirstAxisPage + axis, std::move(page), axisTitles[axis]});
    }

    auto titlePage = std::make_unique<CSpectralTitlePage>(this);
    titlePage->text = m_graphTitle;
    titlePage->hasTitle = m_hasGraphTitle != 0;
    titlePage->titleColor = TranslateColor(m_graphTitleColor);
    titlePage->font = titleFont;
    titlePage->fontSize = static_cast<int>(m_titleFontSize);
    pages.push_back({kTitlePage, std::move(titlePage)});

    auto colours = std::make_unique<graphfw::CGraphColorPage>(this, kColorPageIds);
    colours->backColor = TranslateColor(m_bkColor);
    colours->plotAreaColor = TranslateColor(m_plotAreaColor);
    colours->plotFrameColor = TranslateColor(m_plotAreaFrmColor);
    colours->gridColor = TranslateColor(m_gridColor);
    pages.push_back({kColorPage, std::move(colours)});

    runPropertySheet(IDS_PROPERTY_SHEET_TITLE, std::move(pages));
}

void CZoSpecGraphCtrl::takePageValues(int kind, CPropertyPage* page) {
    switch (kind) {
    case kDisplayPage: takeDisplayPage(page); break;
    case kFirstAxisPage:
    case kSecondAxisPage:
    case kThirdAxisPage: takeAxisPage(kind - kFirstAxisPage, page); break;
    case kTitlePage: takeTitlePage(page); break;
    case kColorPage: takeColorPage(page); break;
    default: break;
    }
    applyRanges();
}

void CZoSpecGraphCtrl::takeDisplayPage(CPropertyPage* page) {
    const auto* display = dynamic_cast<CSpectralDisplayPage*>(page);
    if (display == nullptr) return;
    m_hasGrid = flag(display->hasGrid);
    m_hasRefDiff = flag(display->hasRefDiff);
    m_hasColorBar = flag(display->hasColorBar);
    m_hasPeakWavelength = flag(display->hasPeakWavelength);
    m_targetMark = display->targetMark;
    m_sampleMark = display->sampleMark;
    m_targetColor = display->targetColor;
    m_sampleColor = display->sampleColor;
    m_allData = flag(display->allData);
    m_nonActSampleColor = display->nonSelectedColor;
    m_graphMode = display->graphMode;
    takeMarks();
    target.SetMode(m_graphMode);
    for (const auto& sample : samples) sample->SetMode(m_graphMode);
    yDecimals = m_graphMode == kRelativeMode ? 2 : 6;
    m_scdLabel = loadedString(m_graphMode == kRelativeMode ? IDS_RELATIVE : m_graphMode == kRatioMode ? IDS_RATIO : IDS_ABSOLUTE);
    m_trdLabel = loadedString(m_graphMode == kRelativeMode ? IDS_DELTA_RELATIVE
                        : m_graphMode == kRatioMode  ? IDS_DELTA_RATIO
                                                     : IDS_DELTA_ABSOLUTE);

    // The open value pages follow the new format, and their scales count as they stand.
    CSpectralAxisPage* valuePages[2] = {dynamic_cast<CSpectralAxisPage*>(pageOfKind(kSecondAxisPage)),
                                    dynamic_cast<CSpectralAxisPage*>(pageOfKind(kThirdAxisPage))};
    for (int i = 0; i < 2; ++i) {
        if (valuePages[i] == nullptr) continue;
        const int axis = i + 1;
        valuePages[i]->takeFormat(axisProperties(axis).label, yDecimals);
        setAxisScale(axis, valuePages[i]->scale);
    }
    computeExtremes();
    autoScale();
    for (int i = 0; i < 2; ++i) {
        if (valuePages[i] != nullptr) valuePages[i]->showScale(axisScale(i + 1));
    }
}

void CZoSpecGraphCtrl::takeAxisPage(int axis, CPropertyPage* page) {
    const auto* axisPage = dynamic_cast<CSpectralAxisPage*>(page);
    if (axisPage == nullptr) return;
    setAxisScale(axis, axisPage->scale);
    const AxisProperties p = axisProperties(axis);
    p.label = axisPage->caption;
    p.labelColor = axisPage->labelColor;
    p.axisColor = axisPage->axisColor;
    p.font = axisPage->font;
    if (axisPage->fontChanged) p.fontSize = axisPage->fontSize;
    takeFonts();
    computeExtremes();
    autoScale();
}

void CZoSpecGraphCtrl::takeTitlePage(CPropertyPage* page) {
    const auto* titlePage = dynamic_cast<CSpectralTitlePage*>(page);
    if (titlePage == nullptr) return;
    m_graphTitle = titlePage->text;
    m_hasGraphTitle = flag(titlePage->hasTitle);
    m_graphTitleColor = titlePage->titleColor;
    titleFont = titlePage->font;
    if (titlePage->fontChanged) m_titleFontSize = titlePage->fontSize;
    takeFonts();
}

void CZoSpecGraphCtrl::takeColorPage(CPropertyPage* page) {
    const auto* colours = dynamic_cast<graphfw::CGraphColorPage*>(page);
    if (colours == nullptr) return;
    m_bkColor = colours->backColor;
    m_plotAreaColor = colours->plotAreaColor;
    m_plotAreaFrmColor = colours->plotFrameColor;
    m_gridColor = colours->gridColor;
}

}  // namespace zovspectralgraph
