#pragma once
// Inside the platform only: packed device-independent bitmaps, read and written pixel by pixel.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/Bitmaps.h"
#include "gdi/Canvas.h"

namespace gdi::detail {

struct DibFormat {
    int width = 0;
    int height = 0;        // always positive
    bool topDown = false;
    int bitCount = 0;
    DWORD compression = BI_RGB;
    std::vector<COLORREF> colours;
    DWORD masks[3] = {0, 0, 0};
    std::size_t stride = 0;     // bytes per row, padded to 4
    std::size_t headerBytes = 0;  // the header and the colour table (or masks) before the pixels

    std::size_t imageBytes() const { return stride * static_cast<std::size_t>(height); }
    // The storage row of picture row y (0 the top).
    int storageRow(int y) const { return topDown ? y : height - 1 - y; }
};

// Reads a header and what follows it (colour table, masks). `available` bounds everything it reads;
// SIZE_MAX trusts the caller, as the Windows functions do. False for what the system cannot read:
// an unknown header size, bit count or compression, a side of 0 or above 32768, a colour count
// beyond the bit count's.
bool readDibFormat(const std::uint8_t* header, std::size_t available, UINT usage, DibFormat& format);
COLORREF dibPixel(const DibFormat& format, const std::uint8_t* row, int x);
// The whole picture, top row first.
SourcePixels decodeDib(const DibFormat& format, const std::uint8_t* bits);

// The colour table GetDIBits gives for 1, 4 and 8 bits; empty for more bits.
std::vector<RGBQUAD> standardColourTable(int bitCount);
// Writes one picture row in the format's bit count (1, 4, 8 with the standard table, 16, 24, 32).
void encodeDibRow(const DibFormat& format, const std::vector<RGBQUAD>& table, const COLORREF* pixels, std::uint8_t* row);

}  // namespace gdi::detail
