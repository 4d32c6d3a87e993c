/*
 * Connects a small OLE control to its dispatch, event and message maps and implements the handlers
 * behind them. The constructor and later loads both take the persistent state from DoPropExchange.
 * The setters called through dispatch store a value and invalidate the control, and OnDraw reads
 * the stored values at the next paint. A double-click only fires an event and leaves the mark
 * where it is.
 */
#include "TestControl.h"

#include "com/ui/COleDispatchException.h"
#include "gdi/CDC.h"

namespace comuitest {

CMarkerModule theMarkerModule;

IMPLEMENT_DYNCREATE(CMarkerCtrl, COleControl)
IMPLEMENT_OLECREATE_EX(CMarkerCtrl, kMarkerProgId, 0x3C2B1A09, 0x8E7F, 0x4D6C, 0xB5, 0xA4, 0x93, 0x82, 0x71, 0x60,
                       0xF5, 0xE3)

BOOL CMarkerCtrl::CMarkerCtrlFactory::UpdateRegistry(BOOL bRegister) {
    return bRegister ? AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), 0, 1, afxRegApartmentThreading,
                                                  0x20091, GUID_NULL, 1, 1)
                     : AfxOleUnregisterClass(m_clsid, GetProgID());
}

BEGIN_DISPATCH_MAP(CMarkerCtrl, COleControl)
    DISP_FUNCTION_ID(CMarkerCtrl, "setMesPosition", kDispSetMesPosition, setMesPosition, VT_EMPTY, VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(CMarkerCtrl, "getCaption", kDispGetCaption, getCaption, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(CMarkerCtrl, "setMarkColor", kDispSetMarkColor, setMarkColor, VT_EMPTY, VTS_UI4)
    DISP_FUNCTION_ID(CMarkerCtrl, "report", kDispReport, report, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CMarkerCtrl, "fail", kDispFail, fail, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_ID(CMarkerCtrl, "Caption", kDispCaption, m_caption, VT_BSTR)
    DISP_STOCKPROP_BACKCOLOR()
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(CMarkerCtrl, COleControl)
    EVENT_CUSTOM_ID("ChangeMesPos", kEventChangeMesPos, FireChangeMesPos, VTS_R4 VTS_R4)
END_EVENT_MAP()

BEGIN_MESSAGE_MAP(CMarkerCtrl, COleControl)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CMarkerCtrl::CMarkerCtrl() {
    InitializeIIDs(&IID_DMarkerCtrl, &IID_DMarkerCtrlEvents);
    SetInitialSize(40, 30);
    // Runs the property exchange with its defaults, so a new control starts with the caption
    // "Marker" and a red mark instead of the zero in the member initialiser.
    OnResetState();
}

// The order of the calls is the layout of the binary stream, with the version first. Moving or
// inserting a call makes streams that are already saved unreadable.
void CMarkerCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, 0x00010001);
    ExchangeStockProps(pPX);
    PX_String(pPX, "Caption", m_caption, CString("Marker"));
    PX_Color(pPX, "MarkColor", m_markColor, RGB(255, 0, 0));
    // lpstrName points to non-const characters, so the name needs a writable array and not a
    // literal.
    static OLECHAR face[] = u"Arial";
    FONTDESC title;
    title.lpstrName = face;
    title.cySize.int64 = 90000;   // 9 pt
    title.sWeight = FW_BOLD;
    title.sCharset = ANSI_CHARSET;
    PX_Font(pPX, "TitleFont", m_titleFont, &title);
}

void CMarkerCtrl::OnDraw(CDC* pdc, const CRect& rcBounds, const CRect&) {
    ++m_draws;
    pdc->FillSolidRect(rcBounds, TranslateColor(GetBackColor()));
    // Both coordinates start at -1, which means that no mark has been placed yet.
    if (m_markX < 0 || m_markY < 0) return;
    // Positions are fractions of the size: 0.5 in a width of 40 gives x = 20, and the mark covers
    // columns 18 to 22.
    const int x = rcBounds.left + static_cast<int>(m_markX * static_cast<float>(rcBounds.Width()));
    const int y = rcBounds.top + static_cast<int>(m_markY * static_cast<float>(rcBounds.Height()));
    pdc->FillSolidRect(x - 2, y - 2, 5, 5, m_markColor);
}

void CMarkerCtrl::setMesPosition(float x, float y) {
    m_markX = x;
    m_markY = y;
    InvalidateControl();
}

BSTR CMarkerCtrl::getCaption() { return com::bstrFromAnsi(m_caption.GetString()); }

void CMarkerCtrl::setMarkColor(ULONG colour) {
    m_markColor = static_cast<DWORD>(colour);
    // The colour is persistent, so the container must learn of the change. The mark's position is
    // not saved, so setMesPosition does without this call.
    SetModifiedFlag();
    InvalidateControl();
}

void CMarkerCtrl::report() {
    m_resourceSeen = AfxGetResourceHandle();
    AfxMessageBox("Marker report");
}

void CMarkerCtrl::fail() { AfxThrowOleDispatchException(1001, "The marker cannot do that."); }

void CMarkerCtrl::OnLButtonDblClk(UINT, CPoint point) {
    CRect client;
    GetClientRect(&client);
    // The cast avoids integer division: x = 10 in a width of 40 gives 0.25. VTS_R4 arguments
    // travel as double because a variable argument list promotes float.
    FireEvent(kEventChangeMesPos, VTS_R4 VTS_R4, static_cast<double>(point.x) / client.Width(),
              static_cast<double>(point.y) / client.Height());
}

}  // namespace comuitest
