#pragma once
// Inside the platform only: bitmap files read and written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "gdi/BitmapObject.h"
#include "gdi/Canvas.h"

namespace gdi::detail {

struct BmpPicture {
    SourcePixels pixels;
    int bitCount = 0;
};

// The picture of a bitmap file's bytes; nothing when they are not a bitmap file the system reads
// (gdi/Images.h says which). Every size and offset is checked against `size` first.
std::optional<BmpPicture> readBmpFile(const std::uint8_t* data, std::size_t size);
// A 24-bit bottom-up bitmap file of the bitmap.
std::vector<std::uint8_t> bmpFileBytes(const BitmapObject& bitmap);

}  // namespace gdi::detail
