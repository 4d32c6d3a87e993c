#pragma once
// Clips drawing to an element's rectangle with all four edges inside it. The framework's clip leaves out
// the right column and the bottom row, where a value line at the maximum or a bar at the minimum lies.

#include "framework/DcGuards.h"
#include "framework/GraphElement.h"

namespace chronola {

class ElementClip : public graphfw::ClipScope {
public:
    ElementClip(HDC dc, const graphfw::CGraphElement& element)
        : graphfw::ClipScope(dc, element.left, element.top, element.right + 1, element.bottom + 1) {}
};

}  // namespace chronola
