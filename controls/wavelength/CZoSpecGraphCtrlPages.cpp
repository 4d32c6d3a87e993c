// The control's own property sheet: the pages filled from the properties, and each page's values taken
// back when it is applied.

#include <memory>
#include <vector>

#include "CZoSpecGraphCtrl.h"
#include "ZovSpectralGraphIds.h"
#include "framework/GraphColorPage.h"
#include "framework/WavelengthAxisPage.h"
#include "framework/WavelengthDisplayPage.h"
#include "framework/WavelengthTitlePage.h"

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

// A BOOL may hold any non-zero value; the stored property is kept to 0 or 1.
short flag(BOOL value) { return value ? 1 : 0; }

}  // namespace

// Builds the sheet's pages from the current properties and hands them over for running. Each page
// carries a kind, by which takePageValues later finds the code that takes its values back.
void CZoSpecGraphCtrl::showProperty() {
    std::vector<graphfw::GraphPage> pages;

    auto display = std::make_unique<CWavelengthDisplayPage>(this, kGraphModes, true);
    fillDisplayPage(*display);
    display->hasPeakWavelength = m_hasPeakWavelength != 0;
    pages.push_back({kDisplayPage, std::move(display)});

    const UINT axisTitles[3] = {IDS_WAVELENGTH_PAGE, IDS_DATA_PAGE, IDS_DELTA_PAGE};
    for (int axis = 0; axis < 3; ++axis) {
        // The page asks the control for an axis' scale through this callback, which holds a bare
        // this pointer, so the control must outlive the page.
        auto page = std::make_unique<CWavelengthAxisPage>(this, axis, [this](int scaled) { return axisScale(scaled); });
        fillAxisPage(axis, *page);
        // Wavelengths are never negative, so the first axis' page accepts no sign; the value axes
        // reach down to -300.
        page->signAllowed = axis != 0;
        const float lowest = axis == 0 ? kFirstAxisLowest : kValueAxisLowest;
        const float highest = axis == 0 ? kFirstAxisHighest : kValueAxisHighest;
        page->minRange = {lowest, highest};
        page->maxRange = {lowest, highest};
        // The three axis kinds must stay consecutive and in axis order, because takePageValues
        // recovers the axis by subtracting kFirstAxisPage.
        pages.push_back({kFirstAxisPage + axis, std::move(page), axisTitles[axis]});
    }

    auto titlePage = std::make_unique<CWavelengthTitlePage>(this);
    fillTitlePage(*titlePage);
    pages.push_back({kTitlePage, std::move(titlePage)});

    auto colours = std::make_unique<graphfw::CGraphColorPage>(this, kColorPageIds);
    fillColorPage(*colours);
    pages.push_back({kColorPage, std::move(colours)});

    // The pages are moved into the call, so this function no longer owns them afterwards.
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
    // Runs after the page's values are taken, so the ranges applied are the ones the page has just
    // changed.
    applyRanges();
}

void CZoSpecGraphCtrl::takeDisplayPage(CPropertyPage* page) {
    const auto* display = dynamic_cast<CWavelengthDisplayPage*>(page);
    if (display == nullptr) return;
    // Comes first because the modes, decimals and captions below are all derived from m_graphMode.
    takeDisplayValues(*display);
    m_hasPeakWavelength = flag(display->hasPeakWavelength);
    // The target and the samples each hold a mode of their own. They must change together, or
    // computeExtremes would subtract values shown in different modes.
    target.SetMode(m_graphMode);
    for (const auto& sample : samples) sample->SetMode(m_graphMode);
    yDecimals = m_graphMode == kRelativeMode ? 2 : 6;
    // Both value captions are loaded again even when the mode is unchanged, so applying this page
    // replaces captions set by other means.
    m_scdLabel = loadedString(m_graphMode == kRelativeMode ? IDS_RELATIVE : m_graphMode == kRatioMode ? IDS_RATIO : IDS_ABSOLUTE);
    m_trdLabel = loadedString(m_graphMode == kRelativeMode ? IDS_DELTA_RELATIVE
                        : m_graphMode == kRatioMode  ? IDS_DELTA_RATIO
                                                     : IDS_DELTA_ABSOLUTE);

    refreshValuePages(nullptr);
}

void CZoSpecGraphCtrl::takeAxisPage(int axis, CPropertyPage* page) {
    const auto* axisPage = dynamic_cast<CWavelengthAxisPage*>(page);
    if (axisPage == nullptr) return;
    takeAxisValues(axis, *axisPage);
    // The extremes are computed again because autoScaleThirdAxis may have replaced a diffMax of 0
    // by 1. autoScale then overwrites the automatic ends and units, and it also rounds the manual
    // ones just taken or raises units that are too small.
    computeExtremes();
    autoScale();
}

}  // namespace zovspectralgraph
