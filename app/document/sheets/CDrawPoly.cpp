/*
 * Keeps a polygon as an array of points with a used and an allocated count, and draws, hit-tests,
 * edits and stores it. The bounding rectangle in m_position follows the points: moving one handle
 * recomputes it, moving the whole object shifts points and rectangle together. Changes invalidate
 * the views and mark the object modified.
 */
#include "CDrawPoly.h"

#include <algorithm>

#include "CSheetDocument.h"
#include "gdi/CDC.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawPoly, CDrawObj, 0)

CDrawPoly::CDrawPoly() {
    m_versionMajor = 1;
    m_bBrush = FALSE;
}

CDrawPoly::CDrawPoly(const CRect& position) : CDrawObj(position) {
    m_versionMajor = 1;
    m_bBrush = FALSE;
}

CDrawPoly::~CDrawPoly() = default;

void CDrawPoly::Serialize(CArchive& ar) {
    CDrawObj::Serialize(ar);
    if (ar.IsStoring()) {
        // Both counts are 16-bit fields in the record, which limits it to 65535 points.
        ar << static_cast<WORD>(m_nPoints) << static_cast<WORD>(m_nAllocPoints);
        for (int i = 0; i < m_nPoints; ++i) ar << static_cast<int>(m_points[i].x) << static_cast<int>(m_points[i].y);
        return;
    }
    WORD count = 0;
    WORD capacity = 0;
    ar >> count >> capacity;
    // A record that counts more points than it allocates gets room for all of them.
    const int allocate = std::max(count, capacity);
    // Points are read into a local array and taken over only at the end, so an archive exception
    // midway leaves the old points and counts in place. A count of 5 with a capacity of 3
    // allocates 5.
    auto points = std::make_unique<CPoint[]>(static_cast<std::size_t>(allocate));
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        ar >> x >> y;
        points[i] = CPoint(x, y);
    }
    m_points = std::move(points);
    m_nPoints = count;
    m_nAllocPoints = allocate;
}

int CDrawPoly::GetHandleCount() { return m_nPoints; }

CPoint CDrawPoly::GetHandle(int nHandle) {
    // Handles count from 1, so handle 1 is m_points[0]; other numbers go to the base class.
    if (nHandle < 1 || nHandle > m_nPoints) return CDrawObj::GetHandle(nHandle);
    return m_points[nHandle - 1];
}

HCURSOR CDrawPoly::GetHandleCursor(int) { return ::LoadCursor(nullptr, IDC_ARROW); }

void CDrawPoly::Draw(CDC* pDC) {
    CBrush brush;
    CPen pen;
    if (!MakeBrush(m_logbrush, brush) || !MakePen(m_logpen, pen)) return;
    CGdiObject* oldBrush = m_bBrush ? pDC->SelectObject(&brush) : pDC->SelectStockObject(HOLLOW_BRUSH);
    CGdiObject* oldPen = m_bPen ? pDC->SelectObject(&pen) : pDC->SelectStockObject(NULL_PEN);
    if (m_nPoints > 0) pDC->Polygon(m_points.get(), m_nPoints);
    // The old objects go back before pen and brush are destroyed, since GDI objects must not be
    // deleted while selected.
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
}

bool CDrawPoly::Intersects(const CRect& rect) {
    if (m_nPoints == 0) return false;
    CRgn region;
    if (!region.CreatePolygonRgn(m_points.get(), m_nPoints, ALTERNATE)) return false;
    CRect other = rect;
    // Orders the corners first: (50, 50, 10, 10) becomes (10, 10, 50, 50).
    other.NormalizeRect();
    return region.RectInRegion(other) != FALSE;
}

void CDrawPoly::MoveHandleTo(int nHandle, CPoint point, SheetView* pView) {
    if (nHandle < 1 || nHandle > m_nPoints) return;
    if (m_points[nHandle - 1] == point) return;
    m_points[nHandle - 1] = point;
    RecalcBounds(pView);
    // Still needed after RecalcBounds, which repaints nothing when an inner point moves and the
    // bounds stay the same.
    Invalidate(pView);
    MarkModified();
}

void CDrawPoly::RecalcBounds(SheetView* pView) {
    if (m_nPoints == 0) return;
    // Starts from the first point and widens: (10, 40) and (30, 20) give left 10, top 20, right
    // 30, bottom 40.
    CRect bounds(m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y);
    for (int i = 1; i < m_nPoints; ++i) {
        bounds.left = std::min(bounds.left, m_points[i].x);
        bounds.top = std::min(bounds.top, m_points[i].y);
        bounds.right = std::max(bounds.right, m_points[i].x);
        bounds.bottom = std::max(bounds.bottom, m_points[i].y);
    }
    if (bounds == m_position) return;
    // Invalidated before and after the assignment, so that both the old and the new area are
    // repainted.
    Invalidate(pView);
    m_position = bounds;
    Invalidate(pView);
}

void CDrawPoly::MovePointsTo(const CRect& position, SheetView* pView) {
    if (position == m_position) return;
    Invalidate(pView);
    // Only the top left corner counts: points are shifted, not scaled. A left edge going from 10
    // to 25 adds 15 to each x.
    const int dx = position.left - m_position.left;
    const int dy = position.top - m_position.top;
    for (int i = 0; i < m_nPoints; ++i) m_points[i].Offset(dx, dy);
    m_position = position;
    Invalidate(pView);
    MarkModified();
}

CDrawObj* CDrawPoly::Clone(int page, CSheetDocument* pDoc) {
    auto* copy = new CDrawPoly(m_position);
    CopyStoredTo(*copy);
    // Takes the allocated size, which must be at least m_nPoints for the copy below; Serialize
    // keeps it so.
    copy->m_points = std::make_unique<CPoint[]>(static_cast<std::size_t>(m_nAllocPoints));
    std::copy(m_points.get(), m_points.get() + m_nPoints, copy->m_points.get());
    copy->m_nPoints = m_nPoints;
    copy->m_nAllocPoints = m_nAllocPoints;
    if (pDoc != nullptr) pDoc->AddDrawObject(copy, page);
    return copy;
}
