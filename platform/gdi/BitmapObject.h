#pragma once
// Inside the platform only: bitmaps and the pixel access every raster operation goes through.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gdi/Bitmaps.h"
#include "gdi/GdiObjectTable.h"

namespace gdi::detail {

// Pixels as blue, green, red (and an unused fourth byte) from the top row down; `stride` is negative for
// bottom-up storage. A monochrome buffer holds only black and white.
struct PixelBuffer {
    std::uint8_t* top = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 4;
    bool monochrome = false;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t* at(int x, int y) const { return top + y * stride + static_cast<std::ptrdiff_t>(x) * bytesPerPixel; }
    COLORREF get(int x, int y) const {
        const std::uint8_t* p = at(x, y);
        return RGB(p[2], p[1], p[0]);
    }
    void set(int x, int y, COLORREF colour) const {
        if (monochrome) colour = toMonochrome(colour);
        std::uint8_t* p = at(x, y);
        p[0] = GetBValue(colour);
        p[1] = GetGValue(colour);
        p[2] = GetRValue(colour);
    }
    // The nearer of black and white.
    static COLORREF toMonochrome(COLORREF c) {
        const int luminance = 299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c);
        return luminance >= 127500 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
};

struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(Kind::Bitmap) {}
    int width = 0;
    int height = 0;
    int bitsPixel = 32;      // what the bitmap reports: 1 (monochrome), 24 or 32
    bool dibSection = false;
    bool topDown = false;    // DIB sections only; other bitmaps are stored top-down
    std::vector<std::uint8_t> bits;
    int stride = 0;          // bytes per stored row
    SIZE dimension;          // SetBitmapDimensionEx, 0.1 mm
    int selections = 0;      // device contexts holding it (at most one)

    bool monochrome() const { return bitsPixel == 1; }
    PixelBuffer pixels() const;
};

// Sides above this, or more pixels than kMaxBitmapPixels, are refused.
constexpr int kMaxBitmapSide = 32768;
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 27;

// A device-dependent bitmap (bitsPixel 1: monochrome, else true colour), black. Null when too large.
std::shared_ptr<BitmapObject> makeBitmap(int width, int height, int bitsPixel);
// A DIB section of 24 or 32 bits, zeroed.
std::shared_ptr<BitmapObject> makeDibSection(int width, int height, int bitCount, bool topDown);
inline std::shared_ptr<BitmapObject> findBitmap(HGDIOBJ h) { return findAs<BitmapObject>(h, Kind::Bitmap); }

}  // namespace gdi::detail
