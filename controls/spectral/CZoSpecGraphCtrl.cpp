/*
 * Supplies the ActiveX side of the spectral graph control: class registration, the dispatch map,
 * persistence and the about box, over the shared CGraphControl base. A container's write to
 * BkColor lands in m_bkColor and then runs OnPropertyChanged, which requests a repaint and marks
 * the control as modified. Loading and saving pass through DoPropExchange with the same member and
 * default.
 */
#include "CZoSpecGraphCtrl.h"

#include "ZovSpectralGraphIds.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace zovspectralgraph {

using graphfw::CGraphControl;

namespace {

// The major version sits in the high word and the minor in the low one, so 1.0 gives 0x00010000
// and later versions compare as larger numbers.
constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
// The bytes run blue, green, red: 0xC0, 0x9E, 0x7D is red 125, green 158, blue 192.
constexpr OLE_COLOR kDefaultBkColor = 0xC09E7D;

}  // namespace

IMPLEMENT_DYNCREATE(CZoSpecGraphCtrl, CGraphControl)
IMPLEMENT_OLECREATE_EX(CZoSpecGraphCtrl, kControlProgId, 0x511363F8, 0x896A, 0x496A, 0x99, 0xFF, 0x8D, 0xF1, 0xAE,
                       0xC1, 0x9C, 0x72)

BOOL CZoSpecGraphCtrl::CZoSpecGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOVSPECTRALGRAPH, IDB_ZOVSPECTRALGRAPH,
                                      afxRegApartmentThreading, kMiscStatus, LIBID_ZovSpectralGraphLib, kVersionMajor,
                                      kVersionMinor);
}

BEGIN_DISPATCH_MAP(CZoSpecGraphCtrl, CGraphControl)
    DISP_PROPERTY_NOTIFY_ID(CZoSpecGraphCtrl, "BkColor", dispidBkColor, m_bkColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "copyToClipboard", dispidCopyToClipboard, copyToClipboard, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CZoSpecGraphCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

CZoSpecGraphCtrl::CZoSpecGraphCtrl() : m_bkColor(kDefaultBkColor) {
    InitializeIIDs(&IID_DZovSpectralGraph, &IID_DZovSpectralGraphEvents);
    // Numbers the control formats and parses follow the user's notation; only this thread's locale changes,
    // so no other thread's number format moves under it.
    setThreadLocale(LC_ALL, "");
}

void CZoSpecGraphCtrl::DoPropExchange(CPropExchange* pPX) {
    // The version goes first because the exchanges after it follow in stream order; moving one
    // changes the layout of saved controls.
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_Color(pPX, "BkColor", m_bkColor, kDefaultBkColor);
}

void CZoSpecGraphCtrl::AboutBox() {
    CDialog about(IDD_ABOUTBOX_ZOVSPECTRALGRAPH);
    about.DoModal();
}

void CZoSpecGraphCtrl::drawGraph(CDC*, const CRect&) {}

void CZoSpecGraphCtrl::takePageValues(int, CPropertyPage*) {}

void CZoSpecGraphCtrl::OnPropertyChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

}  // namespace zovspectralgraph
