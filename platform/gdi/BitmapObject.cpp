/*
 * Allocates zeroed pixel storage for bitmaps and gives raster code one top-down view of it. The
 * two make functions fix depth, stride and row order, and pixels() derives its addressing from
 * those fields, so they must change together.
 */
#include "gdi/BitmapObject.h"

namespace gdi::detail {

namespace {

// 32768 x 4096 is exactly 2^27 pixels and passes; 32768 x 4097 is refused.
bool sizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           static_cast<std::int64_t>(width) * height <= kMaxBitmapPixels;
}

}  // namespace

PixelBuffer BitmapObject::pixels() const {
    PixelBuffer buffer;
    buffer.width = width;
    buffer.height = height;
    buffer.monochrome = monochrome();
    buffer.bytesPerPixel = dibSection && bitsPixel == 24 ? 3 : 4;
    auto* data = const_cast<std::uint8_t*>(bits.data());
    if (dibSection && !topDown) {
        // The top row is stored last: with height 3 and stride 8 it starts at data + 16, and each
        // step down subtracts 8.
        buffer.top = data + static_cast<std::ptrdiff_t>(height - 1) * stride;
        buffer.stride = -static_cast<std::ptrdiff_t>(stride);
    } else {
        buffer.top = data;
        buffer.stride = stride;
    }
    return buffer;
}

std::shared_ptr<BitmapObject> makeBitmap(int width, int height, int bitsPixel) {
    if (!sizeAllowed(width, height)) return nullptr;
    auto bitmap = std::make_shared<BitmapObject>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bitsPixel = bitsPixel == 1 ? 1 : 32;
    // Monochrome bitmaps also store four bytes per pixel; bitsPixel only changes what is reported
    // and how set() rounds colours.
    bitmap->stride = width * 4;
    bitmap->bits.assign(static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(height), 0);
    return bitmap;
}

std::shared_ptr<BitmapObject> makeDibSection(int width, int height, int bitCount, bool topDown) {
    if (!sizeAllowed(width, height) || (bitCount != 24 && bitCount != 32)) return nullptr;
    auto bitmap = std::make_shared<BitmapObject>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bitsPixel = bitCount;
    bitmap->dibSection = true;
    bitmap->topDown = topDown;
    // Rows are padded to 32 bits: 3 pixels of 24 bits give (72 + 31) / 32 = 3 words, so 12 bytes.
    bitmap->stride = ((width * bitCount + 31) / 32) * 4;
    bitmap->bits.assign(static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(height), 0);
    return bitmap;
}

}  // namespace gdi::detail
