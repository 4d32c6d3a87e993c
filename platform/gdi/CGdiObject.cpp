/*
 * Ties the handles of drawing objects to their C++ wrappers through one map shared by the whole
 * class family. The creators, here and inline in the header, end in Attach, which stores the new
 * handle and records it in the map. Detach undoes both, and DeleteObject frees what Detach
 * returns. The typed FromHandle functions consult the same map through wrap. An object must be
 * empty before a creator is called, since Attach refuses a second handle.
 */
#include "gdi/CGdiObject.h"

#include <cmath>
#include <cstring>

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "gdi/SystemMetrics.h"
#include "gdi/TemporaryObjects.h"

using gdi::detail::WrapperMaps;

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// Allocated on first use and not destroyed, so a wrapper with static storage can still take itself
// out of the map while the program exits.
WrapperMaps<CGdiObject>& objectMaps() {
    static auto* all = new WrapperMaps<CGdiObject>;
    return *all;
}

template <class T>
T* wrap(HGDIOBJ handle) {
    // The second callback sets m_hObject directly instead of through Attach, as a temporary
    // wrapper is not the handle's owner. The third clears it again, so that the wrapper's
    // destructor finds nothing to delete and the handle lives on.
    return objectMaps().fromHandle<T>(
        handle, [](void* h) { return ::GetObjectType(h) != 0; },
        [](CGdiObject& object, void* h) { object.m_hObject = h; }, [](CGdiObject* object) { object->m_hObject = nullptr; });
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) { return wrap<CGdiObject>(hObject); }
CPen* CPen::FromHandle(HPEN hPen) { return wrap<CPen>(hPen); }
CBrush* CBrush::FromHandle(HBRUSH hBrush) { return wrap<CBrush>(hBrush); }
CFont* CFont::FromHandle(HFONT hFont) { return wrap<CFont>(hFont); }
CPalette* CPalette::FromHandle(HPALETTE hPalette) { return wrap<CPalette>(hPalette); }
CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) { return wrap<CBitmap>(hBitmap); }
CRgn* CRgn::FromHandle(HRGN hRgn) { return wrap<CRgn>(hRgn); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject || m_hObject) return FALSE;
    m_hObject = hObject;
    objectMaps().add(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    const HGDIOBJ handle = m_hObject;
    if (handle) objectMaps().remove(handle, this);
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    // Detach runs first, so the map has dropped the handle before it is freed. A later object that
    // is given the same handle value then cannot be mistaken for this one.
    return ::DeleteObject(Detach());
}

CBrush::CBrush(CBitmap* pBitmap) { CreatePatternBrush(pBitmap); }

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    return pBitmap ? Attach(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->m_hObject))) : FALSE;
}

// The brush from the system serves only to check nIndex: GetSysColor returns 0 for a bad index,
// which is also the value of black.
BOOL CBrush::CreateSysColorBrush(int nIndex) {
    const HBRUSH system = ::GetSysColorBrush(nIndex);
    return system ? CreateSolidBrush(::GetSysColor(nIndex)) : FALSE;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    LOGFONT logFont;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    if (lpszFaceName) std::strncpy(logFont.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&logFont, pDC);
}

// Works on a copy, so the caller's structure keeps its height in tenths of a point.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC) {
    if (!lpLogFont) return FALSE;
    LOGFONT logFont = *lpLogFont;
    // The screen's device context is fetched only when the caller gives none, and only that one is
    // released below.
    const HDC screen = pDC ? nullptr : ::GetDC(nullptr);
    const HDC dc = pDC ? pDC->m_hDC : screen;
    // Tenths of a point to device pixels, then to the device context's logical units.
    POINT height{0, ::MulDiv(lpLogFont->lfHeight, ::GetDeviceCaps(dc, LOGPIXELSY), 720)};
    // DPtoLP also applies the origins of the device context, so the point 0,0 is converted too and
    // subtracted, which leaves a pure length.
    POINT origin{0, 0};
    ::DPtoLP(dc, &height, 1);
    ::DPtoLP(dc, &origin, 1);
    // Negative asks for the height of the characters without internal leading, and abs covers
    // mapping modes whose y axis points up. For example, 90 (9 points) at 96 dots per inch gives
    // 90 * 96 / 720 = 12, so -12 in MM_TEXT.
    logFont.lfHeight = -std::abs(height.y - origin.y);
    if (screen) ::ReleaseDC(nullptr, screen);
    return CreateFontIndirect(&logFont);
}

int CPalette::GetEntryCount() const {
    WORD count = 0;
    // For a palette GetObject writes just a 16-bit entry count. A failed call returns 0, and so
    // does this.
    return GetObject(sizeof count, &count) ? count : 0;
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName) {
    return Attach(::LoadBitmap(AfxFindResourceHandle(lpszResourceName, RT_BITMAP), lpszResourceName));
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap, int nMapSize) {
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(nIDBitmap), RT_BITMAP);
    return Attach(::CreateMappedBitmap(module, nIDBitmap, nFlags, lpColorMap, nMapSize));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return pDC ? Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight)) : FALSE;
}

CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight) {
    // Starts at zero, so a call that fails reports 0 by 0.
    SIZE previous{};
    ::SetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), nWidth, nHeight, &previous);
    return previous;
}

CSize CBitmap::GetBitmapDimension() const {
    SIZE size{};
    ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), &size);
    return size;
}
