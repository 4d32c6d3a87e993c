/*
 * Implements the part of the spectral graph control that sets up its drawing elements, stores its
 * properties and reacts when they change. The m_ properties and the LOGFONTs are the state;
 * setupElements gives the axes, grids and captions their fixed settings, while takeFonts and
 * takeMarks copy property values into the captions and series. exchangeSharedProperties loads or
 * saves the properties and passes the marks on, but leaves the fonts to takeFonts. Changes made
 * through automation end in InvalidateControl, so the picture is redrawn from the properties.
 */
#include "framework/WavelengthGraphControl.h"

#include "framework/GraphFonts.h"
#include "gdi/Objects.h"

namespace graphfw {

// Goes through a real BOOL because PX_Bool needs a reference to one and the property has only 16
// bits. Any nonzero value comes out as 1: a property holding -1, the automation TRUE, is exchanged
// as TRUE and is 1 afterwards, on saving as well as on loading.
void PX_ShortBool(CPropExchange* pPX, LPCTSTR name, short& value, BOOL defaultValue) {
    BOOL exchanged = value != 0;
    PX_Bool(pPX, name, exchanged, defaultValue);
    value = exchanged ? 1 : 0;
}

// Gives run-time type information only, without creation by class, since computeExtremes and
// autoScale are pure virtual here.
IMPLEMENT_DYNAMIC(CWavelengthGraphControl, CGraphControl)

CWavelengthGraphControl::CWavelengthGraphControl(float firstMin, float firstMax, int valueDecimals)
    : m_firstItemMin(firstMin),
      m_firstItemMax(firstMax),
      m_bkColor(kDefaultBkColor),
      m_plotAreaColor(kDefaultPlotAreaColor),
      m_targetColor(kDefaultTargetColor),
      m_sampleColor(kDefaultSampleColor),
      m_titleFontSize(defaultGuiFontPoints()),
      m_fstLabelFontSize(m_titleFontSize),
      m_scdLabelFontSize(m_titleFontSize),
      m_trdLabelFontSize(m_titleFontSize),
      m_nonActSampleColor(kDefaultNonActSampleColor),
      titleFont(defaultGuiLogFont()),
      xLabelFont(titleFont),
      yLabelFont(titleFont),
      diffLabelFont(titleFont),
      yDecimals(valueDecimals),
      firstItemMinDefault(firstMin),
      firstItemMaxDefault(firstMax) {}

void CWavelengthGraphControl::setupElements() {
    xAxis.SetTickStyle(2);
    xAxis.SetDecimals(2);
    xMinorAxis.SetTickStyle(2);
    xMinorAxis.SetTickLength(3);
    xMinorAxis.ShowLabels(false);
    xGrid.SetDecimals(6);
    xMinorGrid.SetPenStyle(PS_DOT);
    xMinorGrid.SetDecimals(6);
    // The difference axes take the same vertical setting and decimals as the y axes; the next loop
    // over them changes only their position and label side.
    for (CGraphAxis* axis : {&yAxis, &yMinorAxis, &diffAxis, &diffMinorAxis}) {
        axis->SetTickStyle(2);
        axis->SetHorizontal(false);
        axis->SetDecimals(static_cast<short>(yDecimals));
    }
    yMinorAxis.SetTickLength(3);
    yMinorAxis.ShowLabels(false);
    for (CGraphAxis* axis : {&diffAxis, &diffMinorAxis}) {
        axis->SetPosition(1);
        axis->SetLabelSide(false);
    }
    diffMinorAxis.SetTickLength(3);
    diffMinorAxis.ShowLabels(false);
    for (CGraphGrid* grid : {&yGrid, &yMinorGrid}) {
        grid->SetHorizontal(false);
        grid->SetDecimals(yDecimals);
    }
    yMinorGrid.SetPenStyle(PS_DOT);
    yCaption.SetHorizontal(false);
    // Read as a Windows font escapement, in tenths of a degree counterclockwise, 900 makes the y
    // caption run upwards and 2700, set below, makes the difference caption run downwards.
    yCaption.escapement = 900;
    diffCaption.SetHorizontal(false);
    diffCaption.escapement = 2700;
}

// The order of the calls is part of the stored format: a binary property stream is read back by
// position, so inserting, removing or swapping a line makes older streams load wrong values. New
// properties belong behind a version test, as the font sizes are. HasGrid, HasGraphTitle,
// HasColorBar, NonActSampleColor and GraphMode are not exchanged here.
void CWavelengthGraphControl::exchangeSharedProperties(CPropExchange* pPX, DWORD versionWithFontSizes) {
    PX_Short(pPX, "HasRefDiff", m_hasRefDiff, 1);
    // The default is the range given to the constructor, not the current m_firstItemMin, which may
    // have been changed since.
    PX_Float(pPX, "FirstItemMin", m_firstItemMin, firstItemMinDefault);
    PX_Float(pPX, "FirstItemMax", m_firstItemMax, firstItemMaxDefault);
    PX_Float(pPX, "FirstItemMajorUnit", m_firstItemMajorUnit, 100.0f);
    PX_Float(pPX, "FirstItemMinorUnit", m_firstItemMinorUnit, 50.0f);
    PX_ShortBool(pPX, "AutoFstMin", m_autoFstMin, FALSE);
    PX_ShortBool(pPX, "AutoFstMax", m_autoFstMax, FALSE);
    PX_ShortBool(pPX, "AutoFstMajorUnit", m_autoFstMajorUnit, TRUE);
    PX_ShortBool(pPX, "AutoFstMinorUnit", m_autoFstMinorUnit, TRUE);
    PX_Color(pPX, "FstLabelColor", m_fstLabelColor, 0);
    PX_Color(pPX, "FstAxisColor", m_fstAxisColor, 0);
    PX_String(pPX, "FstLabel", m_fstLabel, CString());
    PX_Float(pPX, "ScdItemMin", m_scdItemMin, 0.0f);
    PX_Float(pPX, "ScdItemMax", m_scdItemMax, 100.0f);
    PX_Float(pPX, "ScdItemMajorUnit", m_scdItemMajorUnit, 20.0f);
    PX_Float(pPX, "ScdItemMinorUnit", m_scdItemMinorUnit, 10.0f);
    PX_ShortBool(pPX, "AutoScdMin", m_autoScdMin, TRUE);
    PX_ShortBool(pPX, "AutoScdMax", m_autoScdMax, TRUE);
    PX_ShortBool(pPX, "AutoScdMajorUnit", m_autoScdMajorUnit, TRUE);
    PX_ShortBool(pPX, "AutoScdMinorUnit", m_autoScdMinorUnit, TRUE);
    PX_Color(pPX, "ScdLabelColor", m_scdLabelColor, 0);
    PX_Color(pPX, "ScdAxisColor", m_scdAxisColor, 0);
    PX_String(pPX, "ScdLabel", m_scdLabel, CString());
    PX_Float(pPX, "TrdItemMin", m_trdItemMin, -10.0f);
    PX_Float(pPX, "TrdItemMax", m_trdItemMax, 10.0f);
    PX_Float(pPX, "TrdItemMajorUnit", m_trdItemMajorUnit, 10.0f);
    PX_Float(pPX, "TrdItemMinorUnit", m_trdItemMinorUnit, 5.0f);
    PX_ShortBool(pPX, "AutoTrdMin", m_autoTrdMin, TRUE);
    PX_ShortBool(pPX, "AutoTrdMax", m_autoTrdMax, TRUE);
    PX_ShortBool(pPX, "AutoTrdMajorUnit", m_autoTrdMajorUnit, TRUE);
    PX_ShortBool(pPX, "AutoTrdMinorUnit", m_autoTrdMinorUnit, TRUE);
    PX_Color(pPX, "TrdLabelColor", m_trdLabelColor, 0);
    PX_Color(pPX, "TrdAxisColor", m_trdAxisColor, 0);
    PX_String(pPX, "TrdLabel", m_trdLabel, CString());
    PX_String(pPX, "GraphTitle", m_graphTitle, CString());
    PX_Color(pPX, "GraphTitleColor", m_graphTitleColor, 0);
    PX_Color(pPX, "BkColor", m_bkColor, kDefaultBkColor);
    PX_Color(pPX, "PlotAreaColor", m_plotAreaColor, kDefaultPlotAreaColor);
    PX_Color(pPX, "PlotAreaFrmColor", m_plotAreaFrmColor, 0);
    PX_Color(pPX, "GridColor", m_gridColor, 0);
    PX_Color(pPX, "TargetColor", m_targetColor, kDefaultTargetColor);
    PX_Color(pPX, "SampleColor", m_sampleColor, kDefaultSampleColor);
    PX_Long(pPX, "TargetMark", m_targetMark, kNoMark);
    PX_Long(pPX, "SampleMark", m_sampleMark, kNoMark);
    PX_ShortBool(pPX, "AllData", m_allData, FALSE);
    PX_LogFont(pPX, "TitleFont", titleFont);
    PX_LogFont(pPX, "FstLabelFont", xLabelFont);
    PX_LogFont(pPX, "ScdLabelFont", yLabelFont);
    PX_LogFont(pPX, "TrdLabelFont", diffLabelFont);
    // The series hold their own mark type, so loaded marks must be passed on to them.
    takeMarks();
    const LONG guiPoints = defaultGuiFontPoints();
    // Data of a lower version has no font sizes, and reading them would take whatever follows in
    // the stream. On loading such data all four sizes become the default GUI size; on saving in
    // such a version they are left out and the members stay unchanged.
    if (pPX->GetVersion() >= versionWithFontSizes) {
        PX_Long(pPX, "TitleFontSize", m_titleFontSize, guiPoints);
        PX_Long(pPX, "FstLabelFontSize", m_fstLabelFontSize, guiPoints);
        PX_Long(pPX, "ScdLabelFontSize", m_scdLabelFontSize, guiPoints);
        PX_Long(pPX, "TrdLabelFontSize", m_trdLabelFontSize, guiPoints);
    } else if (pPX->IsLoading()) {
        m_titleFontSize = m_fstLabelFontSize = m_scdLabelFontSize = m_trdLabelFontSize = guiPoints;
    }
}

// Each caption gets its font and its point size separately, because the size is a property of its
// own beside the LOGFONT.
void CWavelengthGraphControl::takeFonts() {
    title.SetFont(&titleFont);
    title.SetPointSize(m_titleFontSize);
    xCaption.SetFont(&xLabelFont);
    xCaption.SetPointSize(m_fstLabelFontSize);
    yCaption.SetFont(&yLabelFont);
    yCaption.SetPointSize(m_scdLabelFontSize);
    diffCaption.SetFont(&diffLabelFont);
    diffCaption.SetPointSize(m_trdLabelFontSize);
}

void CWavelengthGraphControl::takeMarks() {
    targetSeries.SetMarkType(m_targetMark);
    sampleSeries.SetMarkType(m_sampleMark);
}

// Named as the notification in the dispatch entries, so it runs after the framework has stored the
// new value. It asks for a repaint and marks the control as changed, so that its container knows
// there is something to save.
void CWavelengthGraphControl::OnPropertyChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

// Stores exactly 0 or 1 whatever nonzero value comes in, and repaints without setting the modified
// flag.
void CWavelengthGraphControl::enableGrid(BOOL bGrid) {
    m_hasGrid = bGrid ? 1 : 0;
    InvalidateControl();
}

// The flag alone does not bring up the bars: drawSpectra also wants a target with values and
// exactly one active sample with values.
void CWavelengthGraphControl::enableRefDiff(BOOL bRefDiff) {
    m_hasRefDiff = bRefDiff ? 1 : 0;
    InvalidateControl();
}

}  // namespace graphfw
