#pragma once
// Inside the platform only: what every drawing function does first (find the device context and its
// canvas) and how the selected pen and brush become what a canvas draws.

#include <memory>
#include <optional>

#include "gdi/Canvas.h"
#include "gdi/DcObject.h"

namespace gdi::detail {

struct Drawing {
    std::shared_ptr<DcObject> dc;
    std::unique_ptr<Canvas> canvas;
    DcState& state() const { return dc->state; }
};

// Null (with ERROR_INVALID_HANDLE) for a handle that is not a device context; a Drawing without a
// canvas when the device cannot be drawn on now.
std::optional<Drawing> beginDrawing(HDC dc);

Fill fillOf(const DcObject& dc, const BrushObject* brush, int rop2);
// A brush handle, or a system colour index plus one as Windows allows for FillRect.
std::shared_ptr<BrushObject> brushOrSysColour(HBRUSH brush);

struct PenSpec {
    bool visible = true;
    bool thin = true;
    ThinLine line;
    double width = 1;   // device pixels, for wide pens
    int cap = 0;        // PS_ENDCAP_...
    int join = 0;       // PS_JOIN_...
    bool insideFrame = false;
};
PenSpec penOf(const DcObject& dc);
// The outline of a wide pen along the path (pixel centres at half-integers), as an area to fill.
QPainterPath widePenArea(const QPainterPath& centreLine, const PenSpec& pen);
// The canvas fill of a pen: its colour, solid.
Fill penFill(const PenSpec& pen);

}  // namespace gdi::detail
