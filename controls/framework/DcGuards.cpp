/*
 * Saves and restores a device context's clip region and converts points to pixels.
 */
#include "framework/DcGuards.h"

#include "win32/MulDiv.h"

namespace graphfw {

ClipScope::ClipScope(HDC dc, int left, int top, int right, int bottom) : m_dc(dc), m_previous(::CreateRectRgn(0, 0, 0, 0)) {
    // GetClipRgn copies into an existing region and returns 1 when the DC had one.
    m_hadRegion = ::GetClipRgn(dc, m_previous) == 1;
    ::IntersectClipRect(dc, left, top, right, bottom);
}

ClipScope::~ClipScope() {
    ::SelectClipRgn(m_dc, m_hadRegion ? m_previous : nullptr);
    ::DeleteObject(m_previous);
}

int pointsToPixels(CDC* pDC, int points, int index) {
    // 9 points at 96 dpi give 12 pixels.
    return MulDiv(points, pDC->GetDeviceCaps(index), 72);
}

}  // namespace graphfw
