#pragma once
// The property sheets of the plain shapes, which the document shows for a shape of its layout.

class CDrawRect;

// The rectangle page for rectangles, round rectangles and ellipses, the line page for lines; nothing for
// the dotted frame. OK takes the page's values into the shape.
void ShowShapePropertySheet(CDrawRect& shape);
// Takes the values of the shape's open property page into the shape (Apply and OK).
void ApplyShapePage(CDrawRect& shape);
