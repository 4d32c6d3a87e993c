// The shared pages of a spectral graph's sheet: filled from the properties, and their values taken back.

#include "framework/GraphColorPage.h"
#include "framework/WavelengthAxisPage.h"
#include "framework/WavelengthDisplayPage.h"
#include "framework/WavelengthGraphControl.h"
#include "framework/SpectralPageIds.h"
#include "framework/WavelengthTitlePage.h"

namespace graphfw {

namespace {

// Turns any nonzero value into 1, so a flag is stored as 1 and not as the -1 of VARIANT_TRUE.
short pageFlag(BOOL value) { return value ? 1 : 0; }

}  // namespace

// Bundles the members of one axis so the page code can treat all three alike: 0 is the first, 1
// the second, and any other index gives the third. The fields refer to the control's own members,
// so assigning through the result changes the control, even when the bundle itself is const. The
// initialisers are positional and must keep the order of the struct's fields.
CWavelengthGraphControl::AxisProperties CWavelengthGraphControl::axisProperties(int axis) {
    if (axis == 0) {
        return {m_autoFstMin,   m_autoFstMax,         m_autoFstMajorUnit,   m_autoFstMinorUnit, m_firstItemMin,
                m_firstItemMax, m_firstItemMajorUnit, m_firstItemMinorUnit, m_fstLabel,         m_fstLabelColor,
                m_fstAxisColor, xLabelFont,           m_fstLabelFontSize};
    }
    if (axis == 1) {
        return {m_autoScdMin,   m_autoScdMax,       m_autoScdMajorUnit, m_autoScdMinorUnit, m_scdItemMin,
                m_scdItemMax,   m_scdItemMajorUnit, m_scdItemMinorUnit, m_scdLabel,         m_scdLabelColor,
                m_scdAxisColor, yLabelFont,         m_scdLabelFontSize};
    }
    return {m_autoTrdMin,   m_autoTrdMax,       m_autoTrdMajorUnit, m_autoTrdMinorUnit, m_trdItemMin,
            m_trdItemMax,   m_trdItemMajorUnit, m_trdItemMinorUnit, m_trdLabel,         m_trdLabelColor,
            m_trdAxisColor, diffLabelFont,      m_trdLabelFontSize};
}

// A copy of the scale by value, with the stored flags reduced to bool; later changes to it reach
// the control only through setAxisScale.
AxisPageScale CWavelengthGraphControl::axisScale(int axis) {
    const AxisProperties p = axisProperties(axis);
    return {p.autoMin != 0, p.autoMax != 0, p.autoMajor != 0, p.autoMinor != 0, p.min, p.max, p.major, p.minor};
}

// Writes through the references in p. It only stores the values; recomputing automatic limits is
// left to the caller, as refreshValuePages does.
void CWavelengthGraphControl::setAxisScale(int axis, const AxisPageScale& scale) {
    const AxisProperties p = axisProperties(axis);
    p.autoMin = pageFlag(scale.autoMin);
    p.autoMax = pageFlag(scale.autoMax);
    p.autoMajor = pageFlag(scale.autoMajor);
    p.autoMinor = pageFlag(scale.autoMinor);
    p.min = scale.min;
    p.max = scale.max;
    p.major = scale.major;
    p.minor = scale.minor;
}

// The page receives resolved RGB values, so once takeDisplayValues stores them back, a member that
// named a system colour holds a fixed colour.
void CWavelengthGraphControl::fillDisplayPage(spectralpage::CWavelengthDisplayPage& display) {
    display.hasGrid = m_hasGrid != 0;
    display.hasRefDiff = m_hasRefDiff != 0;
    display.hasColorBar = m_hasColorBar != 0;
    display.targetMark = static_cast<int>(m_targetMark);
    display.sampleMark = static_cast<int>(m_sampleMark);
    display.targetColor = TranslateColor(m_targetColor);
    display.sampleColor = TranslateColor(m_sampleColor);
    display.allData = m_allData != 0;
    display.nonSelectedColor = TranslateColor(m_nonActSampleColor);
    display.graphMode = m_graphMode;
}

void CWavelengthGraphControl::fillAxisPage(int axis, spectralpage::CWavelengthAxisPage& page) {
    const AxisProperties p = axisProperties(axis);
    page.scale = axisScale(axis);
    page.caption = p.label;
    page.labelColor = TranslateColor(p.labelColor);
    page.axisColor = TranslateColor(p.axisColor);
    page.font = p.font;
    page.fontSize = static_cast<int>(p.fontSize);
    page.captionReadOnly = TRUE;
    // Wavelengths are shown without decimals; both value axes use yDecimals.
    page.decimals = axis == 0 ? 0 : yDecimals;
}

void CWavelengthGraphControl::fillTitlePage(spectralpage::CWavelengthTitlePage& titlePage) {
    titlePage.text = m_graphTitle;
    titlePage.hasTitle = m_hasGraphTitle != 0;
    titlePage.titleColor = TranslateColor(m_graphTitleColor);
    titlePage.font = titleFont;
    titlePage.fontSize = static_cast<int>(m_titleFontSize);
}

void CWavelengthGraphControl::fillColorPage(CGraphColorPage& colours) {
    colours.backColor = TranslateColor(m_bkColor);
    colours.plotAreaColor = TranslateColor(m_plotAreaColor);
    colours.plotFrameColor = TranslateColor(m_plotAreaFrmColor);
    colours.gridColor = TranslateColor(m_gridColor);
}

void CWavelengthGraphControl::takeDisplayValues(const spectralpage::CWavelengthDisplayPage& display) {
    m_hasGrid = pageFlag(display.hasGrid);
    m_hasRefDiff = pageFlag(display.hasRefDiff);
    m_hasColorBar = pageFlag(display.hasColorBar);
    m_targetMark = display.targetMark;
    m_sampleMark = display.sampleMark;
    m_targetColor = display.targetColor;
    m_sampleColor = display.sampleColor;
    m_allData = pageFlag(display.allData);
    m_nonActSampleColor = display.nonSelectedColor;
    m_graphMode = display.graphMode;
    // Comes after the mark members are stored, so that it sees the new values.
    takeMarks();
}

void CWavelengthGraphControl::takeAxisValues(int axis, const spectralpage::CWavelengthAxisPage& axisPage) {
    setAxisScale(axis, axisPage.scale);
    const AxisProperties p = axisProperties(axis);
    p.label = axisPage.caption;
    p.labelColor = axisPage.labelColor;
    p.axisColor = axisPage.axisColor;
    p.font = axisPage.font;
    // The size is written back only when the page flags a font change, so applying some other edit
    // leaves the stored size alone.
    if (axisPage.fontChanged)
        p.fontSize = axisPage.fontSize;
    takeFonts();
}

// Brings the open pages of the second and third axes in line with a new caption and number of
// decimals. valueLimits is null or points to two pairs, the second axis first. A page that is not
// open, or is of another type, is skipped.
void CWavelengthGraphControl::refreshValuePages(const std::pair<float, float>* valueLimits) {
    spectralpage::CWavelengthAxisPage* valuePages[2] = {
        dynamic_cast<spectralpage::CWavelengthAxisPage*>(pageOfKind(spectralpage::kSecondAxisPage)),
        dynamic_cast<spectralpage::CWavelengthAxisPage*>(pageOfKind(spectralpage::kThirdAxisPage))};
    for (int i = 0; i < 2; ++i) {
        if (valuePages[i] == nullptr)
            continue;
        const int axis = i + 1;
        if (valueLimits != nullptr) {
            valuePages[i]->takeFormat(axisProperties(axis).label, yDecimals, valueLimits[i]);
        } else {
            valuePages[i]->takeFormat(axisProperties(axis).label, yDecimals);
        }
        // Takes the page's current scale into the control, including edits not yet applied.
        setAxisScale(axis, valuePages[i]->scale);
    }
    // Runs between the two loops because both pages' scales must be stored before the limits are
    // computed, and only the finished scales may be shown.
    computeExtremes();
    autoScale();
    for (int i = 0; i < 2; ++i) {
        if (valuePages[i] != nullptr)
            valuePages[i]->showScale(axisScale(i + 1));
    }
}

// A null pointer or a page of another kind fails the cast and changes nothing. takeFonts comes
// last, once font and size are stored.
void CWavelengthGraphControl::takeTitlePage(CPropertyPage* page) {
    const auto* titlePage = dynamic_cast<spectralpage::CWavelengthTitlePage*>(page);
    if (titlePage == nullptr)
        return;
    m_graphTitle = titlePage->text;
    m_hasGraphTitle = pageFlag(titlePage->hasTitle);
    m_graphTitleColor = titlePage->titleColor;
    titleFont = titlePage->font;
    if (titlePage->fontChanged)
        m_titleFontSize = titlePage->fontSize;
    takeFonts();
}

// Ignores null and other page kinds in the same way; no fonts are involved, so storing the colours
// is enough.
void CWavelengthGraphControl::takeColorPage(CPropertyPage* page) {
    const auto* colours = dynamic_cast<CGraphColorPage*>(page);
    if (colours == nullptr)
        return;
    m_bkColor = colours->backColor;
    m_plotAreaColor = colours->plotAreaColor;
    m_plotAreaFrmColor = colours->plotFrameColor;
    m_gridColor = colours->gridColor;
}

}  // namespace graphfw
