// Mapping modes: logical units to device pixels.

#include <cstdlib>

#include "gdi/DcObject.h"
#include "gdi/DeviceContext.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// Keeps the mapping mode and the window and viewport origins and extents in the device context's
// state, and converts arrays of points with them. The functions for windows and viewports share
// helpers that take a pointer to the member to change. Extents can be set or scaled by the caller
// only in the two modes this function accepts; in the others SetMapMode alone fixes them. Whenever
// an extent or the mode changes in MM_ISOTROPIC, keepIsotropic evens out the two scales
// afterwards.
bool scalable(const DcState& s) { return s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC; }

// Metric modes: logical units per inch; the y axis points up.
int unitsPerInch(int mode) {
    switch (mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
    }
}

// In MM_ISOTROPIC one logical unit is as long across as down: the larger scale of the viewport gives way.
void keepIsotropic(DcState& s) {
    if (s.mapMode != MM_ISOTROPIC) return;
    const double sx = std::abs(static_cast<double>(s.viewportExt.cx) / s.windowExt.cx);
    const double sy = std::abs(static_cast<double>(s.viewportExt.cy) / s.windowExt.cy);
    if (sx < sy) {
        const int cy = roundHalfAway(std::abs(static_cast<double>(s.windowExt.cy)) * sx);
        s.viewportExt.cy = s.viewportExt.cy < 0 ? -cy : cy;
    } else if (sy < sx) {
        const int cx = roundHalfAway(std::abs(static_cast<double>(s.windowExt.cx)) * sy);
        s.viewportExt.cx = s.viewportExt.cx < 0 ? -cx : cx;
    }
    // Rounding can bring an extent down to 0: viewport 1 by 1 with window 1000 by 100 gives 100 *
    // 0.001 = 0.1, hence 0. It is raised to 1 so that the scale does not vanish.
    if (s.viewportExt.cx == 0) s.viewportExt.cx = 1;
    if (s.viewportExt.cy == 0) s.viewportExt.cy = 1;
}

BOOL getSize(HDC dc, SIZE DcState::*member, LPSIZE out) {
    const auto found = dcOrError(dc);
    if (!found || !out) return FALSE;
    *out = found->state.*member;
    return TRUE;
}

BOOL setExtent(HDC dc, SIZE DcState::*member, int x, int y, LPSIZE previous) {
    const auto found = dcOrError(dc);
    if (!found) return FALSE;
    DcState& s = found->state;
    // The old extent is handed out before any check of mode or values, so the caller gets it even
    // when the call changes nothing or fails.
    if (previous) *previous = s.*member;
    // In a fixed mode the call succeeds without effect, and even a zero extent is accepted there
    // because this test comes first.
    if (!scalable(s)) return TRUE;
    if (x == 0 || y == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    s.*member = SIZE{x, y};
    keepIsotropic(s);
    return TRUE;
}

BOOL scaleExtent(HDC dc, SIZE DcState::*member, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    const auto found = dcOrError(dc);
    if (!found) return FALSE;
    DcState& s = found->state;
    if (previous) *previous = s.*member;
    if (!scalable(s)) return TRUE;
    if (xDenom == 0 || yDenom == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const SIZE now = s.*member;
    // Multiplies before dividing, in 64 bits, so that the product does not overflow and the
    // fraction is lost only once: 100 * 2 / 3 gives 66.
    const int cx = static_cast<int>(static_cast<long long>(now.cx) * xNum / xDenom);
    const int cy = static_cast<int>(static_cast<long long>(now.cy) * yNum / yDenom);
    // The division can truncate to nothing, as 1 * 1 / 2 does. Such a call fails and leaves the
    // extent as it was.
    if (cx == 0 || cy == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    s.*member = SIZE{cx, cy};
    keepIsotropic(s);
    return TRUE;
}

}  // namespace

int SetMapMode(HDC dc, int mode) {
    const auto found = dcOrError(dc);
    if (!found) return 0;
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DcState& s = found->state;
    const int previous = s.mapMode;
    // Stored before keepIsotropic runs, since that function looks at the mode in the state.
    s.mapMode = mode;
    if (mode == MM_TEXT) {
        s.windowExt = SIZE{1, 1};
        s.viewportExt = SIZE{1, 1};
    } else if (const int units = unitsPerInch(mode)) {
        s.windowExt = SIZE{units, units};
        // One inch of logical units maps to one inch of device pixels: in MM_LOMETRIC at 96 dpi,
        // 254 units cover 96 pixels. The negative height makes y grow upwards.
        s.viewportExt = SIZE{found->device.dpiX, -found->device.dpiY};
    } else {
        // The two scalable modes take over the extents of the mode before; only MM_ISOTROPIC may
        // adjust them.
        keepIsotropic(s);
    }
    return previous;
}

int GetMapMode(HDC dc) {
    const auto found = dcOrError(dc);
    return found ? found->state.mapMode : 0;
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) { return exchangePoint(dc, &DcState::windowOrg, POINT{x, y}, previous); }
BOOL GetWindowOrgEx(HDC dc, LPPOINT origin) { return readPoint(dc, &DcState::windowOrg, origin); }
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) { return exchangePoint(dc, &DcState::viewportOrg, POINT{x, y}, previous); }
BOOL GetViewportOrgEx(HDC dc, LPPOINT origin) { return readPoint(dc, &DcState::viewportOrg, origin); }
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous) { return exchangePoint(dc, &DcState::windowOrg, POINT{dx, dy}, previous, true); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
    return exchangePoint(dc, &DcState::viewportOrg, POINT{dx, dy}, previous, true);
}
BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous) { return setExtent(dc, &DcState::windowExt, x, y, previous); }
BOOL GetWindowExtEx(HDC dc, LPSIZE extent) { return getSize(dc, &DcState::windowExt, extent); }
BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous) { return setExtent(dc, &DcState::viewportExt, x, y, previous); }
BOOL GetViewportExtEx(HDC dc, LPSIZE extent) { return getSize(dc, &DcState::viewportExt, extent); }
BOOL ScaleViewportExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    return scaleExtent(dc, &DcState::viewportExt, xNum, xDenom, yNum, yDenom, previous);
}
BOOL ScaleWindowExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    return scaleExtent(dc, &DcState::windowExt, xNum, xDenom, yNum, yDenom, previous);
}

BOOL LPtoDP(HDC dc, LPPOINT points, int count) {
    const auto found = dcOrError(dc);
    // A null array passes when the count is 0 or less, as nothing is then read.
    if (!found || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) {
        const QPoint p = toDevice(found->state, points[i].x, points[i].y);
        points[i] = POINT{p.x(), p.y()};
    }
    return TRUE;
}

BOOL DPtoLP(HDC dc, LPPOINT points, int count) {
    const auto found = dcOrError(dc);
    if (!found || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) {
        // Both coordinates are converted before the point is overwritten in place. Points are
        // whole numbers, so where several logical units share a pixel, a trip through LPtoDP and
        // back need not return the starting point.
        const QPoint p = toLogical(found->state, points[i].x, points[i].y);
        points[i] = POINT{p.x(), p.y()};
    }
    return TRUE;
}
