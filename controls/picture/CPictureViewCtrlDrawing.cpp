// The viewer's picture: the background, the picture fitted with its aspect ratio kept and centred, and
// the mark; and the double-click that reports a position on the picture.

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>

#include "CPictureViewCtrl.h"
#include "ImagoraIds.h"
#include "framework/DcGuards.h"
#include "framework/PixelMath.h"
#include "gdi/CBitmap.h"
#include "gdi/CGdiObject.h"
#include "gdi/Drawing.h"
#include "win32/MulDiv.h"
#include "gdi/Objects.h"

namespace imagora {

namespace {

struct Fit {
    int width;
    int height;
};

// The largest size of the picture's proportions that fits W x H; the side the picture is longer in
// is tried first.
Fit fitPicture(std::int64_t W, std::int64_t H, std::int64_t w, std::int64_t h) {
    std::int64_t D = 0;
    std::int64_t E = 0;
    if (h < w) {
        D = W;
        E = W * h / w;
        if (H < E) {
            E = H;
            D = H * w / h;
        }
    } else {
        E = H;
        D = H * w / h;
        if (W < D) {
            D = W;
            E = W * h / w;
        }
    }
    return {static_cast<int>(D), static_cast<int>(E)};
}

}  // namespace

void CPictureViewCtrl::OnDraw(CDC* pdc, const CRect& rcBounds, const CRect&) {
    CRect bounds = rcBounds;
    bounds.NormalizeRect();
    m_rcDraw = bounds;
    m_drawn = true;
    const COLORREF background = TranslateColor(AmbientBackColor());

    BITMAP size{};
    if (m_picture == nullptr || ::GetObject(m_picture, sizeof size, &size) == 0 || size.bmWidth <= 0 ||
        size.bmHeight <= 0) {
        // No picture, so nowhere a double-click could point at.
        m_pictureX = m_pictureY = m_pictureWidth = m_pictureHeight = 0;
        CBrush fill(background);
        CBrush* previousBrush = pdc->SelectObject(&fill);
        pdc->Rectangle(&bounds);
        pdc->SelectObject(previousBrush);
        return;
    }

    {
        CBrush fill(background);
        CPen outline(PS_SOLID, 1, background);
        CBrush* previousBrush = pdc->SelectObject(&fill);
        CPen* previousPen = pdc->SelectObject(&outline);
        pdc->Rectangle(&bounds);
        pdc->SelectObject(previousPen);
        pdc->SelectObject(previousBrush);
    }
    const Fit fit = fitPicture(bounds.Width(), bounds.Height(), size.bmWidth, std::abs(size.bmHeight));
    m_pictureWidth = fit.width;
    m_pictureHeight = fit.height;
    m_pictureX = (bounds.Width() - fit.width) / 2;
    m_pictureY = (bounds.Height() - fit.height) / 2;

    CDC pictureDC;
    pictureDC.CreateCompatibleDC(pdc);
    const HGDIOBJ previousPicture = ::SelectObject(pictureDC.GetSafeHdc(), m_picture);
    const int previousMode = pdc->SetStretchBltMode(COLORONCOLOR);
    pdc->StretchBlt(bounds.left + m_pictureX, bounds.top + m_pictureY, fit.width, fit.height, &pictureDC, 0, 0,
                    size.bmWidth, std::abs(size.bmHeight), SRCCOPY);
    pdc->SetStretchBltMode(previousMode);
    ::SelectObject(pictureDC.GetSafeHdc(), previousPicture);

    if (m_markX == FLT_MAX && m_markY == FLT_MAX) return;
    // Positions and sizes come from the container and from stored data: far outside the picture they still
    // cannot overflow.
    const int x = graphfw::truncToPixel(static_cast<double>(fit.width) * m_markX) + m_pictureX + bounds.left;
    const int y = bounds.top + graphfw::truncToPixel(static_cast<double>(fit.height) * m_markY) + m_pictureY;
    const int markSize = std::clamp<LONG>(m_markSize, -graphfw::kFarPixel, graphfw::kFarPixel);
    const int s = MulDiv(markSize, pdc->GetDeviceCaps(LOGPIXELSY), 72);
    const graphfw::ClipScope clip(pdc->GetSafeHdc(), bounds.left, bounds.top, bounds.right, bounds.bottom);
    currentMark().Draw(pdc, static_cast<COLORREF>(m_markColor), s, x, y);
}

void CPictureViewCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    const bool onPicture = point.x >= m_pictureX && point.x < m_pictureX + m_pictureWidth && point.y >= m_pictureY &&
                           point.y < m_pictureY + m_pictureHeight;
    if (!onPicture) return;
    FireEvent(eventidChangeMesPos, VTS_R4 VTS_R4,
              static_cast<double>(static_cast<float>(point.x - m_pictureX) / static_cast<float>(m_pictureWidth)),
              static_cast<double>(static_cast<float>(point.y - m_pictureY) / static_cast<float>(m_pictureHeight)));
    COleControl::OnLButtonDblClk(nFlags, point);
}

}  // namespace imagora
