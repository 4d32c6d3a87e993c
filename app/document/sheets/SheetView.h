#pragma once
// What a drawing object needs of the layout view it is shown in: the view's mapping between page units
// (1/100 inch, y up) and window pixels, and a repaint of the object. The application's layout view
// implements it; the objects themselves live with the document's data and know no view class.

#include "win32/Geometry.h"

class CDrawObj;

class SheetView {
public:
    virtual CPoint PageToWindow(CPoint point) = 0;
    virtual CRect PageToWindow(const CRect& rect) = 0;
    virtual CPoint WindowToPage(CPoint point) = 0;
    virtual CRect WindowToPage(const CRect& rect) = 0;
    virtual void InvalidateObject(CDrawObj* object) = 0;

protected:
    SheetView() = default;
    SheetView(const SheetView&) = default;
    SheetView& operator=(const SheetView&) = default;
    ~SheetView() = default;
};
