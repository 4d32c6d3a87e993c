#include "BmpFileFuzz.h"

#include "gdi/BmpFile.h"

int fuzzBmpFile(const std::uint8_t* data, std::size_t size) {
    const auto picture = gdi::detail::readBmpFile(data, size);
    if (!picture) return 0;
    // Every pixel is looked at, so that a picture larger than what was read would show.
    volatile COLORREF all = 0;
    for (const COLORREF c : picture->pixels.pixels) all = all | c;
    return 0;
}
