/*
 * Keeps the drawing state of device contexts and turns it into a place to draw. A handle is looked
 * up to a shared object whose state holds the selected objects, the mapping and the clip. The
 * mapping functions carry logical units to device pixels, and canvas() joins the target's pixels,
 * their origin and the effective clip. Bitmaps carry a count of the states holding them, so every
 * change of a state's bitmap has to be paired with holdBitmap, or the bitmap could no longer be
 * selected elsewhere.
 */
#include "gdi/DcObject.h"

#include <atomic>
#include <cmath>

#include "gdi/PrintJob.h"
#include "gdi/RasterCanvas.h"
#include "gdi/StockObjects.h"
#include "win32/LastError.h"

namespace gdi::detail {

// Atomic, so threads creating device contexts at once get different numbers. The first serial is
// 1, and 0 is never given out.
std::uint64_t DcObject::newSerial() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

// Saved states hold their bitmaps as well as the current one, so each hold is given back here.
DcObject::~DcObject() {
    holdBitmap(state.bitmap, -1);
    for (const DcState& s : saved) holdBitmap(s.bitmap, -1);
}

// Null is accepted, so callers can pass a state's bitmap without checking that it has one.
void holdBitmap(const std::shared_ptr<BitmapObject>& bitmap, int change) {
    if (bitmap && !bitmap->stock) bitmap->selections += change;
}

std::shared_ptr<DcObject> findDc(HDC dc) { return findAs<DcObject>(dc, Kind::DC); }

std::shared_ptr<DcObject> dcOrError(HDC dc) {
    auto found = findDc(dc);
    if (!found) SetLastError(ERROR_INVALID_HANDLE);
    return found;
}

void resetState(DcObject& dc) {
    // Must come before the state is overwritten, because that drops the only pointer this state
    // has to the old bitmap. The stack of saved states is not touched.
    holdBitmap(dc.state.bitmap, -1);
    dc.state = DcState{};
    dc.state.penHandle = handleCast<HPEN>(stockHandle(BLACK_PEN));
    dc.state.pen = findPen(dc.state.penHandle);
    dc.state.brushHandle = handleCast<HBRUSH>(stockHandle(WHITE_BRUSH));
    dc.state.brush = findBrush(dc.state.brushHandle);
    dc.state.fontHandle = handleCast<HFONT>(stockHandle(SYSTEM_FONT));
    dc.state.font = findFont(dc.state.fontHandle);
    dc.state.paletteHandle = handleCast<HPALETTE>(stockHandle(DEFAULT_PALETTE));
    // Other types keep a null bitmap. No hold is taken because the default bitmap is a stock one,
    // which is not counted.
    if (dc.type == DcType::Memory) {
        dc.state.bitmapHandle = handleCast<HBITMAP>(stockHandle(kDefaultBitmap));
        dc.state.bitmap = findBitmap(dc.state.bitmapHandle);
    }
}

bool selectBitmap(DcObject& dc, HBITMAP handle, const std::shared_ptr<BitmapObject>& bitmap) {
    // Without this early answer, reselecting the current bitmap would be refused below because of
    // this device context's own hold. `bitmap` must not be null unless the current one is null
    // too.
    if (bitmap == dc.state.bitmap) return true;
    // The stock bitmap may sit in any number of device contexts; any other in one at a time.
    if (!bitmap->stock && bitmap->selections > 0) return false;
    holdBitmap(dc.state.bitmap, -1);
    holdBitmap(bitmap, 1);
    dc.state.bitmap = bitmap;
    dc.state.bitmapHandle = handle;
    return true;
}

BOOL exchangePoint(HDC dc, POINT DcState::*member, POINT value, LPPOINT previous, bool offset) {
    const auto found = findDc(dc);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    POINT& p = found->state.*member;
    // Copied before the change, as `p` refers to the state itself. With `offset`, (10, 20) moved
    // by (5, -3) becomes (15, 17) and `previous` receives (10, 20).
    if (previous) *previous = p;
    p = offset ? POINT{p.x + value.x, p.y + value.y} : value;
    return TRUE;
}

// Unlike the optional `previous` of exchangePoint, a null `out` is an error here.
BOOL readPoint(HDC dc, POINT DcState::*member, LPPOINT out) {
    const auto found = findDc(dc);
    if (!found || !out) {
        SetLastError(found ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *out = found->state.*member;
    return TRUE;
}

// Rounding the magnitude keeps both signs symmetric: 2.5 gives 3 and -2.5 gives -3. Results beyond
// the int range are clamped first, since converting them would be undefined.
int roundHalfAway(double v) {
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    if (r > 2147483647.0) return 2147483647;
    if (r < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(r);
}

// The cast comes before the division, so extents of 1 over 2 give 0.5 and not 0. Extents of
// opposite sign give a negative scale, which flips the axis.
double scaleX(const DcState& s) { return static_cast<double>(s.viewportExt.cx) / s.windowExt.cx; }
double scaleY(const DcState& s) { return static_cast<double>(s.viewportExt.cy) / s.windowExt.cy; }

// With window origin 100, viewport origin 10 and scale 0.5, x = 150 gives 50 * 0.5 + 10 = 35.
QPointF toDeviceF(const DcState& s, double x, double y) {
    return QPointF((x - s.windowOrg.x) * scaleX(s) + s.viewportOrg.x, (y - s.windowOrg.y) * scaleY(s) + s.viewportOrg.y);
}

QPoint toDevice(const DcState& s, int x, int y) {
    const QPointF p = toDeviceF(s, x, y);
    return QPoint(roundHalfAway(p.x()), roundHalfAway(p.y()));
}

QPointF toLogicalF(const DcState& s, double x, double y) {
    return QPointF((x - s.viewportOrg.x) / scaleX(s) + s.windowOrg.x, (y - s.viewportOrg.y) / scaleY(s) + s.windowOrg.y);
}

// Rounding can lose the way back: with the same numbers 101 maps to 10.5, so device pixel 11,
// which returns as 102.
QPoint toLogical(const DcState& s, int x, int y) {
    const QPointF p = toLogicalF(s, x, y);
    return QPoint(roundHalfAway(p.x()), roundHalfAway(p.y()));
}

// A negative scale swaps the corners, hence the minimum and maximum. Right and bottom are
// exclusive while QRect's corner points are inclusive, so one is taken off: 0 to 10 unscaled
// covers pixels 0 to 9.
QRect deviceRect(const DcState& s, int left, int top, int right, int bottom) {
    const QPoint a = toDevice(s, left, top);
    const QPoint b = toDevice(s, right, bottom);
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

QRegion DcObject::deviceArea() const {
    switch (type) {
    case DcType::Memory:
        return state.bitmap ? QRegion(0, 0, state.bitmap->width, state.bitmap->height) : QRegion();
    case DcType::Window: return visible;
    case DcType::Display:
    case DcType::Printer: return QRegion(0, 0, device.width, device.height);
    case DcType::Information: return QRegion();
    }
    return QRegion();
}

// `hasClip` tells no clip region from an empty one: an empty region with the flag set lets nothing
// be drawn.
QRegion DcObject::effectiveClip() const {
    const QRegion area = deviceArea();
    return state.hasClip ? area.intersected(state.clip) : area;
}

// On false, `pixels` and `at` are left unchanged.
bool DcObject::rasterTarget(PixelBuffer& pixels, QPoint& at) const {
    if (type == DcType::Memory && state.bitmap) {
        pixels = state.bitmap->pixels();
        at = QPoint(0, 0);
        return true;
    }
    if ((type == DcType::Window || type == DcType::Display) && surface) {
        pixels = surface->pixels();
        at = origin;
        return true;
    }
    return false;
}

// Must agree with effectiveClip(), so a change to the area of a type in deviceArea() belongs here
// too.
bool DcObject::inClip(const QPoint& p) const {
    if (state.hasClip && !state.clip.contains(p)) return false;
    switch (type) {
    case DcType::Memory: return state.bitmap && p.x() >= 0 && p.y() >= 0 && p.x() < state.bitmap->width && p.y() < state.bitmap->height;
    case DcType::Window: return visible.contains(p);
    case DcType::Display:
    case DcType::Printer: return p.x() >= 0 && p.y() >= 0 && p.x() < device.width && p.y() < device.height;
    case DcType::Information: return false;
    }
    return false;
}

std::unique_ptr<Canvas> DcObject::canvas() const {
    std::unique_ptr<Canvas> result;
    switch (type) {
    case DcType::Memory:
        if (state.bitmap) result = std::make_unique<RasterCanvas>(state.bitmap->pixels(), QPoint(0, 0));
        break;
    case DcType::Window:
    case DcType::Display:
        if (surface) result = std::make_unique<RasterCanvas>(surface->pixels(), origin);
        break;
    case DcType::Printer:
        if (job) result = job->pageCanvas();
        break;
    case DcType::Information: break;
    }
    // The clip is worked out once, so a canvas already handed out does not follow later changes to
    // the state.
    if (result) result->setClip(effectiveClip());
    return result;
}

}  // namespace gdi::detail
