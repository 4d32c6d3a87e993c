#pragma once
// A polygon of a layout page. No tool draws one; polygons come from files and from copies.

#include <memory>

#include "CDrawObj.h"

class CDrawPoly : public CDrawObj {
    DECLARE_SERIAL(CDrawPoly)
public:
    CDrawPoly();
    explicit CDrawPoly(const CRect& position);
    ~CDrawPoly() override;

    void Serialize(CArchive& ar) override;
    int GetHandleCount() override;
    CPoint GetHandle(int nHandle) override;
    HCURSOR GetHandleCursor(int nHandle) override;
    void Draw(CDC* pDC) override;
    bool Intersects(const CRect& rect) override;
    void MoveHandleTo(int nHandle, CPoint point, SheetView* pView) override;
    CDrawObj* Clone(int page, CSheetDocument* pDoc) override;
    // Moves the polygon with its points to the rectangle.
    virtual void MovePointsTo(const CRect& position, SheetView* pView);

    int GetPointCount() const { return m_nPoints; }
    int GetAllocatedPoints() const { return m_nAllocPoints; }
    const CPoint* GetPoints() const { return m_points.get(); }

private:
    // Bounds of the points as left, top, right, bottom = smallest x, smallest y, largest x, largest y.
    void RecalcBounds(SheetView* pView);

    int m_nPoints = 0;
    int m_nAllocPoints = 0;
    std::unique_ptr<CPoint[]> m_points;
};
