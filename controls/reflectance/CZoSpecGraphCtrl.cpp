#include "CZoSpecGraphCtrl.h"

#include <cfloat>

#include "ZoSpectralGraphIds.h"
#include "framework/GraphFonts.h"
#include "gdi/Objects.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace zospectralgraph {

using graphfw::CGraphControl;

namespace {

constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
constexpr DWORD kVersionWithFontSizes = MAKELONG(1, 1);
constexpr DWORD kVersionWithNonActiveColor = MAKELONG(2, 1);
constexpr DWORD kVersionWithGraphMode = MAKELONG(3, 1);
constexpr DWORD kVersionWithTransparency = MAKELONG(4, 1);
constexpr OLE_COLOR kDefaultBkColor = 0xC09E7D;
constexpr OLE_COLOR kDefaultPlotAreaColor = 0xC0C0C0;
constexpr OLE_COLOR kDefaultTargetColor = 0x00FF00;
constexpr OLE_COLOR kDefaultSampleColor = 0xFF0000;
constexpr OLE_COLOR kDefaultNonActSampleColor = 0xA0A0A4;
constexpr LONG kNoMark = 3;

// A Boolean property held in 16 bits, exchanged as a BOOL.
void PX_ShortBool(CPropExchange* pPX, LPCTSTR name, short& value, BOOL defaultValue) {
    BOOL exchanged = value != 0;
    PX_Bool(pPX, name, exchanged, defaultValue);
    value = exchanged ? 1 : 0;
}

}  // namespace

IMPLEMENT_DYNCREATE(CZoSpecGraphCtrl, CGraphControl)
IMPLEMENT_OLECREATE_EX(CZoSpecGraphCtrl, kControlProgId, 0xF6AA0860, 0xD840, 0x44CC, 0xA1, 0x07, 0xC1, 0x59, 0xC0,
                       0xF6, 0xFC, 0xB5)

BOOL CZoSpecGraphCtrl::CZoSpecGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOSPECTRALGRAPH, IDB_ZOSPECTRALGRAPH,
                                      afxRegApartmentThreading, kMiscStatus, LIBID_ZoSpectralGraphLib, kVersionMajor,
                                      kVersionMinor);
}

BEGIN_DISPATCH_MAP(CZoSpecGraphCtrl, CGraphControl)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "HasGrid", 1, m_hasGrid, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "HasGraphTitle", 2, m_hasGraphTitle, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "HasColorBar", 3, m_hasColorBar, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "HasRefDiff", 4, m_hasRefDiff, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "FirstItemMin", 5, m_firstItemMin, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "FirstItemMax", 6, m_firstItemMax, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "FirstItemMajorUnit", 7, m_firstItemMajorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "FirstItemMinorUnit", 8, m_firstItemMinorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoFstMin", 9, m_autoFstMin, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoFstMax", 10, m_autoFstMax, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoFstMajorUnit", 11, m_autoFstMajorUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoFstMinorUnit", 12, m_autoFstMinorUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "FstLabelColor", 13, m_fstLabelColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "FstAxisColor", 14, m_fstAxisColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "FstLabel", 15, m_fstLabel, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "ScdItemMin", 16, m_scdItemMin, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "ScdItemMax", 17, m_scdItemMax, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "ScdItemMajorUnit", 18, m_scdItemMajorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "ScdItemMinorUnit", 19, m_scdItemMinorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoScdMin", 20, m_autoScdMin, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoScdMax", 21, m_autoScdMax, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoScdMajorUnit", 22, m_autoScdMajorUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoScdMinorUnit", 23, m_autoScdMinorUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "ScdLabelColor", 24, m_scdLabelColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "ScdAxisColor", 25, m_scdAxisColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "ScdLabel", 26, m_scdLabel, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TrdItemMin", 27, m_trdItemMin, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TrdItemMax", 28, m_trdItemMax, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TrdItemMajorUnit", 29, m_trdItemMajorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TrdItemMinorUnit", 30, m_trdItemMinorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoTrdMin", 31, m_autoTrdMin, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoTrdMax", 32, m_autoTrdMax, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoTrdMajorUnit", 33, m_autoTrdMajorUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AutoTrdMinorUnit", 34, m_autoTrdMinorUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TrdLabelColor", 35, m_trdLabelColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TrdAxisColor", 36, m_trdAxisColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TrdLabel", 37, m_trdLabel, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "GraphTitle", 38, m_graphTitle, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "GraphTitleColor", 39, m_graphTitleColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "BkColor", 40, m_bkColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "PlotAreaColor", 41, m_plotAreaColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "PlotAreaFrmColor", 42, m_plotAreaFrmColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "GridColor", 43, m_gridColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TargetColor", 44, m_targetColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "SampleColor", 45, m_sampleColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "showProperty", dispidShowProperty, showProperty, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "enableGrid", dispidEnableGrid, enableGrid, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "enableRefDiff", dispidEnableRefDiff, enableRefDiff, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "copyToClipboard", dispidCopyToClipboard, copyToClipboard, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TargetMark", 50, m_targetMark, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "SampleMark", 51, m_sampleMark, OnPropertyChanged, VT_I4)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "setWaveLength", dispidSetWaveLength, setWaveLength, VT_EMPTY, VTS_PR4 VTS_I4)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "Invalidate", dispidInvalidate, invalidateGraph, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "setTarget", dispidSetTarget, setTarget, VT_EMPTY, VTS_PR4 VTS_I4 VTS_COLOR)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "addData", dispidAddData, addData, VT_EMPTY, VTS_PR4 VTS_I4 VTS_COLOR VTS_BOOL)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "clearAll", dispidClearAll, clearAll, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "getHasGrid", dispidGetHasGrid, getHasGrid, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "getHasRefDiff", dispidGetHasRefDiff, getHasRefDiff, VT_I2, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "AllData", 59, m_allData, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TitleFontSize", 60, m_titleFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "FstLabelFontSize", 61, m_fstLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "ScdLabelFontSize", 62, m_scdLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "TrdLabelFontSize", 63, m_trdLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "setGroupName", dispidSetGroupName, setGroupName, VT_EMPTY, VTS_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "NonActSampleColor", 65, m_nonActSampleColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "GraphMode", 66, m_graphMode, OnGraphModeChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "NoneFillBack", 67, m_noneFillBack, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "NoneFillPlotAreaBack", 68, m_noneFillPlotAreaBack, OnPropertyChanged,
                            VT_BOOL)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

CZoSpecGraphCtrl::CZoSpecGraphCtrl()
    : m_bkColor(kDefaultBkColor),
      m_plotAreaColor(kDefaultPlotAreaColor),
      m_targetColor(kDefaultTargetColor),
      m_sampleColor(kDefaultSampleColor),
      m_titleFontSize(graphfw::defaultGuiFontPoints()),
      m_fstLabelFontSize(m_titleFontSize),
      m_scdLabelFontSize(m_titleFontSize),
      m_trdLabelFontSize(m_titleFontSize),
      m_nonActSampleColor(kDefaultNonActSampleColor),
      titleFont(graphfw::defaultGuiLogFont()),
      xLabelFont(titleFont),
      yLabelFont(titleFont),
      diffLabelFont(titleFont),
      dataMax(FLT_MAX),
      dataMin(FLT_MAX),
      diffMax(FLT_MAX),
      waveMax(FLT_MAX),
      waveMin(FLT_MAX) {
    InitializeIIDs(&IID_DZoSpectralGraph, &IID_DZoSpectralGraphEvents);
    // Numbers the control formats and parses follow the user's notation; only this thread's locale changes,
    // so no other thread's number format moves under it.
    setThreadLocale(LC_ALL, "");
    setupElements();
    OnResetState();
}

CZoSpecGraphCtrl::~CZoSpecGraphCtrl() = default;

void CZoSpecGraphCtrl::setupElements() {
    xAxis.SetTickStyle(2);
    xAxis.SetDecimals(2);
    xMinorAxis.SetTickStyle(2);
    xMinorAxis.SetTickLength(3);
    xMinorAxis.ShowLabels(false);
    xGrid.SetDecimals(6);
    xMinorGrid.SetPenStyle(PS_DOT);
    xMinorGrid.SetDecimals(6);
    for (graphfw::CGraphAxis* axis : {&yAxis, &yMinorAxis, &diffAxis, &diffMinorAxis}) {
        axis->SetTickStyle(2);
        axis->SetHorizontal(false);
        axis->SetDecimals(static_cast<short>(yDecimals));
    }
    yMinorAxis.SetTickLength(3);
    yMinorAxis.ShowLabels(false);
    for (graphfw::CGraphAxis* axis : {&diffAxis, &diffMinorAxis}) {
        axis->SetPosition(1);
        axis->SetLabelSide(false);
    }
    diffMinorAxis.SetTickLength(3);
    diffMinorAxis.ShowLabels(false);
    // Tick labels turn to "%.3e" from 0.01 itself downwards.
    for (graphfw::CGraphAxis* axis : {&xAxis, &xMinorAxis, &yAxis, &yMinorAxis, &diffAxis, &diffMinorAxis}) {
        axis->SetExponentRule(graphfw::CGraphAxis::ExponentRule::AtMostHundredth);
    }
    for (graphfw::CGraphGrid* grid : {&yGrid, &yMinorGrid}) {
        grid->SetHorizontal(false);
        grid->SetDecimals(yDecimals);
    }
    yMinorGrid.SetPenStyle(PS_DOT);
    yCaption.SetHorizontal(false);
    yCaption.escapement = 900;
    diffCaption.SetHorizontal(false);
    diffCaption.escapement = 2700;
    // A single wavelength, or two in one pixel column, give bars without width.
    diffBars.smallestHalfWidth = 0;
}

void CZoSpecGraphCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_Short(pPX, "HasGrid", m_hasGrid, 1);
    PX_ShortBool(pPX, "HasGraphTitle", m_hasGraphTitle, FALSE);
    PX_ShortBool(pPX, "HasColorBar", m_hasColorBar, TRUE);
    PX_Short(pPX, "HasRefDiff", m_hasRefDiff, 1);
    PX_Float(pPX, "FirstItemMin", m_firstItemMin, 360.0f);
    PX_Float(pPX, "FirstItemMax", m_firstItemMax, 740.0f);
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
    graphfw::PX_LogFont(pPX, "TitleFont", titleFont);
    graphfw::PX_LogFont(pPX, "FstLabelFont", xLabelFont);
    graphfw::PX_LogFont(pPX, "ScdLabelFont", yLabelFont);
    graphfw::PX_LogFont(pPX, "TrdLabelFont", diffLabelFont);
    takeMarks();

    // What an older state does not carry takes its default on loading; a saved state carries everything.
    const DWORD version = pPX->GetVersion();
    const bool loading = pPX->IsLoading() != FALSE;
    const LONG guiPoints = graphfw::defaultGuiFontPoints();
    if (version >= kVersionWithFontSizes) {
        PX_Long(pPX, "TitleFontSize", m_titleFontSize, guiPoints);
        PX_Long(pPX, "FstLabelFontSize", m_fstLabelFontSize, guiPoints);
        PX_Long(pPX, "ScdLabelFontSize", m_scdLabelFontSize, guiPoints);
        PX_Long(pPX, "TrdLabelFontSize", m_trdLabelFontSize, guiPoints);
    } else if (loading) {
        m_titleFontSize = m_fstLabelFontSize = m_scdLabelFontSize = m_trdLabelFontSize = guiPoints;
    }
    if (version >= kVersionWithNonActiveColor) {
        PX_Color(pPX, "NonActiveSampleColor", m_nonActSampleColor, kDefaultNonActSampleColor);
    } else if (loading) {
        m_nonActSampleColor = kDefaultNonActSampleColor;
    }
    if (version >= kVersionWithGraphMode) PX_Short(pPX, "GraphMode", m_graphMode, kReflectanceMode);
    else if (loading) m_graphMode = kReflectanceMode;
    if (version >= kVersionWithTransparency) {
        PX_ShortBool(pPX, "NoneFillBack", m_noneFillBack, FALSE);
        PX_ShortBool(pPX, "NoneFillPlotAreaBack", m_noneFillPlotAreaBack, FALSE);
    } else if (loading) {
        m_noneFillBack = 0;
        m_noneFillPlotAreaBack = 0;
    }
    // States before the display modes captioned the axes for reflectances whatever they stored.
    if (loading && version < kVersionWithGraphMode) {
        m_scdLabel = loadedString(IDS_REFLECTANCE);
        m_trdLabel = loadedString(IDS_DELTA_REFLECTANCE);
    }
    yDecimals = m_graphMode == kReflectanceMode ? 2 : 4;
    if (loading) takeFonts();
}

void CZoSpecGraphCtrl::takeFonts() {
    title.SetFont(&titleFont);
    title.SetPointSize(m_titleFontSize);
    xCaption.SetFont(&xLabelFont);
    xCaption.SetPointSize(m_fstLabelFontSize);
    yCaption.SetFont(&yLabelFont);
    yCaption.SetPointSize(m_scdLabelFontSize);
    diffCaption.SetFont(&diffLabelFont);
    diffCaption.SetPointSize(m_trdLabelFontSize);
}

void CZoSpecGraphCtrl::takeMarks() {
    targetSeries.SetMarkType(m_targetMark);
    sampleSeries.SetMarkType(m_sampleMark);
}

void CZoSpecGraphCtrl::resetCaptions() {
    m_graphTitle = loadedString(IDS_GRAPH_TITLE);
    m_fstLabel = loadedString(IDS_WAVELENGTH_CAPTION);
    m_scdLabel = loadedString(IDS_REFLECTANCE);
    m_trdLabel = loadedString(IDS_DELTA_REFLECTANCE);
    m_noneFillBack = 0;
    m_noneFillPlotAreaBack = 0;
}

void CZoSpecGraphCtrl::OnPropertyChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

// Only the caption follows: the spectra, the decimals and the difference caption change with the display page.
void CZoSpecGraphCtrl::OnGraphModeChanged() {
    m_scdLabel = loadedString(m_graphMode == kKubelkaMunkMode ? IDS_KS
                        : m_graphMode == kAbsorbanceMode ? IDS_ABSORBANCE
                                                         : IDS_REFLECTANCE);
    OnPropertyChanged();
}

void CZoSpecGraphCtrl::AboutBox() {
    CDialog about(IDD_ABOUTBOX_ZOSPECTRALGRAPH);
    about.DoModal();
}

void CZoSpecGraphCtrl::enableGrid(BOOL bGrid) {
    m_hasGrid = bGrid ? 1 : 0;
    InvalidateControl();
}

void CZoSpecGraphCtrl::enableRefDiff(BOOL bRefDiff) {
    m_hasRefDiff = bRefDiff ? 1 : 0;
    InvalidateControl();
}

void CZoSpecGraphCtrl::setGroupName(LPCTSTR strName) {
    m_fstLabel = loadedString(IDS_WAVELENGTH_CAPTION) + CString(strName != nullptr ? strName : "");
    InvalidateControl();
}

}  // namespace zospectralgraph
