// The control's own property sheet: the pages filled from the properties, and each page's values taken
// back when it is applied.

#include <memory>
#include <vector>

#include "CZoSpecGraphCtrl.h"
#include "ZoSpectralGraphIds.h"
#include "framework/GraphColorPage.h"
#include "framework/WavelengthAxisPage.h"
#include "framework/WavelengthDisplayPage.h"
#include "framework/WavelengthTitlePage.h"

namespace zospectralgraph {

namespace {

// The limits each axis page accepts for a minimum or maximum set by hand.
constexpr std::pair<float, float> kAxisLimits[3] = {{300.0f, 800.0f}, {0.0f, 300.0f}, {-300.0f, 300.0f}};
// Indexed by axis like kAxisLimits: 0 is wavelength, 1 the data, 2 the differences.
constexpr UINT kAxisTitles[3] = {IDS_WAVELENGTH_PAGE, IDS_DATA_PAGE, IDS_DELTA_PAGE};
constexpr GraphModeItem kGraphModes[] = {
    {IDS_REFLECTANCE, kReflectanceMode}, {IDS_KS, kKubelkaMunkMode}, {IDS_ABSORBANCE, kAbsorbanceMode}};
constexpr graphfw::GraphColorPageIds kColorPageIds{
    IDD_COLOR_PAGE, kColorPage, IDC_BACK_COLOR, IDC_PLOT_AREA_COLOR, IDC_PLOT_FRAME_COLOR, IDC_GRID_COLOR, 0, true};

// Any nonzero BOOL becomes 1. A bare narrowing to short could lose it: 0x10000 would turn into 0.
short flag(BOOL value) { return value ? 1 : 0; }

}  // namespace

// Each page is filled from the current properties before it is moved into the list, and the kind
// stored beside it is the one takePageValues switches on.
void CZoSpecGraphCtrl::showProperty() {
    std::vector<graphfw::GraphPage> pages;

    auto display = std::make_unique<CWavelengthDisplayPage>(this, kGraphModes, false);
    fillDisplayPage(*display);
    pages.push_back({kDisplayPage, std::move(display)});

    for (int axis = 0; axis < 3; ++axis) {
        auto page = std::make_unique<CWavelengthAxisPage>(this, axis, [this](int scaled) { return axisScale(scaled); });
        fillAxisPage(axis, *page);
        // Only differences may be negative.
        page->signAllowed = axis == 2;
        // Both limits get the same range, so on the wavelength page minimum and maximum may each
        // lie anywhere from 300 to 800.
        page->minRange = kAxisLimits[axis];
        page->maxRange = kAxisLimits[axis];
        // takePageValues subtracts kFirstAxisPage to get the axis back, so the three axis kinds
        // must stay consecutive.
        pages.push_back({kFirstAxisPage + axis, std::move(page), kAxisTitles[axis]});
    }

    auto titlePage = std::make_unique<CWavelengthTitlePage>(this);
    fillTitlePage(*titlePage);
    pages.push_back({kTitlePage, std::move(titlePage)});

    auto colours = std::make_unique<graphfw::CGraphColorPage>(this, kColorPageIds);
    fillColorPage(*colours);
    colours->transparentBack = m_noneFillBack != 0;
    colours->transparentPlotArea = m_noneFillPlotAreaBack != 0;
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
    case kColorPage:
        // The colour page is read twice: the shared colours first, then the two transparency flags
        // that this control adds.
        takeColorPage(page);
        takeTransparency(page);
        break;
    default: break;
    }
    // Runs after every kind, since display and axis pages can both move the scales.
    applyRanges();
}

void CZoSpecGraphCtrl::takeDisplayPage(CPropertyPage* page) {
    const auto* display = dynamic_cast<CWavelengthDisplayPage*>(page);
    if (display == nullptr) return;
    takeDisplayValues(*display);
    // Target and samples must share one mode, as differences are taken between their display
    // values. The wavelengths are left in mode 0, which keeps them as plain nanometres.
    target.SetMode(m_graphMode);
    for (const auto& sample : samples) sample->SetMode(m_graphMode);
    const bool ks = m_graphMode == kKubelkaMunkMode;
    const bool absorbance = m_graphMode == kAbsorbanceMode;
    // autoScale also derives the smallest automatic major unit of the data and difference axes
    // from this: 0.01 with 2 decimals, 0.0001 with 4.
    yDecimals = ks || absorbance ? 4 : 2;
    m_scdLabel = loadedString(ks ? IDS_KS : absorbance ? IDS_ABSORBANCE : IDS_REFLECTANCE);
    m_trdLabel = loadedString(ks ? IDS_DELTA_KS : absorbance ? IDS_DELTA_ABSORBANCE : IDS_DELTA_REFLECTANCE);

    // Points at the data axis' limits; those of the difference axis follow in the array.
    refreshValuePages(&kAxisLimits[1]);
}

// The extremes stay as the spectra left them: only the scale is computed again.
void CZoSpecGraphCtrl::takeAxisPage(int axis, CPropertyPage* page) {
    const auto* axisPage = dynamic_cast<CWavelengthAxisPage*>(page);
    if (axisPage == nullptr) return;
    takeAxisValues(axis, *axisPage);
    // Units set by hand are adjusted here too: on a range of 0 to 300, a major unit of 1 is raised
    // to 3, one hundredth of the range.
    autoScale();
}

void CZoSpecGraphCtrl::takeTransparency(CPropertyPage* page) {
    const auto* colours = dynamic_cast<graphfw::CGraphColorPage*>(page);
    if (colours == nullptr) return;
    m_noneFillBack = flag(colours->transparentBack);
    m_noneFillPlotAreaBack = flag(colours->transparentPlotArea);
}

}  // namespace zospectralgraph
