/*
 * Connects the viewer to its container: class registration, the dispatch, event and message maps,
 * the stored properties, and the methods that change the mark. The methods only store values and
 * invalidate the control; the next OnDraw reads them and picks the symbol through currentMark.
 * Changes through a property or the mark page also set the modified flag, while the setter methods
 * only redraw.
 */
#include "CPictureViewCtrl.h"

#include <cfloat>

#include "ImagePropPage.h"
#include "ImagoraIds.h"
#include "framework/ControlClipboard.h"
#include "mfc/CDialog.h"
#include "mfc/CPropertySheet.h"
#include "mfc/MessageMap.h"

namespace imagora {

namespace {

// The major number goes into the high word, so later versions compare as larger: 1.2 would give
// 0x00010002.
constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
constexpr LONG kDefaultMarkSize = 10;
// An OLE_COLOR holds red in its lowest byte, so this is pure red.
constexpr OLE_COLOR kDefaultMarkColor = 0x000000FF;
// The values are indexes into m_marks, are stored as MarkId and match the entry order of the mark
// page's list, so renumbering them would change the mark of saved controls.
enum MarkKind : LONG { kCircleMark = 0, kCrossMark = 1, kTargetMark = 2 };

}  // namespace

IMPLEMENT_DYNCREATE(CPictureViewCtrl, COleControl)
IMPLEMENT_OLECREATE_EX(CPictureViewCtrl, kControlProgId, 0x68F8C0D3, 0x7B19, 0x4A9F, 0xA0, 0x58, 0x79, 0x7F, 0x0E,
                       0x67, 0xE2, 0xCE)

BOOL CPictureViewCtrl::CPictureViewCtrlFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_IMAGORA, IDB_IMAGORA,
                                      afxRegApartmentThreading, kMiscStatus, LIBID_IMAGORALib, kVersionMajor,
                                      kVersionMinor);
}

// The count has to equal the number of PROPPAGEID entries that follow.
BEGIN_PROPPAGEIDS(CPictureViewCtrl, 1)
    PROPPAGEID(CLSID_ImagoraPropPage)
END_PROPPAGEIDS(CPictureViewCtrl)

BEGIN_DISPATCH_MAP(CPictureViewCtrl, COleControl)
    DISP_PROPERTY_NOTIFY_ID(CPictureViewCtrl, "MarkSize", dispidMarkSize, m_markSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CPictureViewCtrl, "MarkColor", dispidMarkColor, m_markColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CPictureViewCtrl, "MarkId", dispidMarkId, m_markId, OnPropertyChanged, VT_I4)
    DISP_FUNCTION_ID(CPictureViewCtrl, "copyToClipboard", dispidCopyToClipboard, copyToClipboard, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPictureViewCtrl, "setPath", dispidSetPath, setPath, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(CPictureViewCtrl, "setMesPosition", dispidSetMesPosition, setMesPosition, VT_EMPTY,
                     VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(CPictureViewCtrl, "setMarkSize", dispidSetMarkSize, setMarkSize, VT_I4, VTS_I4)
    DISP_FUNCTION_ID(CPictureViewCtrl, "clearMark", dispidClearMark, clearMark, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPictureViewCtrl, "openFile", dispidOpenFile, openFile, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(CPictureViewCtrl, "clearFile", dispidClearFile, clearFile, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPictureViewCtrl, "showProperty", dispidShowProperty, showProperty, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPictureViewCtrl, "setMarkID", dispidSetMarkId, setMarkID, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(CPictureViewCtrl, "setMarkColor", dispidSetMarkColor, setMarkColor, VT_EMPTY, VTS_COLOR)
    DISP_FUNCTION_ID(CPictureViewCtrl, "setBmpFile", dispidSetBmpFile, setBmpFile, VT_EMPTY, VTS_UI4)
    DISP_FUNCTION_ID(CPictureViewCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(CPictureViewCtrl, COleControl)
    EVENT_CUSTOM_ID("ChangeMesPos", eventidChangeMesPos, FireChangeMesPos, VTS_R4 VTS_R4)
END_EVENT_MAP()

BEGIN_MESSAGE_MAP(CPictureViewCtrl, COleControl)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CPictureViewCtrl::CPictureViewCtrl() : m_markColor(kDefaultMarkColor), m_markX(FLT_MAX), m_markY(FLT_MAX) {
    InitializeIIDs(&IID_DImagora, &IID_DImagoraEvents);
    m_marks[kCircleMark] = std::make_unique<CSpotCircleMark>();
    m_marks[kCrossMark] = std::make_unique<CSpotCrossMark>();
    m_marks[kTargetMark] = std::make_unique<CSpotTargetMark>();
    // The reset runs DoPropExchange with the default values: size 10, red, circle. The mark
    // position is not exchanged, so it keeps the FLT_MAX of the initializer list.
    OnResetState();
}

// The bitmap is a raw GDI handle owned by the control, so nothing else releases it here.
CPictureViewCtrl::~CPictureViewCtrl() { deletePicture(); }

// The version comes first because it describes the data after it, and the order of the calls is
// the order in a stored stream. Neither the picture, its path nor the mark position is saved.
void CPictureViewCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_Long(pPX, "MarkSize", m_markSize, kDefaultMarkSize);
    PX_Color(pPX, "MarkColor", m_markColor, kDefaultMarkColor);
    PX_Long(pPX, "MarkId", m_markId, kCircleMark);
}

// The dispatch map calls this after it has written the member, so the new value is already in
// place, unchecked.
void CPictureViewCtrl::OnPropertyChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

// An id other than 1 or 2, negative ones included, gives the circle, so an unchecked MarkId cannot
// index past the three marks. With 7 the circle is drawn while m_markId stays 7.
const CSpotMark& CPictureViewCtrl::currentMark() const {
    if (m_markId == kCrossMark || m_markId == kTargetMark) return *m_marks[static_cast<std::size_t>(m_markId)];
    return *m_marks[kCircleMark];
}

void CPictureViewCtrl::AboutBox() {
    CDialog about(IDD_ABOUTBOX_IMAGORA);
    about.DoModal();
}

void CPictureViewCtrl::copyToClipboard() {
    // The last drawn rectangle is moved to the origin: (20, 30, 220, 130) becomes (0, 0, 200,
    // 100). Until OnDraw has run, m_drawn is false and the rectangle means nothing.
    graphfw::copyControlToClipboard(*this, CRect(0, 0, m_rcDraw.Width(), m_rcDraw.Height()), m_drawn);
}

// The position is a fraction of the drawn picture, so 0.5, 0.5 is its centre at any control size.
// No event is fired, so a container can call this from its ChangeMesPos handler without a loop.
void CPictureViewCtrl::setMesPosition(float fX, float fY) {
    m_markX = fX;
    m_markY = fY;
    InvalidateControl();
}

// Returns the size before the call: setting 16 over the default returns 10. The value is stored as
// given; OnDraw limits it.
long CPictureViewCtrl::setMarkSize(long nSzMark) {
    const long previous = m_markSize;
    m_markSize = static_cast<LONG>(nSzMark);
    InvalidateControl();
    return previous;
}

// OnDraw leaves the mark out only when both coordinates are FLT_MAX, so both are set.
void CPictureViewCtrl::clearMark() { setMesPosition(FLT_MAX, FLT_MAX); }

void CPictureViewCtrl::setMarkID(long nID) {
    m_markId = static_cast<LONG>(nID);
    InvalidateControl();
}

void CPictureViewCtrl::setMarkColor(OLE_COLOR clrMark) {
    m_markColor = clrMark;
    InvalidateControl();
}

// The page works on copies of the settings, and changes come back only through applyMarkPage, so
// the result of DoModal is not needed. The page is declared before the sheet and so outlives it.
void CPictureViewCtrl::showProperty() {
    ImagePropPage page(this);
    page.markSize = m_markSize;
    page.markId = static_cast<int>(m_markId);
    CPropertySheet sheet(IDS_MARK_SHEET_TITLE);
    sheet.AddPage(&page);
    sheet.DoModal();
}

// Called from the page's OnApply, possibly while the sheet is still open. The colour is not on the
// page and stays as it is.
void CPictureViewCtrl::applyMarkPage(const ImagePropPage& page) {
    m_markId = page.markId;
    m_markSize = static_cast<LONG>(page.markSize);
    InvalidateControl();
    SetModifiedFlag();
}

}  // namespace imagora
