/*
 * Carries out the parts of CDC that need more than a one-line forward, and the window DCs built on
 * it. A handle enters through Attach, which also records the wrapper in a shared map, and leaves
 * through Detach, which takes it out again; creating, deleting and destroying all pass through
 * these two. FromHandle uses the same map to find or make a wrapper for a bare handle. The rest
 * turn GDI's out-parameters and handles into return values and wrapper objects.
 */
#include "gdi/CDC.h"

#include <cstdlib>

#include "win32/MulDiv.h"
#include "gdi/TemporaryObjects.h"
#include "mfc/CWnd.h"

using gdi::detail::WrapperMaps;

IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace {

// Created on first use and never destroyed, so a CDC with static lifetime can still detach itself
// while the program exits.
WrapperMaps<CDC>& dcMaps() {
    static auto* all = new WrapperMaps<CDC>;
    return *all;
}

}  // namespace

// Deletes whatever is still attached. Classes whose DC must be released in another way have to
// detach it in their own destructor, which runs before this one.
CDC::~CDC() {
    if (m_hDC) ::DeleteDC(Detach());
}

// The first callback tells whether the handle is still a live GDI object, the second points a
// temporary wrapper at it, and the third empties the wrapper. Emptying matters because a wrapper
// destroyed with m_hDC set would delete a device context it does not own.
CDC* CDC::FromHandle(HDC hDC) {
    return dcMaps().fromHandle<CDC>(
        hDC, [](void* h) { return ::GetObjectType(h) != 0; },
        [](CDC& dc, void* h) {
            dc.m_hDC = static_cast<HDC>(h);
            dc.m_hAttribDC = dc.m_hDC;
        },
        [](CDC* dc) {
            dc->m_hDC = nullptr;
            dc->m_hAttribDC = nullptr;
        });
}

BOOL CDC::Attach(HDC hDC) {
    // Refusing a second handle keeps the one already held from being overwritten. Refusing null
    // lets the creating methods return Attach's answer directly: a failed creation becomes FALSE.
    if (!hDC || m_hDC) return FALSE;
    m_hDC = hDC;
    m_hAttribDC = hDC;
    dcMaps().add(hDC, this);
    return TRUE;
}

// The map entry goes while the handle is still known; afterwards the caller is responsible for the
// DC. Returns null when nothing was attached.
HDC CDC::Detach() {
    const HDC dc = m_hDC;
    if (dc) dcMaps().remove(dc, this);
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
    return dc;
}

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData) {
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData) {
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // Detaching first takes the wrapper out of the map before the handle dies, so a later DC that
    // gets the same handle value does not find this object.
    return ::DeleteDC(Detach());
}

// A null pointer selects nothing and returns null, leaving the current pen in place; the overloads
// for brushes, fonts, bitmaps and general objects do the same.
CPen* CDC::SelectObject(CPen* pPen) {
    return pPen ? CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pPen->m_hObject))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    return pBrush ? CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, pBrush->m_hObject))) : nullptr;
}

CFont* CDC::SelectObject(CFont* pFont) {
    return pFont ? CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont->m_hObject))) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return pBitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, pBitmap->m_hObject))) : nullptr;
}

// Selecting a region yields a region type code, not a previous object, so the returned handle
// value is converted to a number. A null region is passed on, unlike in the other overloads.
int CDC::SelectObject(CRgn* pRgn) {
    return static_cast<int>(reinterpret_cast<LONG_PTR>(::SelectObject(m_hDC, pRgn ? pRgn->m_hObject : nullptr)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return pObject ? CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->m_hObject)) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int nIndex) { return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex))); }

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    return pPalette ? CPalette::FromHandle(::SelectPalette(m_hDC, static_cast<HPALETTE>(pPalette->m_hObject), bForceBackground))
                    : nullptr;
}

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN))); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH))); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT))); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP))); }

CPoint CDC::SetBrushOrg(int x, int y) {
    // Zeroed first, so the answer is 0, 0 should the call fail without writing to it; the other
    // origin, extent and position methods start the same way.
    POINT previous{};
    ::SetBrushOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::GetBrushOrg() const {
    POINT origin{};
    ::GetBrushOrgEx(m_hDC, &origin);
    return origin;
}

CPoint CDC::SetViewportOrg(int x, int y) {
    POINT previous{};
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
    POINT previous{};
    ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &previous);
    return previous;
}

CPoint CDC::GetViewportOrg() const {
    POINT origin{};
    ::GetViewportOrgEx(m_hDC, &origin);
    return origin;
}

CSize CDC::SetViewportExt(int x, int y) {
    SIZE previous{};
    ::SetViewportExtEx(m_hDC, x, y, &previous);
    return previous;
}

CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
    SIZE previous{};
    ::ScaleViewportExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &previous);
    return previous;
}

CSize CDC::GetViewportExt() const {
    SIZE extent{};
    ::GetViewportExtEx(m_hDC, &extent);
    return extent;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    POINT previous{};
    ::SetWindowOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
    POINT previous{};
    ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &previous);
    return previous;
}

CPoint CDC::GetWindowOrg() const {
    POINT origin{};
    ::GetWindowOrgEx(m_hDC, &origin);
    return origin;
}

CSize CDC::SetWindowExt(int x, int y) {
    SIZE previous{};
    ::SetWindowExtEx(m_hDC, x, y, &previous);
    return previous;
}

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
    SIZE previous{};
    ::ScaleWindowExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &previous);
    return previous;
}

CSize CDC::GetWindowExt() const {
    SIZE extent{};
    ::GetWindowExtEx(m_hDC, &extent);
    return extent;
}

// A size has no position, so it is measured between the mapped 0, 0 and the mapped cx, cy, which
// cancels the origins. abs keeps it positive when an axis runs backwards: under a mapping that
// flips y, cy 100 may map to -38 and is returned as 38.
void CDC::LPtoDP(LPSIZE lpSize) const {
    POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::LPtoDP(m_hDC, points, 2);
    lpSize->cx = std::abs(points[1].x - points[0].x);
    lpSize->cy = std::abs(points[1].y - points[0].y);
}

void CDC::DPtoLP(LPSIZE lpSize) const {
    POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::DPtoLP(m_hDC, points, 2);
    lpSize->cx = std::abs(points[1].x - points[0].x);
    lpSize->cy = std::abs(points[1].y - points[0].y);
}

// An inch is 2540 units of 0.01 mm. At 96 dots per inch 48 pixels give 48 * 2540 / 96 = 1270.
// MulDiv keeps the product in 64 bits and rounds, so 1 pixel gives 26, and converting there and
// back may differ slightly.
void CDC::DPtoHIMETRIC(LPSIZE lpSize) const {
    lpSize->cx = ::MulDiv(lpSize->cx, 2540, GetDeviceCaps(LOGPIXELSX));
    lpSize->cy = ::MulDiv(lpSize->cy, 2540, GetDeviceCaps(LOGPIXELSY));
}

void CDC::HIMETRICtoDP(LPSIZE lpSize) const {
    lpSize->cx = ::MulDiv(lpSize->cx, GetDeviceCaps(LOGPIXELSX), 2540);
    lpSize->cy = ::MulDiv(lpSize->cy, GetDeviceCaps(LOGPIXELSY), 2540);
}

// Works in place in two steps, because the resolution applies to device pixels: logical units must
// become pixels first. HIMETRICtoLP takes the same steps in reverse.
void CDC::LPtoHIMETRIC(LPSIZE lpSize) const {
    LPtoDP(lpSize);
    DPtoHIMETRIC(lpSize);
}

void CDC::HIMETRICtoLP(LPSIZE lpSize) const {
    HIMETRICtoDP(lpSize);
    DPtoLP(lpSize);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::GetCurrentPosition() const {
    POINT position{};
    ::GetCurrentPositionEx(m_hDC, &position);
    return position;
}

// Draws an empty string with ETO_OPAQUE, which paints the rectangle in the background colour
// without needing a brush. It calls the global functions, so overrides of SetBkColor and
// ExtTextOut are not involved.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor) {
    ::SetBkColor(m_hDC, crColor);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor) {
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, crColor);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF crTopLeft, COLORREF crBottomRight) {
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, crTopLeft, crBottomRight);
}

// The edges are one logical unit thick and lie inside the rectangle. The top and left strips stop
// one short, leaving the top right and bottom left corners to crBottomRight.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF crTopLeft, COLORREF crBottomRight) {
    FillSolidRect(x, y, cx - 1, 1, crTopLeft);
    FillSolidRect(x, y, 1, cy - 1, crTopLeft);
    // A width of -1 makes a reversed rectangle: at x 0 with cx 10 its left is 10 and its right 9,
    // meaning column 9. The fill therefore has to accept edges in either order.
    FillSolidRect(x + cx, y, -1, cy, crBottomRight);
    FillSolidRect(x, y + cy, cx, -1, crBottomRight);
}

// The image type is added here, so nFlags should carry the state bits without a DST_ type of its
// own.
BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush) {
    return ::DrawState(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hBitmap), 0, pt.x, pt.y, size.cx, size.cy,
                       nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush) {
    return DrawState(pt, size, pBitmap ? static_cast<HBITMAP>(pBitmap->m_hObject) : nullptr, nFlags,
                     pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen, HBRUSH hBrush) {
    return ::DrawState(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(lpszText), static_cast<WPARAM>(nTextLen), pt.x, pt.y,
                       size.cx, size.cy, nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

// A length of 0 means the whole string, and its real length is filled in before the call.
BOOL CDC::DrawState(CPoint pt, CSize size, const CString& str, UINT nFlags, BOOL bPrefixText, int nTextLen, CBrush* pBrush) {
    return DrawState(pt, size, str.GetString(), nFlags, bPrefixText, nTextLen ? nTextLen : str.GetLength(),
                     pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    return ::FillRgn(m_hDC, static_cast<HRGN>(pRgn->m_hObject), static_cast<HBRUSH>(pBrush->m_hObject));
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
    return ::FrameRgn(m_hDC, static_cast<HRGN>(pRgn->m_hObject), static_cast<HBRUSH>(pBrush->m_hObject), nWidth, nHeight);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    // Measures on the attribute DC when there is one, so the result matches what GetDeviceCaps and
    // GetTextMetrics report.
    SIZE size{};
    ::GetTextExtentPoint32(m_hAttribDC ? m_hAttribDC : m_hDC, lpszString, nCount, &size);
    return size;
}

int CDC::GetTextFace(CString& rString) const {
    // Starts out as an empty string, so rString becomes empty if the call writes nothing.
    char face[LF_FACESIZE] = {};
    const int n = ::GetTextFace(m_hDC, LF_FACESIZE, face);
    rString = face;
    return n;
}

int CDC::StartDoc(LPCTSTR lpszDocName) {
    DOCINFO info;
    info.lpszDocName = lpszDocName;
    return ::StartDoc(m_hDC, &info);
}

// A null pWnd leaves m_hWnd null. Should BeginPaint return null, Attach refuses it and the object
// holds no DC, so check m_hDC.
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
    // Detaching first leaves the base destructor nothing to delete: the DC belongs to the
    // BeginPaint and EndPaint pair.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) { Attach(::GetDC(m_hWnd)); }

// Detach supplies the handle to release and empties the object in one step, so the base destructor
// does not delete a DC that came from GetDC.
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) { Attach(::GetWindowDC(m_hWnd)); }

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
