#include "framework/GraphTitle.h"

#include <cstdlib>
#include <cstring>

#include "framework/DcGuards.h"

namespace graphfw {

CGraphTitle::CGraphTitle() {
    font.lfHeight = -15;
    font.lfWeight = 700;
    font.lfCharSet = 128;
    font.lfOutPrecision = 8;
    font.lfPitchAndFamily = 16;
    std::strcpy(font.lfFaceName, "MS UI Gothic");
}

int CGraphTitle::GetTextHeight(CDC* pDC) const {
    if (!pDC) return std::abs(static_cast<int>(font.lfHeight));
    return std::abs(pointsToPixels(pDC, pointSize));
}

void CGraphTitle::Draw(CDC* pDC) {
    if (text.empty()) return;
    const HDC dc = pDC->m_hDC;
    const BkModeScope bkMode(dc, TRANSPARENT);
    const TextColorScope color(dc, textColor);
    LOGFONT turned = font;
    turned.lfEscapement = escapement;
    // Outside the advanced graphics mode a font turns its characters only by the orientation.
    if (pDC->GetGraphicsMode() != GM_ADVANCED) turned.lfOrientation = escapement;
    turned.lfHeight = -pointsToPixels(pDC, pointSize);
    const SelectedObject selected(dc, ::CreateFontIndirect(&turned));
    int x = (left + right) / 2;
    int y = top;
    UINT align = TA_CENTER | TA_TOP;
    if (horizontal) {
        if (!centred) {
            align = TA_LEFT | TA_TOP;
            x = left;
        }
    } else {
        y = (top + bottom) / 2;
        if (escapement == 900) x = left;
        else if (escapement == 2700) x = right;
    }
    const TextAlignScope alignment(dc, align);
    ::TextOut(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace graphfw
