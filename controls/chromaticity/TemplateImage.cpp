/*
 * Builds a square picture once, as a bitmap with directly writable pixels, and stretches the part
 * matching the current axis range into the plot rectangle. Derived classes give buildImage a
 * callback that can write pixels and also paint on the same bitmap through a DC. They cover what
 * lies outside a region with paintOutside.
 */
#include "chromaticity/TemplateImage.h"

#include <algorithm>

#include "framework/DcGuards.h"
#include "gdi/SystemMetrics.h"

namespace zovaroxy {

// The caller owns the returned bitmap; null means that the section could not be created.
CBitmap* CreateImageBitmap(int width, int height) {
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = width;
    // A positive height stores the rows bottom-up, the order DibPixels::set counts on.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP handle = ::CreateDIBSection(memory.m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!handle) return nullptr;
    auto* bitmap = new CBitmap;
    bitmap->Attach(handle);
    return bitmap;
}

void CTemplateImage::buildImage(const std::function<void(CDC&, const DibPixels&, const RECT&)>& render) {
    // An existing picture is kept, and render is not called again.
    if (image.m_hObject) return;
    const int n = std::min(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CBitmap* bitmap = CreateImageBitmap(n, n);
    if (!bitmap) return;
    // Detach moves the GDI handle into image, so deleting the wrapper leaves the bitmap alive.
    image.Attach(bitmap->Detach());
    delete bitmap;
    DIBSECTION section{};
    ::GetObject(image.m_hObject, sizeof(section), &section);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* previous = memory.SelectObject(&image);
    render(memory, DibPixels{static_cast<unsigned char*>(section.dsBm.bmBits), n, n}, RECT{0, 0, n, n});
    memory.SelectObject(previous);
}

POINT CTemplateImage::ImageValueToPoint(float x, float y, const RECT& r) const {
    const double perColumn = (imageXMax - imageXMin) / static_cast<double>(r.right - r.left);
    const double perRow = (imageYMax - imageYMin) / static_cast<double>(r.bottom - r.top);
    // Adding 0.5 before the cast rounds to the nearest pixel. With a range of 0 to 1 over 900
    // pixels, 0.3333 gives column 300 and, counted up from the bottom, row 600.
    return POINT{r.left + static_cast<int>((x - imageXMin) / perColumn + 0.5),
                 r.bottom - static_cast<int>((y - imageYMin) / perRow + 0.5)};
}

void CTemplateImage::Draw(CDC* pDC) {
    if (!image.m_hObject) return;
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* previous = memory.SelectObject(&image);
    BITMAP size{};
    image.GetBitmap(&size);
    const double w = size.bmWidth;
    const double h = size.bmHeight;
    const int previousMode = pDC->SetStretchBltMode(COLORONCOLOR);
    const double dX = imageXMax - imageXMin;
    const double dY = imageYMax - imageYMin;
    // For a picture 1000 pixels wide covering 0 to 1, an axis from 0.2 to 0.6 starts at column 200
    // and takes 401 columns.
    const int srcX = static_cast<int>((xMin - imageXMin) * w / dX + 0.5);
    const int srcW = static_cast<int>((xMax - xMin) * w / dX + 0.5) + 1;
    // Counted from yMax, because the picture's top row holds its highest y value.
    const int srcY = static_cast<int>((imageYMax - yMax) * h / dY + 0.5);
    const int srcH = static_cast<int>((yMax - yMin) * h / dY + 0.5) + 1;
    pDC->StretchBlt(left, top, right - left + 1, bottom - top + 1, &memory, srcX, srcY, srcW, srcH, SRCCOPY);
    pDC->SetStretchBltMode(previousMode);
    memory.SelectObject(previous);
}

// Takes the region out of the clip, so that one filled rectangle colours the whole box except the
// region, then puts the previous clip back.
void CTemplateImage::paintOutside(CDC& dc, HRGN region, const RECT& box, bool outline) const {
    const HDC hdc = dc.m_hDC;
    const HRGN saved = ::CreateRectRgn(0, 0, 0, 0);
    // Without a previous clip region the restore passes null, which removes clipping altogether.
    const bool hadClip = ::GetClipRgn(hdc, saved) == 1;
    ::ExtSelectClipRgn(hdc, region, RGN_DIFF);
    {
        const graphfw::SelectedObject brush(hdc, ::CreateSolidBrush(outsideColor));
        // Only the created pen is passed with true; NULL_PEN is a stock object.
        const graphfw::SelectedObject pen(hdc, outline ? ::CreatePen(PS_SOLID, 1, outlineColor) : ::GetStockObject(NULL_PEN),
                                          outline);
        ::Rectangle(hdc, box.left, box.top, box.right, box.bottom);
    }
    ::SelectClipRgn(hdc, hadClip ? saved : nullptr);
    ::DeleteObject(saved);
}

}  // namespace zovaroxy
