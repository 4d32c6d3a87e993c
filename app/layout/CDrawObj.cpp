#include "CDrawObj.h"

IMPLEMENT_DYNAMIC(CDrawObj, CObject)

// The base object has no picture of its own; each drawing-object class draws itself, its handles and
// its frame.
void CDrawObj::Draw(CDC*) {}

void CDrawObj::DrawHandles(CDC*, int) {}

void CDrawObj::DrawSelectionFrame(CDC*, int) {}

bool CDrawObj::Intersects(const CRect& rect) const {
    CRect own = m_position;
    own.NormalizeRect();
    CRect meet;
    return meet.IntersectRect(own, rect);
}

void CDrawObj::RefreshCaption() {}
