/*
 * Sets up the trend control, registers it, maps its Automation names to fields and methods, and
 * loads or saves its properties. The constructor gives the drawing elements their fixed look and
 * then resets the state. After that a typical dispatch call writes one property and runs
 * OnPropertyChanged, which repaints and marks the control as changed. Fonts, point sizes and the
 * look of the samples also have to be handed on to the elements, which DoPropExchange and the two
 * take helpers do. The exchange is versioned, so the order of its entries and its version steps
 * decide whether older saves still load.
 */
#include "CChronolaCtrl.h"

#include <algorithm>

#include "ChronolaIds.h"
#include "com/BstrCodePage.h"
#include "framework/GraphFonts.h"
#include "framework/RoundToDecimals.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace chronola {

using graphfw::CGraphControl;

namespace {

// MAKELONG puts its first argument in the low word and its second in the high word. With the major
// number on top, packed versions compare as plain numbers: 1.1 is 0x00010001 and 1.4 is
// 0x00010004.
constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
// Each of these is the first version whose saves hold the named group of properties.
// DoPropExchange tests them in rising order, and a new group needs a constant of its own.
constexpr DWORD kVersionWithFontSizes = MAKELONG(1, 1);
constexpr DWORD kVersionWithPlotType = MAKELONG(2, 1);
constexpr DWORD kVersionWithStatisticalOnly = MAKELONG(3, 1);
constexpr DWORD kVersionWithTransparency = MAKELONG(4, 1);
// Colours are written as 0xBBGGRR, with red in the low byte: this one is red 0x7D, green 0x9E,
// blue 0xC0, and 0x0000FF below is pure red.
constexpr OLE_COLOR kDefaultBackColor = 0xC09E7D;
constexpr OLE_COLOR kDefaultPlotAreaColor = 0xC0C0C0;
constexpr OLE_COLOR kDefaultHistgramColor = 0x00FF00;
constexpr OLE_COLOR kDefaultLineColor = 0x0000FF;
constexpr OLE_COLOR kDefaultSampleColor = 0xFF0000;
constexpr COLORREF kWarningLineColor = 0x00FFFF;
// In points, as CValueLine converts its width to pixels when it draws.
constexpr int kValueLineWidth = 2;

}  // namespace

IMPLEMENT_DYNCREATE(CChronolaCtrl, CGraphControl)
IMPLEMENT_OLECREATE_EX(CChronolaCtrl, kControlProgId, 0x5A2B319C, 0x30BD, 0x48F9, 0xAF, 0x46, 0x00, 0xC0, 0xC2, 0x6A,
                       0x22, 0xA9)

BOOL CChronolaCtrl::CChronolaCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    // The version registered here comes from the same two constants as kPropertyVersion, so
    // raising it also raises the version written into saved properties.
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_CHRONOLA, IDB_CHRONOLA,
                                      afxRegInsertable | afxRegApartmentThreading, kMiscStatus, LIBID_ChronolaLib,
                                      kVersionMajor, kVersionMinor);
}

// The count has to equal the number of PROPPAGEID entries that follow.
BEGIN_PROPPAGEIDS(CChronolaCtrl, 1)
    PROPPAGEID(CLSID_ChronolaPropPage)
END_PROPPAGEIDS(CChronolaCtrl)

BEGIN_DISPATCH_MAP(CChronolaCtrl, CGraphControl)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "IsTrend", 1, m_isTrend, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HasNormDist", 2, m_hasNormDist, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "GraphTitle", 3, m_graphTitle, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "DataLabel", 4, m_dataLabel, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "TrendLabel", 5, m_trendLabel, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HasGraphTitle", 6, m_hasGraphTitle, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HasGrid", 7, m_hasGrid, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HasStatisticalVal", 8, m_hasStatisticalVal, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "BackColor", 9, m_backColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "PlotAreaColor", 10, m_plotAreaColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "PlotAreaFrmColor", 11, m_plotAreaFrmColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "GridColor", 12, m_gridColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "AxisMax", 13, m_axisMax, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "AxisMin", 14, m_axisMin, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "AxisMajorUnit", 15, m_axisMajorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "AxisMinorUnit", 16, m_axisMinorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "AutoRangeMax", 17, m_autoRangeMax, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "AutoRangeMin", 18, m_autoRangeMin, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "AutoRangeMajorUnit", 19, m_autoRangeMajorUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "AutoRangeMinorUnit", 20, m_autoRangeMinorUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HasTarget", 21, m_hasTarget, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HasUpperLimit", 22, m_hasUpperLimit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HasLowerLimit", 23, m_hasLowerLimit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_EX_ID(CChronolaCtrl, "TitleFont", 24, GetTitleFont, SetTitleFont, VT_DISPATCH)
    DISP_FUNCTION_ID(CChronolaCtrl, "setGraphMode", dispidSetGraphMode, setGraphMode, VT_BOOL, VTS_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "setTarget", dispidSetTarget, setTarget, VT_EMPTY, VTS_R4 VTS_COLOR VTS_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "setUpperLimit", dispidSetUpperLimit, setUpperLimit, VT_EMPTY, VTS_R4)
    DISP_FUNCTION_ID(CChronolaCtrl, "setLowerLimit", dispidSetLowerLimit, setLowerLimit, VT_EMPTY, VTS_R4)
    DISP_FUNCTION_ID(CChronolaCtrl, "enableGrid", dispidEnableGrid, enableGrid, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "showProperty", dispidShowProperty, showProperty, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "DataAxisColor", 31, m_dataAxisColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "DataLabelColor", 32, m_dataLabelColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "TrendAxisColor", 33, m_trendAxisColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "TrendLabelColor", 34, m_trendLabelColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "GraphTitleColor", 35, m_graphTitleColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "FreqLabel", 36, m_freqLabel, OnPropertyChanged, VT_BSTR)
    DISP_FUNCTION_ID(CChronolaCtrl, "copyToClipboard", dispidCopyToClipboard, copyToClipboard, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "DivCount", 38, m_divCount, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "IsSigmaInterval", 39, m_isSigmaInterval, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HistgramColor", 40, m_histgramColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "HistgramFrmColor", 41, m_histgramFrmColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "TargetDataColor", 42, m_targetDataColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "UpLimitDataColor", 43, m_upLimitDataColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "LowLimitDataColor", 44, m_lowLimitDataColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(CChronolaCtrl, "clearAll", dispidClearAll, clearAll, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CChronolaCtrl, "enableNormDist", dispidEnableNormDist, enableNormDist, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "getGraphMode", dispidGetGraphMode, getGraphMode, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(CChronolaCtrl, "setDataLabel", dispidSetDataLabel, setDataLabel, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(CChronolaCtrl, "getNormDistMode", dispidGetNormDistMode, getNormDistMode, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(CChronolaCtrl, "getHasGrid", dispidGetHasGrid, getHasGrid, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(CChronolaCtrl, "getStatisticalMode", dispidGetStatisticalMode, getStatisticalMode, VT_I2,
                     VTS_NONE)
    DISP_FUNCTION_ID(CChronolaCtrl, "enableStatisticalVal", dispidEnableStatisticalVal, enableStatisticalVal,
                     VT_EMPTY, VTS_I2)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "SampleDataColor", 53, m_sampleDataColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(CChronolaCtrl, "setDecimalDigit", dispidSetDecimalDigit, setDecimalDigit, VT_EMPTY, VTS_I2)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "DataDecimalDigit", 55, m_dataDecimalDigit, OnPropertyChanged, VT_I2)
    DISP_FUNCTION_ID(CChronolaCtrl, "addData", dispidAddData, addData, VT_EMPTY, VTS_R4 VTS_COLOR VTS_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "Invalidate", dispidInvalidate, invalidateGraph, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "DataMarkSize", 58, m_dataMarkSize, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "TitleFontSize", 59, m_titleFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "DataLabelFontSize", 60, m_dataLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "TrendLabelFontSize", 61, m_trendLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "PlotType", 62, m_plotType, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "ShowAllData", 63, m_showAllData, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "setPassFailColor", dispidSetPassFailColor, setPassFailColor, VT_EMPTY,
                     VTS_COLOR VTS_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "StatisticalOnlyMode", 65, m_statisticalOnlyMode, OnPropertyChanged,
                            VT_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "enableStatisticalOnly", dispidEnableStatisticalOnly, enableStatisticalOnly,
                     VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "setWarningLevel", dispidSetWarningLevel, setWarningLevel, VT_EMPTY, VTS_I4)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "NoneFillBack", 68, m_noneFillBack, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CChronolaCtrl, "NoneFillPlotAreaBack", 69, m_noneFillPlotAreaBack, OnPropertyChanged,
                            VT_BOOL)
    DISP_FUNCTION_ID(CChronolaCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

CChronolaCtrl::CChronolaCtrl()
    : m_backColor(kDefaultBackColor),
      m_plotAreaColor(kDefaultPlotAreaColor),
      m_histgramColor(kDefaultHistgramColor),
      m_targetDataColor(kDefaultLineColor),
      m_upLimitDataColor(kDefaultLineColor),
      m_lowLimitDataColor(kDefaultLineColor),
      m_sampleDataColor(kDefaultSampleColor),
      titleFont(graphfw::defaultGuiLogFont()),
      dataLabelFont(titleFont),
      trendLabelFont(titleFont) {
    // Tells the MFC base class which dispatch and event interfaces belong to this control; it
    // needs them to answer Automation calls and to fire events.
    InitializeIIDs(&IID_DChronola, &IID_DChronolaEvents);
    // Numbers the control formats and parses follow the user's notation; only this thread's locale changes.
    setThreadLocale(LC_ALL, "");
    // The elements are prepared before the reset at the end of the constructor, because the
    // property exchange hands fonts, sizes and colours on to them.
    setupElements();
    // desc.lpstrName only points into this string, so the holder has to live until InitializeFont
    // has read the description.
    const com::BstrHolder face(com::bstrFromAnsi(titleFont.lfFaceName));
    FONTDESC desc;
    desc.lpstrName = face.get();
    // A CY holds its amount times 10,000, so a size of 8 points is stored as 80000.
    desc.cySize.int64 = graphfw::fontSizeCy(titleFont);
    desc.sWeight = static_cast<SHORT>(titleFont.lfWeight);
    desc.sCharset = titleFont.lfCharSet;
    desc.fItalic = titleFont.lfItalic != 0;
    desc.fUnderline = titleFont.lfUnderline != 0;
    desc.fStrikethrough = titleFont.lfStrikeOut != 0;
    m_titleFontHolder.InitializeFont(&desc);
    // The three captions start from the same system size. It is kept apart from the LOGFONTs
    // because the point sizes are properties of their own.
    m_titleFontSize = m_dataLabelFontSize = m_trendLabelFontSize = graphfw::defaultGuiFontPoints();
    // Runs last: MFC's OnResetState sets the properties to their defaults by way of
    // DoPropExchange, which relies on the fonts and elements prepared above.
    OnResetState();
}

CChronolaCtrl::~CChronolaCtrl() = default;

// Gives the elements the settings that hold from the start, before a property is loaded. The lists
// of addresses let one loop treat several members alike, so a new axis, text or line has to be
// added to the lists it belongs in.
void CChronolaCtrl::setupElements() {
    for (graphfw::CGraphAxis* axis : {&dataAxis, &dataMinorAxis, &trendAxis, &trendMinorAxis}) {
        axis->SetTickStyle(2);
        axis->SetExponentRule(graphfw::CGraphAxis::ExponentRule::AtMostHundredth);
    }
    // The minor axes draw ticks without numbers, which leaves the labelling to the major axes.
    for (graphfw::CGraphAxis* axis : {&dataMinorAxis, &trendMinorAxis}) {
        axis->SetTickLength(3);
        axis->ShowLabels(false);
    }
    // Two decimals match the initial m_dataDecimalDigit. The trend axis carries running numbers,
    // which are whole, and so gets none.
    dataAxis.SetDecimals(2);
    dataMinorAxis.SetDecimals(2);
    trendAxis.SetDecimals(0);
    dataGrid.SetDecimals(2);
    dataMinorGrid.SetDecimals(2);
    dataMinorGrid.SetPenStyle(PS_DOT);
    trendMinorGrid.SetPenStyle(PS_DOT);
    for (graphfw::CGraphTitle* text : {&meanText, &sdText, &minText, &maxText, &divisionText, &statisticsTitle})
        text->centred = false;
    for (CValueLine* line : {&targetLine, &upperLine, &lowerLine, &upperWarningLine, &lowerWarningLine})
        line->width = kValueLineWidth;
    // The warning lines have no colour property, unlike the target and limit lines, so their
    // colour is fixed here.
    upperWarningLine.color = kWarningLineColor;
    lowerWarningLine.color = kWarningLineColor;
    // Passes the address of the control's own list, a member that lives as long as the control
    // does. Records are therefore to be added to or removed from this list, not kept in a second
    // one.
    trendPlot.SetRecords(&records);
}

// Serves loading, saving and resetting alike: each PX_ call reads or writes its member depending
// on pPX, and its last argument is the default. A binary stream holds the values one after the
// other without their names, so entries must not be reordered, removed or inserted in the middle.
// A new property goes to the end, behind a version test with a branch for older saves.
void CChronolaCtrl::DoPropExchange(CPropExchange* pPX) {
    // Has to come first: on loading it reads the version of the save, which GetVersion answers
    // further down.
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_Color(pPX, "BackColor", m_backColor, kDefaultBackColor);
    PX_Color(pPX, "PlotAreaColor", m_plotAreaColor, kDefaultPlotAreaColor);
    PX_Color(pPX, "PlotAreaFrmColor", m_plotAreaFrmColor, 0);
    PX_Color(pPX, "GridColor", m_gridColor, 0);
    PX_Color(pPX, "DataAxisColor", m_dataAxisColor, 0);
    PX_Color(pPX, "DataLabelColor", m_dataLabelColor, 0);
    PX_Color(pPX, "TrendAxisColor", m_trendAxisColor, 0);
    PX_Color(pPX, "TrendLabelColor", m_trendLabelColor, 0);
    PX_Color(pPX, "GraphTitleColor", m_graphTitleColor, 0);
    PX_Color(pPX, "HistgramColor", m_histgramColor, kDefaultHistgramColor);
    PX_Color(pPX, "HistgramFrmColor", m_histgramFrmColor, 0);
    PX_Color(pPX, "TargetDataColor", m_targetDataColor, kDefaultLineColor);
    PX_Color(pPX, "UpLimitDataColor", m_upLimitDataColor, kDefaultLineColor);
    PX_Color(pPX, "LowLimitDataColor", m_lowLimitDataColor, kDefaultLineColor);
    // The flags are exchanged as 16-bit numbers because their members are short; PX_Bool expects a
    // BOOL, which is wider and would write past the member.
    PX_Short(pPX, "AutoRangeMax", m_autoRangeMax, 1);
    PX_Short(pPX, "AutoRangeMin", m_autoRangeMin, 1);
    PX_Short(pPX, "AutoRangeMajorUnit", m_autoRangeMajorUnit, 1);
    PX_Short(pPX, "AutoRangeMinorUnit", m_autoRangeMinorUnit, 1);
    PX_Short(pPX, "IsTrend", m_isTrend, 1);
    PX_Short(pPX, "HasNormDist", m_hasNormDist, 1);
    PX_Short(pPX, "HasGraphTitle", m_hasGraphTitle, 0);
    PX_Short(pPX, "HasGrid", m_hasGrid, 1);
    PX_Short(pPX, "HasStatisticalVal", m_hasStatisticalVal, 0);
    PX_Short(pPX, "HasTarget", m_hasTarget, 1);
    PX_Short(pPX, "HasUpperLimit", m_hasUpperLimit, 0);
    PX_Short(pPX, "HasLowerLimit", m_hasLowerLimit, 0);
    PX_String(pPX, "GraphTitle", m_graphTitle, CString());
    PX_String(pPX, "DataLabel", m_dataLabel, CString());
    PX_String(pPX, "TrendLabel", m_trendLabel, CString());
    PX_String(pPX, "FreqLabel", m_freqLabel, CString());
    PX_Float(pPX, "AxisMax", m_axisMax, 1.0f);
    PX_Float(pPX, "AxisMin", m_axisMin, 0.0f);
    PX_Float(pPX, "AxisMajorUnit", m_axisMajorUnit, 0.5f);
    PX_Float(pPX, "AxisMinorUnit", m_axisMinorUnit, 0.25f);
    PX_Long(pPX, "DivCount", m_divCount, 10);
    PX_Short(pPX, "IsSigmaInterval", m_isSigmaInterval, 0);
    PX_Color(pPX, "SampleDataColor", m_sampleDataColor, kDefaultSampleColor);
    graphfw::PX_LogFont(pPX, "TitleFont", titleFont);
    // Each caption is given its font right after the exchange, so that it gets the loaded one and
    // not the one from before.
    title.SetFont(&titleFont);
    graphfw::PX_LogFont(pPX, "DataLabelFont", dataLabelFont);
    dataCaption.SetFont(&dataLabelFont);
    graphfw::PX_LogFont(pPX, "TrendLabelFont", trendLabelFont);
    trendCaption.SetFont(&trendLabelFont);
    PX_Short(pPX, "DataDecimalDigit", m_dataDecimalDigit, 2);
    PX_Short(pPX, "DataMarkSize", m_dataMarkSize, 3);

    const DWORD version = pPX->GetVersion();
    const bool loading = pPX->IsLoading();
    // The fallback for a missing size entry as well as for a save that is too old to have one.
    const LONG guiSize = graphfw::defaultGuiFontPoints();
    // A save from before 1.1 has no sizes, and reading them anyway would run past its data. The
    // else branch is limited to loading, so that a save never resets live values. The later
    // version steps follow the same pattern.
    if (version >= kVersionWithFontSizes) {
        PX_Long(pPX, "TitleFontSize", m_titleFontSize, guiSize);
        PX_Long(pPX, "DataLabelFontSize", m_dataLabelFontSize, guiSize);
        // The stored name differs from the Automation name TrendLabelFontSize. It has to stay,
        // since a container that keeps properties by name would no longer find the old value.
        PX_Long(pPX, "TrendFontSize", m_trendLabelFontSize, guiSize);
    } else if (loading) {
        m_titleFontSize = m_dataLabelFontSize = m_trendLabelFontSize = guiSize;
    }
    // Stands after both branches, so the captions get the loaded sizes or the fallback alike, and
    // after SetFont above.
    title.SetPointSize(m_titleFontSize);
    dataCaption.SetPointSize(m_dataLabelFontSize);
    trendCaption.SetPointSize(m_trendLabelFontSize);
    // The colour and mark size are complete by now. Saving leaves them unchanged, so only loading
    // has to pass them to the plot.
    if (loading) takeSampleLook();
    if (version >= kVersionWithPlotType) {
        PX_Short(pPX, "PlotType", m_plotType, 0);
        PX_Short(pPX, "ShowAllData", m_showAllData, 1);
    } else if (loading) {
        // These are the same values as the defaults in the branch above, so an old save and a save
        // with a missing entry end up alike.
        m_plotType = 0;
        m_showAllData = 1;
    }
    if (version >= kVersionWithStatisticalOnly) PX_Short(pPX, "StatisticalOnlyMode", m_statisticalOnlyMode, 0);
    else if (loading) m_statisticalOnlyMode = 0;
    // Needs the label font, its size, its colour and the mode, all exchanged above, so it cannot
    // move further up. In the other mode these texts are left as they are.
    if (loading && m_statisticalOnlyMode != 0) {
        takeStatisticsFont();
        for (graphfw::CGraphTitle* text : {&statisticsTitle, &meanText, &sdText, &maxText, &minText})
            text->textColor = TranslateColor(m_dataLabelColor);
    }
    // Worked example for the whole chain: a save of version 1.2 delivers font sizes, plot type and
    // ShowAllData, while StatisticalOnlyMode and these two flags are set to 0.
    if (version >= kVersionWithTransparency) {
        PX_Short(pPX, "NoneFillBack", m_noneFillBack, 0);
        PX_Short(pPX, "NoneFillPlotAreaBack", m_noneFillPlotAreaBack, 0);
    } else if (loading) {
        m_noneFillBack = 0;
        m_noneFillPlotAreaBack = 0;
    }
}

// Hands the two sample properties to the plot. TranslateColor turns an OLE_COLOR, which may stand
// for a system colour, into the RGB value that GDI takes.
void CChronolaCtrl::takeSampleLook() {
    trendPlot.SetSampleColor(TranslateColor(m_sampleDataColor));
    trendPlot.SetMarkSize(m_dataMarkSize);
}

// Puts the statistics texts into the font of the data label. It uses the font and size as they are
// at the time of the call, so it has to run again after either has changed.
void CChronolaCtrl::takeStatisticsFont() {
    for (graphfw::CGraphTitle* text : {&statisticsTitle, &meanText, &sdText, &maxText, &minText}) {
        text->SetFont(&dataLabelFont);
        text->SetPointSize(m_dataLabelFontSize);
    }
}

// Takes the captions from the string resources, whereas the defaults in DoPropExchange are empty
// strings. It also switches both backgrounds back to filled.
void CChronolaCtrl::resetCaptions() {
    m_graphTitle = loadedString(IDS_DEFAULT_TITLE);
    m_dataLabel = loadedString(IDS_DEFAULT_DATA_LABEL);
    m_trendLabel = loadedString(IDS_DEFAULT_TREND_LABEL);
    m_freqLabel = loadedString(IDS_DEFAULT_FREQ_LABEL);
    m_noneFillBack = 0;
    m_noneFillPlotAreaBack = 0;
}

// The dispatch map calls this after it has stored a new property value, and the setters below call
// it themselves. It requests a repaint and marks the control as modified, so that the container
// knows there is something to save. The statistics are not run again here.
void CChronolaCtrl::OnPropertyChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

LPDISPATCH CChronolaCtrl::GetTitleFont() { return m_titleFontHolder.GetFontDispatch(); }

// The null first argument means that there is no FONTDESC to build from; the font comes from the
// object passed in.
void CChronolaCtrl::SetTitleFont(LPDISPATCH newValue) {
    m_titleFontHolder.InitializeFont(nullptr, newValue);
    OnTitleFontChanged();
}

void CChronolaCtrl::OnTitleFontChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

// DoModal returns only when the dialog is closed, so the Automation call blocks until then.
void CChronolaCtrl::AboutBox() {
    CDialog about(IDD_ABOUTBOX_CHRONOLA);
    about.DoModal();
}

// Reads the old mode before overwriting it, so a caller can switch the view and later put back
// what was there.
BOOL CChronolaCtrl::setGraphMode(BOOL mode) {
    const BOOL previous = m_isTrend;
    m_isTrend = static_cast<short>(mode);
    OnPropertyChanged();
    return previous;
}

void CChronolaCtrl::enableGrid(BOOL visible) {
    m_hasGrid = static_cast<short>(visible);
    OnPropertyChanged();
}

void CChronolaCtrl::enableNormDist(BOOL bVisible) {
    m_hasNormDist = static_cast<short>(bVisible);
    OnPropertyChanged();
}

void CChronolaCtrl::enableStatisticalVal(short iVal) {
    m_hasStatisticalVal = iVal;
    OnPropertyChanged();
}

void CChronolaCtrl::setDataLabel(LPCTSTR strLabel) {
    // A null label counts as an empty one, so the caption is cleared.
    m_dataLabel = strLabel != nullptr ? strLabel : "";
    InvalidateControl();
}

void CChronolaCtrl::setDecimalDigit(short nDigit) {
    // Larger requests are cut to kMaxDecimalDigits without an error, so reading DataDecimalDigit
    // back can give less than was asked for.
    m_dataDecimalDigit = std::min(nDigit, kMaxDecimalDigits);
    // The major and minor axes and both grids of the values have to agree on the digits, just as
    // setupElements starts them all with 2.
    for (graphfw::CGraphAxis* axis : {&dataAxis, &dataMinorAxis}) axis->SetDecimals(m_dataDecimalDigit);
    for (graphfw::CGraphGrid* grid : {&dataGrid, &dataMinorGrid}) grid->SetDecimals(m_dataDecimalDigit);
    OnPropertyChanged();
}

// Keeps both colours as RGB values. They are not part of DoPropExchange, so a container has to set
// them again after loading.
void CChronolaCtrl::setPassFailColor(OLE_COLOR clrPass, OLE_COLOR clrFail) {
    passColor = TranslateColor(clrPass);
    failColor = TranslateColor(clrFail);
}

void CChronolaCtrl::enableStatisticalOnly(BOOL bStatistical) {
    m_statisticalOnlyMode = static_cast<short>(bStatistical);
    // Only switching the mode on touches the texts; switching it off changes the flag and leaves
    // their font alone.
    if (bStatistical != 0) takeStatisticsFont();
}

// The level is state and not a stored property: DoPropExchange does not know it, so a repaint is
// requested but the control is not marked as modified. It starts at 100 in each new control.
void CChronolaCtrl::setWarningLevel(long nLevel) {
    warningLevel = static_cast<int>(nLevel);
    InvalidateControl();
}

// Uses the digit count in force at the call, so a result rounded earlier does not follow a later
// change of DataDecimalDigit.
float CChronolaCtrl::RoundToDigits(float v) const { return graphfw::RoundToDecimals(v, m_dataDecimalDigit); }

}  // namespace chronola
