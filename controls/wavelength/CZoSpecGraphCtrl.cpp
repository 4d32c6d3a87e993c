#include "CZoSpecGraphCtrl.h"

#include <cfloat>

#include "ZovSpectralGraphIds.h"
#include "framework/GraphFonts.h"
#include "gdi/Objects.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace zovspectralgraph {

using graphfw::CSpectralGraphControl;
using graphfw::PX_ShortBool;

namespace {

constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
constexpr DWORD kVersionWithFontSizes = MAKELONG(1, 1);
// The first axis' default range in nanometres, and the value axes' decimals in Absolute mode.
constexpr float kFirstItemMin = 380.0f;
constexpr float kFirstItemMax = 780.0f;
constexpr int kAbsoluteDecimals = 6;

}  // namespace

IMPLEMENT_DYNCREATE(CZoSpecGraphCtrl, CSpectralGraphControl)
IMPLEMENT_OLECREATE_EX(CZoSpecGraphCtrl, kControlProgId, 0x511363F8, 0x896A, 0x496A, 0x99, 0xFF, 0x8D, 0xF1, 0xAE,
                       0xC1, 0x9C, 0x72)

BOOL CZoSpecGraphCtrl::CZoSpecGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOVSPECTRALGRAPH, IDB_ZOVSPECTRALGRAPH,
                                      afxRegApartmentThreading, kMiscStatus, LIBID_ZovSpectralGraphLib, kVersionMajor,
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
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "HasPeakWavelength", 67, m_hasPeakWavelength, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

CZoSpecGraphCtrl::CZoSpecGraphCtrl() : CSpectralGraphControl(kFirstItemMin, kFirstItemMax, kAbsoluteDecimals) {
    InitializeIIDs(&IID_DZovSpectralGraph, &IID_DZovSpectralGraphEvents);
    // Numbers the control formats and parses follow the user's notation; only this thread's locale changes,
    // so no other thread's number format moves under it.
    setThreadLocale(LC_ALL, "");
    setupElements();
    OnResetState();
}

CZoSpecGraphCtrl::~CZoSpecGraphCtrl() = default;

void CZoSpecGraphCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_Short(pPX, "HasGrid", m_hasGrid, 1);
    PX_ShortBool(pPX, "HasGraphTitle", m_hasGraphTitle, FALSE);
    PX_ShortBool(pPX, "HasColorBar", m_hasColorBar, TRUE);
    PX_ShortBool(pPX, "HasPeakWavelength", m_hasPeakWavelength, TRUE);
    exchangeSharedProperties(pPX, kVersionWithFontSizes);
    PX_Color(pPX, "NonActiveSampleColor", m_nonActSampleColor, kDefaultNonActSampleColor);
    PX_Short(pPX, "GraphMode", m_graphMode, 0);
    yDecimals = m_graphMode == 1 ? 2 : 6;
    if (pPX->IsLoading()) takeFonts();
}

void CZoSpecGraphCtrl::takeFonts() {
    CSpectralGraphControl::takeFonts();
    // The peak caption sits under the first axis and takes its font.
    peakCaption.SetFont(&xLabelFont);
    peakCaption.SetPointSize(m_fstLabelFontSize);
}

void CZoSpecGraphCtrl::resetCaptions() {
    m_graphTitle = loadedString(IDS_GRAPH_TITLE);
    m_fstLabel = loadedString(IDS_WAVELENGTH_CAPTION);
    m_scdLabel = loadedString(IDS_ABSOLUTE);
    m_trdLabel = loadedString(IDS_DELTA_ABSOLUTE);
}

void CZoSpecGraphCtrl::OnGraphModeChanged() {
    m_scdLabel = loadedString(m_graphMode == 1 ? IDS_RELATIVE : m_graphMode == 2 ? IDS_RATIO : IDS_ABSOLUTE);
    OnPropertyChanged();
}

void CZoSpecGraphCtrl::AboutBox() {
    CDialog about(IDD_ABOUTBOX_ZOVSPECTRALGRAPH);
    about.DoModal();
}

void CZoSpecGraphCtrl::setGroupName(LPCTSTR strName) {
    m_fstLabel = loadedString(IDS_WAVELENGTH_CAPTION) + CString(strName != nullptr ? strName : "");
    InvalidateControl();
}

}  // namespace zovspectralgraph
