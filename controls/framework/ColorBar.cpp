/*
 * Paints one column for each pixel of the element's rectangle in the colour of its wavelength,
 * then frames the strip in white.
 */
#include "framework/ColorBar.h"

#include "framework/DcGuards.h"
#include "framework/WavelengthToColor.h"

namespace graphfw {

void CColorBar::Draw(CDC* pDC) {
    // Refreshes unitsPerPixel, which turns a column into a wavelength.
    UpdateScale();
    // FillSolidRect changes the background colour; the element gives it back.
    const COLORREF background = pDC->GetBkColor();
    for (int i = 0; i <= right - left; ++i)
        pDC->FillSolidRect(left + i, top, 1, bottom - top + 1, WavelengthToColor(min + static_cast<float>(i) * unitsPerPixel));
    pDC->SetBkColor(background);
    const HDC dc = pDC->m_hDC;
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, 1, 0xFFFFFF));
    // Without the null brush, Rectangle would fill over the columns.
    const SelectedObject brush(dc, ::GetStockObject(NULL_BRUSH), false);
    ::Rectangle(dc, left, top, right + 1, bottom + 1);
}

}  // namespace graphfw
