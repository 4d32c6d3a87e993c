#pragma once
// The drawing elements of the graph controls. An element's rectangle holds device pixels with all four
// edges inclusive (10 to 19 is ten pixels); values grow to the right and upwards.

#include "gdi/CDC.h"
#include "win32/WinTypes.h"

namespace graphfw {

class CGraphElement {
public:
    virtual ~CGraphElement() = default;
    virtual void Draw(CDC* pDC) = 0;
    virtual void SetRect(const RECT* rect);

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Gives the element its rectangle, side by side.
inline void placeElement(CGraphElement& element, int left, int top, int right, int bottom) {
    const RECT rect{left, top, right, bottom};
    element.SetRect(&rect);
}

// One value axis laid over the element rectangle, horizontal or vertical.
class CAxisScale : public CGraphElement {
public:
    void SetRange(float a, float b);
    void SetBase(float value) { base = value; }
    void SetMajorUnit(float value) { majorUnit = value; }
    void SetHorizontal(bool value) { horizontal = value; }
    float GetMax() const { return max; }
    float GetMin() const { return min; }
    float GetBase() const { return base; }
    float GetMajorUnit() const { return majorUnit; }
    void UpdateScale();
    // The pixel column (row) of a value; max lands one pixel outside the rectangle.
    int ValueToPixel(float v) const;

    float max = 100.0f;
    float min = 0.0f;
    float base = 0.0f;  // the value from which major steps are counted
    float majorUnit = 10.0f;
    bool horizontal = true;
    float unitsPerPixel = 0.0f;
};

// Two value axes over the element rectangle; the owner sets the range before drawing.
class CXYScale : public CGraphElement {
public:
    void SetRange(float xMinIn, float xMaxIn, float yMinIn, float yMaxIn);
    void UpdateScale();
    POINT ValueToPoint(float x, float y) const;

    float xMax = 0.0f;
    float xMin = 0.0f;
    float yMax = 0.0f;
    float yMin = 0.0f;
    float xUnitsPerPixel = 0.0f;
    float yUnitsPerPixel = 0.0f;
};

}  // namespace graphfw
