#include "framework/GraphTitle.h"

#include <cstdlib>
#include <cstring>

#include "framework/DcGuards.h"
#include "framework/LabelFit.h"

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

int CGraphTitle::GetTextWidth(CDC* pDC) const {
    LOGFONT upright = font;
    upright.lfHeight = -pointsToPixels(pDC, pointSize);
    const SelectedObject selected(pDC->m_hDC, ::CreateFontIndirect(&upright));
    SIZE size{};
    ::GetTextExtentPoint32(pDC->m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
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
    // The whole text where it stays in the picture clear of the texts drawn before, even past its own
    // rectangle; otherwise cut with "..." to the rectangle's length along its line.
    if (DrawLabel(dc, x, y, text, escapement)) return;
    const int room = horizontal ? right - left + 1 : bottom - top + 1;
    DrawLabel(dc, x, y, FitText(dc, text, room), escapement);
}

}  // namespace graphfw
