// The control's own property sheet, filled from the properties; the values of its open pages taken back on
// every Apply; and the plot-type dialog.

#include <memory>
#include <vector>

#include "CDispPropPage.h"
#include "CFirstAxisPropPage.h"
#include "CGraphColorPropPage.h"
#include "CGraphModeSetDlg.h"
#include "CScdTrdAxisPropPage.h"
#include "CTitlePropPage.h"
#include "ZoVaroXYGraphCtrl.h"
#include "ZoVaroXYGraphIds.h"
#include "framework/FontButton.h"

namespace zovaroxygraph {

namespace {

// What the half width of the plane may be set to by hand: chromaticity planes span less than 1.
constexpr float kPlaneRangeLowest = 0.0001f;
constexpr float kPlaneRangeHighest = 1.0f;
// Bounds of the half width for a plane that does not show chromaticity coordinates, such as the
// one with template 0.
constexpr float kColourRangeLowest = 0.01f;
constexpr float kColourRangeHighest = 200.0f;

// Brings any nonzero page value to 1 before it goes into a 16-bit property. A bare cast to short
// would turn 0x10000 into 0.
short flag(int value) { return value != 0 ? 1 : 0; }

// A template because it needs only the members font, fontSize and fontChanged, which the page
// classes have under the same names.
template <typename Page>
void takeFont(const Page& page, LOGFONT& font, LONG& size, graphfw::CGraphTitle& text) {
    graphfw::takePageFont(page.font, page.fontSize, page.fontChanged != 0, font, size, text);
}

}  // namespace

// The pages are filled with copies of the properties, so editing a page changes nothing in the
// control until ApplyPropertyPages reads it back. A property shown here must also be read there,
// or its edit is lost. Colours go through TranslateColor because an OLE_COLOR may name a system
// colour, while the pages get a plain RGB value.
void ZoVaroXYGraphCtrl::showProperty() {
    std::vector<graphfw::GraphPage> pages;

    auto display = std::make_unique<CDispPropPage>(this);
    display->hasGrid = m_hasGrid;
    display->hasTempImage = m_hasTempImage;
    display->hasBrightBar = m_hasBrightBar;
    display->allData = m_allData;
    display->hasBlackBodyLocus = m_hasBlackBodyLocus;
    display->hasDominantWavelength = m_hasDominantWavelength;
    display->targetColor = TranslateColor(m_targetColor);
    display->sampleColor = TranslateColor(m_sampleColor);
    display->nonActColor = TranslateColor(m_nonActColor);
    // Hidden with template 0, for example, where DrawElements draws no loci; shown with -1 and
    // with 1 to 4.
    display->locusRowsHidden = chromaticityPlane() ? 0 : 1;
    // The two boxes follow what DrawElements can show: no background in modes 2 and 3, and a
    // lightness bar in mode 0 only.
    display->showTempImageBox = m_graphMode == 2 || m_graphMode == 3 ? 0 : 1;
    display->showBrightBarBox = m_graphMode == 0 ? 1 : 0;
    pages.push_back({kDisplayPage, std::move(display)});

    // Only mode 0 draws the first item's column, so only then is there a page for it. The number
    // of pages therefore varies, and ApplyPropertyPages finds each by its kind rather than by its
    // place in the sheet.
    if (m_graphMode == 0) {
        auto first = std::make_unique<CFirstAxisPropPage>(this);
        first->axisColor = TranslateColor(m_firstItemAxisColor);
        first->captionColor = TranslateColor(m_firstItemLabelColor);
        // Filled by position: the four automatic flags for minimum, maximum, major and minor unit,
        // then the four values in the same order.
        first->scale = {m_autoFirstItemMin,  m_autoFirstItemMax, m_autoFirstItemMajorUnit, m_autoFirstItemMinorUnit,
                        m_firstItemMin,      m_firstItemMax,     m_firstItemMajorUnit,     m_firstItemMinorUnit};
        first->caption = GetItemLabel(0);
        first->font = fstLabelFont;
        first->fontSize = static_cast<int>(m_fstLabelFontSize);
        first->decimals = m_fstDecimalDigit;
        pages.push_back({kFirstAxisPage, std::move(first), 0, GetItemLabel(0)});
    }

    auto plane = std::make_unique<CScdTrdAxisPropPage>(this);
    plane->axisColor = TranslateColor(m_scdTrdItemAxisColor);
    plane->captionColor = TranslateColor(m_scdTrdItemLabelColor);
    plane->autoMajor = m_autoScdTrdItemMajorUnit;
    plane->autoMinor = m_autoScdTrdItemMinorUnit;
    plane->autoCenter = m_autoScdTrdItemCenterPt;
    plane->autoRangeMax = m_autoScdTrdItemRangeMax;
    plane->major = m_scdTrdItemMajorUnit;
    plane->minor = m_scdTrdItemMinorUnit;
    plane->scdCenter = m_scdItemCenter;
    plane->trdCenter = m_trdItemCenter;
    plane->rangeMax = m_scdTrdItemRangeMax;
    plane->scdName = GetItemLabel(1);
    plane->trdName = GetItemLabel(2);
    // The page has one font for both plane captions and opens with that of the second item.
    plane->font = scdLabelFont;
    plane->fontSize = static_cast<int>(m_scdLabelFontSize);
    // With template 1 the half width may be set from 0.0001 to 1, with template 0 from 0.01 to
    // 200.
    plane->rangeBounds = chromaticityPlane() ? std::pair{kPlaneRangeLowest, kPlaneRangeHighest}
                                           : std::pair{kColourRangeLowest, kColourRangeHighest};
    plane->decimals = m_scdTrdDecimalDigit;
    pages.push_back({kScdTrdAxisPage, std::move(plane), 0, GetItemLabel(1) + " - " + GetItemLabel(2)});

    auto titlePage = std::make_unique<CTitlePropPage>(this);
    titlePage->titleColor = TranslateColor(m_graphTitleColor);
    titlePage->hasTitle = m_hasGraphTitle;
    titlePage->text = m_graphTitle;
    titlePage->font = titleFont;
    titlePage->fontSize = static_cast<int>(m_titleFontSize);
    pages.push_back({kTitlePage, std::move(titlePage)});

    auto colours = std::make_unique<CGraphColorPropPage>(this);
    colours->backColor = TranslateColor(m_bkColor);
    colours->plotAreaColor = TranslateColor(m_plotAreaColor);
    colours->plotFrameColor = TranslateColor(m_plotAreaFrmColor);
    colours->gridColor = TranslateColor(m_gridColor);
    colours->toleranceColor = TranslateColor(m_toleranceColor);
    colours->blackBodyColor = TranslateColor(m_blackBodyColor);
    colours->domiWaveColor = TranslateColor(m_domiWaveColor);
    colours->locusRowsHidden = chromaticityPlane() ? 0 : 1;
    pages.push_back({kColorPage, std::move(colours)});

    // The vector owns the pages through unique_ptr, so it has to be moved; the locals that built
    // them are already empty here.
    runPropertySheet(m_propertyCaption, PSH_PROPTITLE, std::move(pages));
}

// Each block is skipped when its page is not found, since dynamic_cast gives null for a null
// pointer as well as for another type. The properties of that page then keep their values.
void ZoVaroXYGraphCtrl::ApplyPropertyPages() {
    if (const auto* display = dynamic_cast<CDispPropPage*>(pageOfKind(kDisplayPage))) {
        m_hasGrid = flag(display->hasGrid);
        m_hasTempImage = flag(display->hasTempImage);
        m_hasBrightBar = flag(display->hasBrightBar);
        // From here on the property holds the RGB value of the page, even if it named a system
        // colour before.
        m_targetColor = display->targetColor;
        m_sampleColor = display->sampleColor;
        m_nonActColor = display->nonActColor;
        m_allData = flag(display->allData);
        m_hasBlackBodyLocus = flag(display->hasBlackBodyLocus);
        m_hasDominantWavelength = flag(display->hasDominantWavelength);
    }
    const auto* first = dynamic_cast<CFirstAxisPropPage*>(pageOfKind(kFirstAxisPage));
    // The mode is tested as well as the page, so that first item values are taken only while mode
    // 0 is in force.
    if (first != nullptr && m_graphMode == 0) {
        m_autoFirstItemMin = flag(first->scale.autoMin);
        m_autoFirstItemMax = flag(first->scale.autoMax);
        m_autoFirstItemMajorUnit = flag(first->scale.autoMajor);
        m_autoFirstItemMinorUnit = flag(first->scale.autoMinor);
        m_firstItemMin = first->scale.min;
        m_firstItemMax = first->scale.max;
        m_firstItemMajorUnit = first->scale.major;
        m_firstItemMinorUnit = first->scale.minor;
        m_firstItemLabelColor = first->captionColor;
        m_firstItemAxisColor = first->axisColor;
        takeFont(*first, fstLabelFont, m_fstLabelFontSize, fstCaption);
    }
    if (const auto* plane = dynamic_cast<CScdTrdAxisPropPage*>(pageOfKind(kScdTrdAxisPage))) {
        m_autoScdTrdItemMajorUnit = flag(plane->autoMajor);
        m_autoScdTrdItemMinorUnit = flag(plane->autoMinor);
        m_autoScdTrdItemCenterPt = flag(plane->autoCenter);
        m_autoScdTrdItemRangeMax = flag(plane->autoRangeMax);
        m_scdItemCenter = plane->scdCenter;
        m_trdItemCenter = plane->trdCenter;
        m_scdTrdItemRangeMax = plane->rangeMax;
        m_scdTrdItemMajorUnit = plane->major;
        m_scdTrdItemMinorUnit = plane->minor;
        m_scdTrdItemAxisColor = plane->axisColor;
        m_scdTrdItemLabelColor = plane->captionColor;
        // One font and size serve both captions of the plane.
        takeFont(*plane, scdLabelFont, m_scdLabelFontSize, scdCaption);
        takeFont(*plane, trdLabelFont, m_trdLabelFontSize, trdCaption);
    }
    if (const auto* titlePage = dynamic_cast<CTitlePropPage*>(pageOfKind(kTitlePage))) {
        m_graphTitle = titlePage->text;
        m_hasGraphTitle = flag(titlePage->hasTitle);
        m_graphTitleColor = titlePage->titleColor;
        takeFont(*titlePage, titleFont, m_titleFontSize, title);
    }
    if (const auto* colours = dynamic_cast<CGraphColorPropPage*>(pageOfKind(kColorPage))) {
        m_bkColor = colours->backColor;
        m_plotAreaColor = colours->plotAreaColor;
        m_plotAreaFrmColor = colours->plotFrameColor;
        m_gridColor = colours->gridColor;
        m_toleranceColor = colours->toleranceColor;
        m_blackBodyColor = colours->blackBodyColor;
        m_domiWaveColor = colours->domiWaveColor;
    }
    // Runs after all the blocks because it reads the flags and the typed values together: an
    // automatic flag from the page can replace the number typed beside it. It must also come
    // before the repaint, which takes the scale members as they stand.
    AutoScale();
    InvalidateControl();
    // Tells the container that the control has changes to save.
    SetModifiedFlag();
}

void ZoVaroXYGraphCtrl::settingGraphMode() {
    CGraphModeSetDlg dialog(m_firstItemLabel, m_secondItemLabel, m_thirdItemLabel, m_graphMode);
    // Leaving the dialog in any way but OK changes nothing, neither mode nor modified flag.
    if (dialog.DoModal() != IDOK) return;
    m_graphMode = static_cast<short>(dialog.graphMode);
    SetModifiedFlag();
    // The new mode is stored first, so that an override of this virtual method sees it. The call
    // ends in AutoScale, so only the repaint is left to ask for.
    RecomputeDataRange();
    InvalidateControl();
}

}  // namespace zovaroxygraph
