// Clip regions of device contexts.

#include "gdi/DcObject.h"
#include "gdi/GdiObjectTable.h"
#include "gdi/DeviceContext.h"
#include "gdi/RegionShapes.h"
#include "gdi/Regions.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// What the clip is now: the clip region, or everything the device has.
QRegion currentClip(const DcObject& dc) { return dc.state.hasClip ? dc.state.clip : dc.deviceArea(); }

// Stores the region as it is, but answers with the kind of the effective clip, which is what
// drawing will use.
int setClip(DcObject& dc, const QRegion& region) {
    dc.state.hasClip = true;
    dc.state.clip = region;
    return regionKind(dc.effectiveClip());
}

}  // namespace

int SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

// Combines a region with the clip, in device pixels. A null region is accepted only with RGN_COPY,
// where it removes the clip altogether.
int ExtSelectClipRgn(HDC dc, HRGN region, int mode) {
    const auto found = dcOrError(dc);
    if (!found) return RGN_ERROR;
    if (!region) {
        if (mode != RGN_COPY) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return RGN_ERROR;
        }
        found->state.hasClip = false;
        found->state.clip = QRegion();
        return regionKind(found->effectiveClip());
    }
    const auto r = findRegion(region);
    if (!r) {
        SetLastError(ERROR_INVALID_HANDLE);
        return RGN_ERROR;
    }
    // Without a clip the first operand is the whole device area, so RGN_DIFF on a fresh context
    // leaves the device less the region.
    const QRegion now = currentClip(*found);
    // Nothing outside the device's area (or the clip already there) can be drawn, so an outline is turned
    // into pixels only there; a region of pixels is taken whole.
    QRect window = found->deviceArea().boundingRect();
    if (found->state.hasClip) window |= found->state.clip.boundingRect();
    const QRegion pixels = r->shape ? r->pixelsWithin(window) : r->region;
    switch (mode) {
    case RGN_COPY: return setClip(*found, pixels);
    case RGN_AND: return setClip(*found, now.intersected(pixels));
    case RGN_OR: return setClip(*found, now.united(pixels));
    case RGN_XOR: return setClip(*found, now.xored(pixels));
    case RGN_DIFF: return setClip(*found, now.subtracted(pixels));
    // An unknown mode changes nothing, as the clip is only stored by the cases above.
    default: SetLastError(ERROR_INVALID_PARAMETER); return RGN_ERROR;
    }
}

// The rectangle comes in logical units and is stored in device pixels, so a later change of
// mapping does not move the clip.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    const auto found = dcOrError(dc);
    if (!found) return RGN_ERROR;
    return setClip(*found, currentClip(*found).intersected(deviceRect(found->state, left, top, right, bottom)));
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    const auto found = dcOrError(dc);
    if (!found) return RGN_ERROR;
    return setClip(*found, currentClip(*found).subtracted(deviceRect(found->state, left, top, right, bottom)));
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
    const auto found = dcOrError(dc);
    if (!found) return RGN_ERROR;
    // With no clip region there is nothing to move, and the call still succeeds.
    if (!found->state.hasClip) return regionKind(found->effectiveClip());
    // The offset is a distance, so the mapped origin is taken off and only the scale counts: with
    // the viewport origin at 100 and a scale of 1, dx = 5 maps to 105, less 100 gives 5.
    const QPoint d = toDevice(found->state, dx, dy) - toDevice(found->state, 0, 0);
    found->state.clip.translate(d);
    return regionKind(found->effectiveClip());
}

int GetClipBox(HDC dc, LPRECT rect) {
    const auto found = dcOrError(dc);
    if (!found || !rect) return RGN_ERROR;
    const QRegion clip = found->effectiveClip();
    const QRect box = clip.boundingRect();
    if (box.isEmpty()) {
        *rect = RECT{};
        return NULLREGION;
    }
    const QPoint a = toLogical(found->state, box.left(), box.top());
    // QRect's right and bottom are the last pixels inside, while RECT's lie one past them: a box
    // over pixels 0 to 99 ends at 100.
    const QPoint b = toLogical(found->state, box.right() + 1, box.bottom() + 1);
    // The device box's corners in logical units: under a y-up mapping the top is the larger value.
    *rect = RECT{a.x(), a.y(), b.x(), b.y()};
    return regionKind(clip);
}

// Answers 1 when the clip was copied, 0 when there is none (the region is then left as it was) and
// -1 for a bad handle. The copy is the clip that was set, in device pixels, not the effective one.
int GetClipRgn(HDC dc, HRGN region) {
    const auto found = dcOrError(dc);
    const auto r = findRegion(region);
    if (!found || !r) {
        SetLastError(ERROR_INVALID_HANDLE);
        return -1;
    }
    if (!found->state.hasClip) return 0;
    r->assign(found->state.clip);
    return 1;
}

BOOL PtVisible(HDC dc, int x, int y) {
    const auto found = dcOrError(dc);
    if (!found) return FALSE;
    return found->effectiveClip().contains(toDevice(found->state, x, y)) ? TRUE : FALSE;
}

BOOL RectVisible(HDC dc, const RECT* rect) {
    const auto found = dcOrError(dc);
    if (!found || !rect) return FALSE;
    // One shared pixel is enough; the rectangle need not be wholly visible.
    return found->effectiveClip().intersects(deviceRect(found->state, rect->left, rect->top, rect->right, rect->bottom))
               ? TRUE
               : FALSE;
}
