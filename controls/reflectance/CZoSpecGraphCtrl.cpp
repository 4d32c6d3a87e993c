#include "CZoSpecGraphCtrl.h"

#include <cfloat>

#include "ZoSpectralGraphIds.h"
#include "framework/GraphFonts.h"
#include "gdi/Objects.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace zospectralgraph {

using graphfw::CSpectralGraphControl;
using graphfw::PX_ShortBool;

namespace {

constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
constexpr DWORD kVersionWithFontSizes = MAKELONG(1, 1);
constexpr DWORD kVersionWithNonActiveColor = MAKELONG(2, 1);
constexpr DWORD kVersionWithGraphMode = MAKELONG(3, 1);
constexpr DWORD kVersionWithTransparency = MAKELONG(4, 1);
// The first axis' default range in nanometres, and the value axes' decimals for reflectances.
constexpr float kFirstItemMin = 360.0f;
constexpr float kFirstItemMax = 740.0f;
constexpr int kReflectanceDecimals = 2;

}  // namespace

IMPLEMENT_DYNCREATE(CZoSpecGraphCtrl, CSpectralGraphControl)
IMPLEMENT_OLECREATE_EX(CZoSpecGraphCtrl, kControlProgId, 0xF6AA0860, 0xD840, 0x44CC, 0xA1, 0x07, 0xC1, 0x59, 0xC0,
                       0xF6, 0xFC, 0xB5)

BOOL CZoSpecGraphCtrl::CZoSpecGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOSPECTRALGRAPH, IDB_ZOSPECTRALGRAPH,
                                      afxRegApartmentThreading, kMiscStatus, LIBID_ZoSpectralGraphLib, kVersionMajor,
                                      kVersionMinor);
}

BEGIN_DISPATCH_MAP(CZoSpecGraphCtrl, CSpectralGraphControl)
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

CZoSpecGraphCtrl::CZoSpecGraphCtrl() : CSpectralGraphControl(kFirstItemMin, kFirstItemMax, kReflectanceDecimals) {
    InitializeIIDs(&IID_DZoSpectralGraph, &IID_DZoSpectralGraphEvents);
    // Numbers the control formats and parses follow the user's notation; only this thread's locale changes,
    // so no other thread's number format moves under it.
    setThreadLocale(LC_ALL, "");
    setupElements();
    // Tick labels turn to "%.3e" from 0.01 itself downwards.
    for (graphfw::CGraphAxis* axis : {&xAxis, &xMinorAxis, &yAxis, &yMinorAxis, &diffAxis, &diffMinorAxis}) {
        axis->SetExponentRule(graphfw::CGraphAxis::ExponentRule::AtMostHundredth);
    }
    // A single wavelength, or two in one pixel column, give bars without width.
    diffBars.smallestHalfWidth = 0;
    OnResetState();
}

CZoSpecGraphCtrl::~CZoSpecGraphCtrl() = default;

void CZoSpecGraphCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_Short(pPX, "HasGrid", m_hasGrid, 1);
    PX_ShortBool(pPX, "HasGraphTitle", m_hasGraphTitle, FALSE);
    PX_ShortBool(pPX, "HasColorBar", m_hasColorBar, TRUE);
    exchangeSharedProperties(pPX, kVersionWithFontSizes);
    // What an older state does not carry takes its default on loading; a saved state carries everything.
    const DWORD version = pPX->GetVersion();
    const bool loading = pPX->IsLoading() != FALSE;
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

void CZoSpecGraphCtrl::resetCaptions() {
    m_graphTitle = loadedString(IDS_GRAPH_TITLE);
    m_fstLabel = loadedString(IDS_WAVELENGTH_CAPTION);
    m_scdLabel = loadedString(IDS_REFLECTANCE);
    m_trdLabel = loadedString(IDS_DELTA_REFLECTANCE);
    m_noneFillBack = 0;
    m_noneFillPlotAreaBack = 0;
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

void CZoSpecGraphCtrl::setGroupName(LPCTSTR strName) {
    m_fstLabel = loadedString(IDS_WAVELENGTH_CAPTION) + CString(strName != nullptr ? strName : "");
    InvalidateControl();
}

}  // namespace zospectralgraph
