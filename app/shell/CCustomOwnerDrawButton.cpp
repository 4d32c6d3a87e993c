/*
 * Paints the button as an ellipse in its state's colour with the text centred on it, reading both
 * from the members at each paint.
 */
#include "CCustomOwnerDrawButton.h"

#include "gdi/CDC.h"

namespace {

constexpr COLORREF kRedColour = RGB(255, 0, 0);
constexpr COLORREF kGreenColour = RGB(0, 255, 0);
constexpr COLORREF kWhiteColour = RGB(255, 255, 255);
constexpr COLORREF kYellowColour = RGB(255, 255, 0);

COLORREF ColourOf(int state) {
    switch (state) {
    case CCustomOwnerDrawButton::kRed: return kRedColour;
    case CCustomOwnerDrawButton::kYellow: return kYellowColour;
    case CCustomOwnerDrawButton::kGreen: return kGreenColour;
    default: return kWhiteColour;
    }
}

}  // namespace

void CCustomOwnerDrawButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const COLORREF colour = ColourOf(m_nState);
    CBrush brush(colour);
    // The old brush must be selected again before the local one is destroyed, since GDI does not
    // delete an object that is still selected.
    CBrush* previous = dc->SelectObject(&brush);
    CRect item(lpDrawItemStruct->rcItem);
    dc->Ellipse(&item);
    // The text keeps the device context's colour and its opaque background, in the ellipse's colour.
    dc->SetBkColor(colour);
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    dc->DrawText(m_strText, &item, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SelectObject(previous);
}
