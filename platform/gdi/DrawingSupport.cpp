/*
 * Turns the objects and colours selected in a device context into the plain values a canvas draws
 * with. beginDrawing resolves the handle, and its Drawing shares ownership of the context while
 * the call runs. fillOf then describes areas and penOf lines, both from the context's state at
 * that moment. A wide pen's path becomes an area in widePenArea, for which penFill gives the solid
 * fill.
 */
#include "gdi/DrawingSupport.h"

#include <cmath>
#include <cstdint>

#include <QPainterPathStroker>

#include "gdi/StockObjects.h"
#include "win32/LastError.h"

namespace gdi::detail {

std::optional<Drawing> beginDrawing(HDC dc) {
    auto found = findDc(dc);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return std::nullopt;
    }
    Drawing drawing;
    drawing.canvas = found->canvas();
    drawing.dc = std::move(found);
    return drawing;
}

// Mix mode, origin and colours are set before the brush is looked at, so a null brush or a style
// not listed below still returns them, with the fill type left at its default.
Fill fillOf(const DcObject& dc, const BrushObject* brush, int rop2) {
    Fill fill;
    fill.rop2 = rop2;
    fill.origin = QPoint(dc.state.brushOrg.x, dc.state.brushOrg.y);
    fill.background = dc.state.bkColour;
    fill.foreground = dc.state.textColour;
    fill.opaque = dc.state.bkMode == OPAQUE;
    if (!brush) return fill;
    // This brush carries no colour of its own to draw with; the context's current one is read at
    // each call.
    if (brush->dcBrush) {
        fill.type = Fill::Type::Solid;
        fill.colour = dc.state.dcBrushColour;
        return fill;
    }
    switch (brush->style) {
    case BS_SOLID:
        fill.type = Fill::Type::Solid;
        fill.colour = brush->colour;
        break;
    case BS_HATCHED:
        fill.type = Fill::Type::Hatch;
        fill.colour = brush->colour;
        fill.hatch = brush->hatch;
        break;
    case BS_PATTERN:
        fill.type = Fill::Type::Pattern;
        fill.pattern = brush->pattern;
        break;
    default: break;
    }
    return fill;
}

std::shared_ptr<BrushObject> brushOrSysColour(HBRUSH brush) {
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    // Index 5 arrives as 6 and is looked up as 5. Table handles start at 0x104, so these small
    // values cannot clash with a real brush.
    if (value >= 1 && value <= 31) return findBrush(sysColourBrush(static_cast<int>(value) - 1));
    return findBrush(brush);
}

PenSpec penOf(const DcObject& dc) {
    PenSpec spec;
    const PenObject* pen = dc.state.pen.get();
    const int style = pen ? pen->lineStyle() : PS_SOLID;
    if (!pen || style == PS_NULL) {
        spec.visible = false;
        return spec;
    }
    spec.line.colour = pen->dcPen ? dc.state.dcPenColour : pen->colour;
    spec.line.rop2 = dc.state.rop2;
    spec.line.opaque = dc.state.bkMode == OPAQUE;
    spec.line.background = dc.state.bkColour;
    spec.insideFrame = style == PS_INSIDEFRAME;
    spec.cap = pen->style & PS_ENDCAP_MASK;
    spec.join = pen->style & PS_JOIN_MASK;
    // Width 0 is one pixel whatever the mapping; other widths scale with it.
    const double width = pen->width == 0 ? 1.0 : std::fabs(pen->width * scaleX(dc.state));
    // Rounds halves up, but never below one pixel: width 3 at scale 1.5 gives 4.5 and so 5, width
    // 1 at scale 0.25 gives 1.
    spec.width = std::max(1.0, std::floor(width + 0.5));
    spec.thin = spec.width <= 1.0;
    // Dashes depend on the scaled width: a dashed pen of width 1 at scale 2 is two pixels wide and
    // so solid.
    spec.line.style = spec.thin && !spec.insideFrame ? style : PS_SOLID;
    return spec;
}

QPainterPath widePenArea(const QPainterPath& centreLine, const PenSpec& pen) {
    QPainterPathStroker stroker;
    stroker.setWidth(pen.width);
    stroker.setCapStyle(pen.cap == PS_ENDCAP_SQUARE ? Qt::SquareCap : pen.cap == PS_ENDCAP_FLAT ? Qt::FlatCap : Qt::RoundCap);
    stroker.setJoinStyle(pen.join == PS_JOIN_BEVEL ? Qt::BevelJoin : pen.join == PS_JOIN_MITER ? Qt::MiterJoin : Qt::RoundJoin);
    return stroker.createStroke(centreLine);
}

Fill penFill(const PenSpec& pen) {
    Fill fill;
    fill.type = Fill::Type::Solid;
    fill.colour = pen.line.colour;
    fill.rop2 = pen.line.rop2;
    return fill;
}

}  // namespace gdi::detail
