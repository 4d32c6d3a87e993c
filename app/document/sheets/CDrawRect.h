#pragma once
// A plain shape of a layout page: rectangle, round rectangle, ellipse, line, or the dotted frame that
// shows where an object will land while it is dragged.

#include "CDrawObj.h"

class CLineObjPropPage;
class CRectObjPropPage;

class CDrawRect : public CDrawObj {
    DECLARE_SERIAL(CDrawRect)
public:
    enum Shape { rectangle = 0, roundRectangle = 1, ellipse = 2, line = 3, dottedFrame = 4 };

    CDrawRect();
    explicit CDrawRect(const CRect& position);

    void Serialize(CArchive& ar) override;
    int GetHandleCount() override;
    CPoint GetHandle(int nHandle) override;
    HCURSOR GetHandleCursor(int nHandle) override;
    void Draw(CDC* pDC) override;
    bool Intersects(const CRect& rect) override;
    void MoveHandleTo(int nHandle, CPoint point, SheetView* pView) override;
    // The property sheet of the shape, which the document shows (ShapePropertySheet): the rectangle page
    // for rectangles, round rectangles and ellipses, the line page for lines; nothing for the dotted frame.
    void OnEditProperties() override;
    CDrawObj* Clone(int page, CSheetDocument* pDoc) override;

    int GetShape() const { return m_nShape; }
    void SetShape(int shape) { m_nShape = shape; }
    CPoint GetRoundness() const { return m_roundness; }
    void SetPenWidth(int width) { m_logpen.lopnWidth.x = width; }
    void SetPenOn(BOOL on) { m_bPen = on; }
    void SetBrushOn(BOOL on) { m_bBrush = on; }

    // Takes the look a property page gives and repaints; a changed value modifies the document.
    void TakeLook(BOOL brushOn, const LOGPEN& pen, COLORREF fillColor);

    // The property pages while the object's property sheet is open; they are not the object's.
    CRectObjPropPage* m_pRectPage = nullptr;
    CLineObjPropPage* m_pLinePage = nullptr;

private:
    // The ninth handle of a round rectangle sets its corner roundness.
    static constexpr int kRoundnessHandle = 9;
    // The line's second end moves as the frame's bottom-right corner.
    int LineHandle(int nHandle) const { return m_nShape == line && nHandle == 2 ? 5 : nHandle; }

    int m_nShape = rectangle;
    CPoint m_roundness{16, 16};
};
