#include "CZoSpecGraphCtrl.h"

#include <cfloat>

#include "ZoSpectralGraphIds.h"
#include "framework/GraphFonts.h"
#include "framework/WavelengthGraphDispatch.h"
#include "gdi/Objects.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace zospectralgraph {

using graphfw::CWavelengthGraphControl;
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

IMPLEMENT_DYNCREATE(CZoSpecGraphCtrl, CWavelengthGraphControl)
IMPLEMENT_OLECREATE_EX(CZoSpecGraphCtrl, kControlProgId, 0xF6AA0860, 0xD840, 0x44CC, 0xA1, 0x07, 0xC1, 0x59, 0xC0,
                       0xF6, 0xFC, 0xB5)

BOOL CZoSpecGraphCtrl::CZoSpecGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOSPECTRALGRAPH, IDB_ZOSPECTRALGRAPH,
                                      afxRegApartmentThreading, kMiscStatus, LIBID_ZoSpectralGraphLib, kVersionMajor,
                                      kVersionMinor);
}

BEGIN_PROPPAGEIDS(CZoSpecGraphCtrl, 1)
    PROPPAGEID(CLSID_ZoSpectralGraphPropPage)
END_PROPPAGEIDS(CZoSpecGraphCtrl)

BEGIN_DISPATCH_MAP(CZoSpecGraphCtrl, CWavelengthGraphControl)
    SPECTRAL_GRAPH_DISPATCH_ENTRIES(CZoSpecGraphCtrl)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "NoneFillBack", 67, m_noneFillBack, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "NoneFillPlotAreaBack", 68, m_noneFillPlotAreaBack, OnPropertyChanged,
                            VT_BOOL)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

CZoSpecGraphCtrl::CZoSpecGraphCtrl() : CWavelengthGraphControl(kFirstItemMin, kFirstItemMax, kReflectanceDecimals) {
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
