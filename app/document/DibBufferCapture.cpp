// The preview picture taken from a document window.

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "DibBuffer.h"
#include "gdi/Bitmaps.h"
#include "gdi/CDC.h"
#include "gdi/Objects.h"
#include "mfc/CWnd.h"

namespace {

constexpr UINT kSystemPaletteEntries = 255;
constexpr int kTrueColourBits = 24;

// The first system palette entries as a palette of our own; null when the system has none.
HPALETTE SystemPalette(HDC dc) {
    const std::size_t bytes = sizeof(LOGPALETTE) + (kSystemPaletteEntries - 1) * sizeof(PALETTEENTRY);
    auto storage = std::make_unique<BYTE[]>(bytes);
    auto* palette = new (storage.get()) LOGPALETTE;
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(GetSystemPaletteEntries(dc, 0, kSystemPaletteEntries, palette->palPalEntry));
    return palette->palNumEntries != 0 ? ::CreatePalette(palette) : nullptr;
}

}  // namespace

void DibBuffer::CaptureThumbnail(CWnd* window) {
    if (window == nullptr) {
        MakeWhite();
        return;
    }
    Free();
    const HWND hwnd = window->GetSafeHwnd();
    if (!::IsWindow(hwnd)) return;
    // What the window shows now, its children included.
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT frame{};
    ::GetWindowRect(hwnd, &frame);

    CWindowDC windowDc(window);
    CDC memoryDc;
    CBitmap bitmap;
    if (windowDc.GetSafeHdc() == nullptr || !memoryDc.CreateCompatibleDC(&windowDc) ||
        !bitmap.CreateCompatibleBitmap(&windowDc, kThumbnailSize, kThumbnailSize)) {
        return;
    }
    CBitmap* previous = memoryDc.SelectObject(&bitmap);
    // Each picture pixel is the mean of the window pixels it covers: the lines and texts of a window several
    // times larger than the picture stay as shades instead of vanishing or standing out at random.
    memoryDc.SetStretchBltMode(HALFTONE);
    const BOOL copied = memoryDc.StretchBlt(0, 0, kThumbnailSize, kThumbnailSize, &windowDc, 0, 0, frame.right - frame.left,
                                            frame.bottom - frame.top, SRCCOPY);
    memoryDc.SelectObject(previous);
    if (!copied) return;

    // A true-colour display keeps its previews at 24 bits whatever its own depth, so that every file's
    // picture has the one size its readers know.
    const int bits = std::min(windowDc.GetDeviceCaps(BITSPIXEL) * windowDc.GetDeviceCaps(PLANES), kTrueColourBits);
    const HPALETTE palette = (windowDc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0 ? SystemPalette(windowDc) : nullptr;
    const HPALETTE before = palette != nullptr ? ::SelectPalette(memoryDc, palette, FALSE) : nullptr;
    if (palette != nullptr) ::RealizePalette(memoryDc);

    const std::size_t colours = bits <= 8 ? std::size_t{1} << bits : 0;
    std::vector<BYTE> header(DibBuffer::kInfoHeaderSize + 4 * colours);
    auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
    info->bmiHeader = BITMAPINFOHEADER{};
    info->bmiHeader.biWidth = kThumbnailSize;
    info->bmiHeader.biHeight = kThumbnailSize;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(bits);
    info->bmiHeader.biCompression = BI_RGB;
    std::vector<BYTE> image;
    if (::GetDIBits(memoryDc, bitmap, 0, kThumbnailSize, nullptr, info, DIB_RGB_COLORS) != 0) {
        if (info->bmiHeader.biSizeImage == 0) {
            info->bmiHeader.biSizeImage =
                static_cast<DWORD>((kThumbnailSize * bits + 31) / 32 * 4 * kThumbnailSize);
        }
        image.resize(header.size() + info->bmiHeader.biSizeImage);
        std::memcpy(image.data(), header.data(), header.size());
        auto* target = reinterpret_cast<BITMAPINFO*>(image.data());
        if (::GetDIBits(memoryDc, bitmap, 0, kThumbnailSize, image.data() + header.size(), target, DIB_RGB_COLORS) !=
            kThumbnailSize) {
            image.clear();
        }
    }
    if (palette != nullptr) {
        ::SelectPalette(memoryDc, before, FALSE);
        ::DeleteObject(palette);
    }
    if (!image.empty()) m_image = std::move(image);
}
