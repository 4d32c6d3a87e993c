#pragma once
// The base of the layout's drawing objects: rectangles, polygons and embedded controls on the two layout
// sheets of a document. Each class draws itself, tests whether it meets a rectangle and rebuilds its
// caption from the document's conditions; the document keeps the objects in its sheet lists.

#include "mfc/CObject.h"
#include "win32/Geometry.h"

class CDC;
class CLumetraDoc;

class CDrawObj : public CObject {
    DECLARE_DYNAMIC(CDrawObj)
public:
    // Selection states that show handles or a frame.
    static constexpr int kSelected = 1;
    static constexpr int kSelectedActive = 2;

    CDrawObj() = default;
    explicit CDrawObj(const CRect& position) : m_position(position) {}
    ~CDrawObj() override = default;

    virtual void Draw(CDC* pDC);
    // A 7 x 7 inverted square at each handle, for the selected states.
    virtual void DrawHandles(CDC* pDC, int state);
    // A one-pixel black frame around the object, for the selected states.
    virtual void DrawSelectionFrame(CDC* pDC, int state);
    // Whether the normalised position meets the rectangle.
    virtual bool Intersects(const CRect& rect) const;
    // Rebuilds the caption from the document's current observer, illuminants and measurement type.
    virtual void RefreshCaption();

    const CRect& GetPosition() const { return m_position; }
    void SetPosition(const CRect& position) { m_position = position; }
    CLumetraDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(CLumetraDoc* document) { m_pDocument = document; }

protected:
    CRect m_position{0, 0, 0, 0};
    CLumetraDoc* m_pDocument = nullptr;
};
