/*
 * Stores, hit-tests, reshapes and copies the plain shapes of a page. The shape number selects the
 * behaviour at each step, and what is not special to a shape goes to CDrawObj. The frame in
 * m_position may run in either direction, because a line needs to know which corners it joins, so
 * code that needs an ordered rectangle normalizes a copy. A look chosen by the user arrives
 * through TakeLook, which stores it before telling the document.
 */
#include "CDrawRect.h"

#include <algorithm>

#include "CSheetDocument.h"
#include "gdi/CRgn.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawRect, CDrawObj, 0)

CDrawRect::CDrawRect() {
    m_versionMajor = 1;
    m_versionMinor = 0;
}

CDrawRect::CDrawRect(const CRect& position) : CDrawObj(position) {
    m_versionMajor = 1;
    m_versionMinor = 0;
}

// The base part comes first, then the shape as two bytes and the roundness as two four-byte
// integers. Reading must keep this order and these widths, or stored pages no longer load.
void CDrawRect::Serialize(CArchive& ar) {
    CDrawObj::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nShape) << static_cast<int>(m_roundness.x) << static_cast<int>(m_roundness.y);
        return;
    }
    WORD shape = 0;
    int x = 0, y = 0;
    ar >> shape >> x >> y;
    m_nShape = shape;
    m_roundness = CPoint(x, y);
}

int CDrawRect::GetHandleCount() {
    if (m_nShape == line) return 2;
    return m_nShape == roundRectangle ? 9 : 8;
}

CPoint CDrawRect::GetHandle(int nHandle) {
    if (m_nShape == roundRectangle && nHandle == kRoundnessHandle) {
        // The handle sits at the centre of the corner ellipse: with the larger x at 100 and a
        // roundness of 20 it lies at x = 90.
        return {std::max(m_position.left, m_position.right) - m_roundness.x / 2,
                std::max(m_position.top, m_position.bottom) - m_roundness.y / 2};
    }
    return CDrawObj::GetHandle(LineHandle(nHandle));
}

HCURSOR CDrawRect::GetHandleCursor(int nHandle) {
    if (m_nShape == roundRectangle && nHandle == kRoundnessHandle) return ::LoadCursor(nullptr, IDC_SIZEALL);
    return CDrawObj::GetHandleCursor(LineHandle(nHandle));
}

void CDrawRect::MoveHandleTo(int nHandle, CPoint point, SheetView* pView) {
    if (m_nShape == roundRectangle && nHandle == kRoundnessHandle) {
        CRect r = m_position;
        r.NormalizeRect();
        // The corner ellipse reaches at most to the centre and at least one unit in from the corner.
        const int x = std::clamp<int>(point.x, r.left + (r.right - r.left) / 2, std::max<int>(r.right - 1, r.left + (r.right - r.left) / 2));
        const int y = std::clamp<int>(point.y, r.top + (r.bottom - r.top) / 2, std::max<int>(r.bottom - 1, r.top + (r.bottom - r.top) / 2));
        // Reverses GetHandle, since the roundness is the full ellipse size: a drag to x = 90 with
        // the right edge at 100 gives 20.
        m_roundness = CPoint((r.right - x) * 2, (r.bottom - y) * 2);
        MarkModified();
        Invalidate(pView);
        return;
    }
    CDrawObj::MoveHandleTo(LineHandle(nHandle), point, pView);
}

bool CDrawRect::Intersects(const CRect& rect) {
    CRect fixed = m_position;
    fixed.NormalizeRect();
    // IntersectRect finds nothing for an empty rectangle, so a flat line or a single point needs
    // this extra unit on each side to be hit.
    fixed.InflateRect(1, 1);
    CRect other = rect;
    other.NormalizeRect();
    other.InflateRect(1, 1);
    CRect meet;
    if (!meet.IntersectRect(fixed, other)) return false;

    CRgn region;
    switch (m_nShape) {
    case rectangle: return true;
    case roundRectangle:
        region.CreateRoundRectRgn(fixed.left, fixed.top, fixed.right, fixed.bottom, m_roundness.x, m_roundness.y);
        break;
    case ellipse: region.CreateEllipticRgnIndirect(fixed); break;
    case line: {
        // A line is hit within a slanted band around it. Pen width 2 gives h = 6, and a line from
        // (0, 0) to (100, 100) gets the corners (-6, 6), (6, -6), (106, 94) and (94, 106).
        const int h = (m_logpen.lopnWidth.x + 10) / 2;
        const CRect& p = m_position;
        POINT band[4];
        const int xs[4] = {p.left < p.right ? p.left - h : p.left + h, p.left < p.right ? p.left + h : p.left - h,
                           p.left < p.right ? p.right + h : p.right - h, p.left < p.right ? p.right - h : p.right + h};
        const int ys[4] = {p.top < p.bottom ? p.top + h : p.top - h, p.top < p.bottom ? p.top - h : p.top + h,
                           p.top < p.bottom ? p.bottom - h : p.bottom + h, p.top < p.bottom ? p.bottom + h : p.bottom - h};
        for (int i = 0; i < 4; ++i) band[i] = POINT{xs[i], ys[i]};
        region.CreatePolygonRgn(band, 4, ALTERNATE);
        break;
    }
    default: return false;
    }
    return region.m_hObject != nullptr && region.RectInRegion(other) != FALSE;
}

CDrawObj* CDrawRect::Clone(int page, CSheetDocument* pDoc) {
    auto* copy = new CDrawRect(m_position);
    CopyStoredTo(*copy);
    copy->m_nShape = m_nShape;
    copy->m_roundness = m_roundness;
    // Without a document the copy is on no list and is left to the caller.
    if (pDoc != nullptr) pDoc->AddDrawObject(copy, page);
    return copy;
}

void CDrawRect::OnEditProperties() {
    if (m_pDocument != nullptr) m_pDocument->EditShapeProperties(*this);
}

void CDrawRect::TakeLook(BOOL brushOn, const LOGPEN& pen, COLORREF fillColor) {
    // The look is stored with the document, which must not close without offering to save it.
    const bool changed = brushOn != m_bBrush || pen.lopnColor != m_logpen.lopnColor ||
                         pen.lopnWidth.x != m_logpen.lopnWidth.x || pen.lopnStyle != m_logpen.lopnStyle ||
                         fillColor != m_logbrush.lbColor;
    // These assignments must follow the comparison, or no change would ever be noticed.
    m_bBrush = brushOn;
    m_logpen = pen;
    m_logbrush.lbColor = fillColor;
    if (m_pDocument == nullptr) return;
    if (changed) m_pDocument->SetModifiedFlag();
    m_pDocument->UpdateAllViews(nullptr, kHintObject, this);
}
