// The label's picture: the box with its frame and fill, and the text, drawn straight into the container's
// device context and clipped to the control.

#include <algorithm>
#include <string>

#include "CLabelCtrl.h"
#include "framework/LabelFit.h"
#include "framework/PixelMath.h"
#include "gdi/CDC.h"
#include "gdi/CGdiObject.h"
#include "win32/MulDiv.h"
#include "gdi/Text.h"

namespace label {

namespace {

enum TextAlignment : LONG { kAlignCenter = 0, kAlignLeft = 1, kAlignRight = 2 };

}  // namespace

void CLabelCtrl::OnDraw(CDC* pdc, const CRect& rcBounds, const CRect&) {
    CRect bounds = rcBounds;
    bounds.NormalizeRect();
    const int dpi = pdc->GetDeviceCaps(LOGPIXELSY);
    // A stored frame size is not bounded; far outside any box it still cannot overflow the arithmetic.
    const int frameSize = static_cast<int>(std::clamp<LONG>(m_frameSize, -graphfw::kFarPixel, graphfw::kFarPixel));
    const bool framed = m_noneFrame == 0;

    CPen pen(framed ? PS_SOLID : PS_NULL, MulDiv(frameSize, dpi, 72), TranslateColor(m_frameColor));
    CBrush fill;
    if (m_noneFill == 0) fill.CreateSolidBrush(TranslateColor(m_bkColor));
    LOGFONT drawn = m_logFont;
    drawn.lfHeight = -MulDiv(static_cast<int>(m_labelFontSize), dpi, 72);
    CFont font;
    font.CreateFontIndirect(&drawn);

    const int saved = pdc->SaveDC();
    pdc->SelectObject(&pen);
    if (m_noneFill != 0) pdc->SelectStockObject(NULL_BRUSH);
    else pdc->SelectObject(&fill);
    CRect box = bounds;
    if (framed) box.DeflateRect(frameSize / 2, frameSize / 2);
    pdc->Rectangle(&box);

    pdc->SelectObject(&font);
    pdc->SetTextColor(TranslateColor(m_stringColor));
    pdc->SetBkMode(TRANSPARENT);
    int x = (bounds.left + bounds.right) / 2;
    UINT align = TA_CENTER;
    if (m_textAlign == kAlignLeft) {
        x = box.left + frameSize;
        align = TA_LEFT;
    } else if (m_textAlign == kAlignRight) {
        x = box.right - frameSize;
        align = TA_RIGHT;
    }
    pdc->SetTextAlign(align | TA_TOP);
    TEXTMETRIC metrics{};
    pdc->GetTextMetrics(&metrics);
    const int y = (bounds.top + bounds.bottom - metrics.tmExternalLeading - metrics.tmHeight) / 2;
    // A value longer than the box ends in "..." where the box ends, rather than being cut through.
    const std::string text = graphfw::FitText(pdc->m_hDC, labelText().GetString(), box.Width() - 2 * std::max(frameSize, 0));
    pdc->ExtTextOut(x, y, ETO_CLIPPED, &bounds, CString(text.c_str()), nullptr);
    pdc->RestoreDC(saved);
}

}  // namespace label
