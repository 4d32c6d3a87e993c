/*
 * Gives the spectral graph control its COM identity, its stored properties and its captions. The
 * class factory and the maps register it and expose its members to containers, and the constructor
 * sets up the elements before resetting the state. DoPropExchange loads or saves the properties,
 * then derives the decimals and, on loading, the fonts from them. The second axis' caption follows
 * the graph mode, while the first one can carry a group name.
 */
#include "CZoSpecGraphCtrl.h"

#include <cfloat>

#include "ZovSpectralGraphIds.h"
#include "framework/GraphFonts.h"
#include "framework/WavelengthGraphDispatch.h"
#include "gdi/Objects.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace zovspectralgraph {

using graphfw::CWavelengthGraphControl;
using graphfw::PX_ShortBool;

namespace {

// The major number sits in the high word, so packed versions compare in order as plain numbers:
// 1.1 is 0x00010001.
constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
constexpr DWORD kVersionWithFontSizes = MAKELONG(1, 1);
// The first axis' default range in nanometres, and the value axes' decimals in Absolute mode.
constexpr float kFirstItemMin = 380.0f;
constexpr float kFirstItemMax = 780.0f;
constexpr int kAbsoluteDecimals = 6;

}  // namespace

IMPLEMENT_DYNCREATE(CZoSpecGraphCtrl, CWavelengthGraphControl)
IMPLEMENT_OLECREATE_EX(CZoSpecGraphCtrl, kControlProgId, 0x511363F8, 0x896A, 0x496A, 0x99, 0xFF, 0x8D, 0xF1, 0xAE,
                       0xC1, 0x9C, 0x72)

BOOL CZoSpecGraphCtrl::CZoSpecGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOVSPECTRALGRAPH, IDB_ZOVSPECTRALGRAPH,
                                      afxRegApartmentThreading, kMiscStatus, LIBID_ZovSpectralGraphLib, kVersionMajor,
                                      kVersionMinor);
}

// The count given here must equal the number of PROPPAGEID entries below it.
BEGIN_PROPPAGEIDS(CZoSpecGraphCtrl, 1)
    PROPPAGEID(CLSID_ZovSpectralGraphPropPage)
END_PROPPAGEIDS(CZoSpecGraphCtrl)

BEGIN_DISPATCH_MAP(CZoSpecGraphCtrl, CWavelengthGraphControl)
    SPECTRAL_GRAPH_DISPATCH_ENTRIES(CZoSpecGraphCtrl)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "HasPeakWavelength", 67, m_hasPeakWavelength, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

CZoSpecGraphCtrl::CZoSpecGraphCtrl() : CWavelengthGraphControl(kFirstItemMin, kFirstItemMax, kAbsoluteDecimals) {
    InitializeIIDs(&IID_DZovSpectralGraph, &IID_DZovSpectralGraphEvents);
    // Numbers the control formats and parses follow the user's notation; only this thread's locale changes,
    // so no other thread's number format moves under it.
    setThreadLocale(LC_ALL, "");
    setupElements();
    OnResetState();
}

CZoSpecGraphCtrl::~CZoSpecGraphCtrl() = default;

void CZoSpecGraphCtrl::DoPropExchange(CPropExchange* pPX) {
    // The version comes first, so that the exchanges after it can ask pPX which version is being
    // read. A binary stream holds the values without their names, so the order of these calls is
    // part of the stored format.
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_Short(pPX, "HasGrid", m_hasGrid, 1);
    PX_ShortBool(pPX, "HasGraphTitle", m_hasGraphTitle, FALSE);
    PX_ShortBool(pPX, "HasColorBar", m_hasColorBar, TRUE);
    PX_ShortBool(pPX, "HasPeakWavelength", m_hasPeakWavelength, TRUE);
    exchangeSharedProperties(pPX, kVersionWithFontSizes);
    PX_Color(pPX, "NonActiveSampleColor", m_nonActSampleColor, kDefaultNonActSampleColor);
    PX_Short(pPX, "GraphMode", m_graphMode, 0);
    // The decimals are not stored but follow from the mode, so this has to come after GraphMode: 2
    // in mode 1, 6 in the others.
    yDecimals = m_graphMode == 1 ? 2 : 6;
    if (pPX->IsLoading()) takeFonts();
}

void CZoSpecGraphCtrl::takeFonts() {
    CWavelengthGraphControl::takeFonts();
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
    // Changing the mode replaces whatever caption the second axis had. A value other than 1 or 2
    // gets the Absolute caption.
    m_scdLabel = loadedString(m_graphMode == 1 ? IDS_RELATIVE : m_graphMode == 2 ? IDS_RATIO : IDS_ABSOLUTE);
    OnPropertyChanged();
}

void CZoSpecGraphCtrl::AboutBox() {
    CDialog about(IDD_ABOUTBOX_ZOVSPECTRALGRAPH);
    about.DoModal();
}

void CZoSpecGraphCtrl::setGroupName(LPCTSTR strName) {
    // The caption is built from the resource text each time, so a second call replaces the earlier
    // group name instead of adding to it. A null name leaves the bare caption.
    m_fstLabel = loadedString(IDS_WAVELENGTH_CAPTION) + CString(strName != nullptr ? strName : "");
    InvalidateControl();
}

}  // namespace zovspectralgraph
