/*
 * Turns a bitmap header into a DibFormat and uses that to convert between stored rows and COLORREF
 * pixels. readDibFormat has to succeed first, since decodeDib and dibPixel take its masks, colours
 * and stride without checking them again. The encoder works the other way, one row at a time, and
 * looks palette colours up in a table passed separately. Header fields and pixels are read byte by
 * byte, so the source needs no alignment.
 */
#include "gdi/DibCodec.h"

#include <bit>
#include <cstring>
#include <limits>

#include "gdi/BitmapObject.h"

namespace gdi::detail {

namespace {

// The top byte is made unsigned before the shift, because 0x80 or more shifted by 24 does not fit
// a signed int.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Moves the masked bits down and scales them to 0..255, rounding to nearest. With mask 0x7C00 the
// largest value is 31, so 16 becomes (16 * 255 + 15) / 31 = 132. An empty mask returns early, as
// it would mean a shift by 32 and a division by 0. The product is 64 bits wide because a mask may
// cover many bits.
BYTE channel(std::uint32_t value, DWORD mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    const std::uint32_t v = (value & mask) >> shift;
    return static_cast<BYTE>((static_cast<std::uint64_t>(v) * 255 + max / 2) / max);
}

// The reverse of channel: 132 under mask 0x7C00 gives (132 * 31 + 127) / 255 = 16, shifted up to
// 0x4000.
std::uint32_t place(BYTE value, DWORD mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(value) * max + 127) / 255) << shift;
}

}  // namespace

// Fills the format as it reads, so after a false result it may be half changed and must not be
// used.
bool readDibFormat(const std::uint8_t* header, std::size_t available, UINT usage, DibFormat& f) {
    if (!header || available < 12) return false;
    const std::uint32_t size = le32(header);
    std::size_t tableEntry = 4;
    std::uint32_t used = 0;
    int planes = 1;
    // This short header has unsigned 16-bit sides, so it cannot say top-down. It also has no
    // colour count, and its table entries are 3 bytes instead of 4.
    if (size == 12) {
        f.width = le16(header + 4);
        f.height = le16(header + 6);
        f.topDown = false;
        planes = le16(header + 8);
        f.bitCount = le16(header + 10);
        f.compression = BI_RGB;
        tableEntry = 3;
    } else if (size == 40 || size == 52 || size == 56 || size == 108 || size == 124) {
        if (available < size) return false;
        const auto width = static_cast<std::int32_t>(le32(header + 4));
        const auto height = static_cast<std::int32_t>(le32(header + 8));
        // The smallest 32-bit height is refused because negating it below would overflow.
        if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return false;
        f.width = width;
        f.topDown = height < 0;
        f.height = height < 0 ? -height : height;
        planes = le16(header + 12);
        f.bitCount = le16(header + 14);
        f.compression = le32(header + 16);
        used = le32(header + 32);
    } else {
        return false;
    }
    // Both header kinds pass here. The side limit also keeps the later size sums small, and the
    // short header gets its only test for a zero side.
    if (planes != 1 || f.width <= 0 || f.height <= 0 || f.width > kMaxBitmapSide || f.height > kMaxBitmapSide) return false;
    switch (f.bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        if (f.compression != BI_RGB) return false;
        break;
    case 16:
    case 32:
        if (f.compression != BI_RGB && f.compression != BI_BITFIELDS) return false;
        break;
    default: return false;
    }
    std::size_t offset = size;
    if (f.compression == BI_BITFIELDS) {
        // The masks start at byte 40 either way. After a 40-byte header they are extra data, so
        // the offset moves on by 12; in a longer header they lie inside it and are already
        // counted.
        const std::size_t at = size == 40 ? offset : 40;
        if (at + 12 > available) return false;
        for (int i = 0; i < 3; ++i) f.masks[i] = le32(header + at + 4 * i);
        if (size == 40) offset += 12;
    } else if (f.bitCount == 16) {
        f.masks[0] = 0x7C00;
        f.masks[1] = 0x03E0;
        f.masks[2] = 0x001F;
    } else if (f.bitCount == 32) {
        f.masks[0] = 0x00FF0000;
        f.masks[1] = 0x0000FF00;
        f.masks[2] = 0x000000FF;
    }
    f.colours.clear();
    if (f.bitCount <= 8) {
        const std::uint32_t most = 1u << f.bitCount;
        // A count of 0 means the full table, 16 entries for 4 bits. A smaller count is accepted,
        // and dibPixel then has to deal with indexes past the end.
        const std::uint32_t count = used == 0 ? most : used;
        if (count > most || usage != DIB_RGB_COLORS) return false;
        if (offset + count * tableEntry > available) return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* q = header + offset + i * tableEntry;
            // Entries are stored as blue, green, red; a fourth byte, where there is one, is
            // ignored.
            f.colours.push_back(RGB(q[2], q[1], q[0]));
        }
        offset += count * tableEntry;
    } else {
        // A palette beside true-colour pixels only helps palette devices: skipped.
        if (used > 65536 || offset + static_cast<std::size_t>(used) * 4 > available) return false;
        offset += static_cast<std::size_t>(used) * 4;
    }
    f.headerBytes = offset;
    // Rounds the bits up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 units, so 16 bytes.
    f.stride = ((static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.bitCount) + 31) / 32) * 4;
    return true;
}

COLORREF dibPixel(const DibFormat& f, const std::uint8_t* row, int x) {
    switch (f.bitCount) {
    case 1:
    case 4:
    case 8: {
        const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(f.bitCount);
        const unsigned byte = row[bit / 8];
        // The leftmost pixel sits in the highest bits. At 4 bits, pixel 0 is shifted by 4 and
        // pixel 1 by 0.
        const unsigned shift = 8 - f.bitCount - static_cast<unsigned>(bit % 8);
        const unsigned index = (byte >> shift) & ((1u << f.bitCount) - 1);
        // An index beyond a short table gives black instead of reading past its end.
        return index < f.colours.size() ? f.colours[index] : 0;
    }
    case 16: {
        const std::uint32_t v = le16(row + 2 * x);
        return RGB(channel(v, f.masks[0]), channel(v, f.masks[1]), channel(v, f.masks[2]));
    }
    case 24: {
        const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
        return RGB(p[2], p[1], p[0]);
    }
    case 32: {
        const std::uint32_t v = le32(row + 4 * static_cast<std::size_t>(x));
        return RGB(channel(v, f.masks[0]), channel(v, f.masks[1]), channel(v, f.masks[2]));
    }
    default: return 0;
    }
}

// The caller must supply at least imageBytes() readable bytes, as no length is passed to check
// against. storageRow turns bottom-up storage round, so the result starts with the top row.
SourcePixels decodeDib(const DibFormat& f, const std::uint8_t* bits) {
    SourcePixels out;
    out.width = f.width;
    out.height = f.height;
    out.pixels.resize(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height));
    for (int y = 0; y < f.height; ++y) {
        const std::uint8_t* row = bits + static_cast<std::size_t>(f.storageRow(y)) * f.stride;
        for (int x = 0; x < f.width; ++x) out.pixels[static_cast<std::size_t>(y) * f.width + x] = dibPixel(f, row, x);
    }
    return out;
}

std::vector<RGBQUAD> standardColourTable(int bitCount) {
    std::vector<RGBQUAD> table;
    const auto add = [&](BYTE r, BYTE g, BYTE b) { table.push_back(RGBQUAD{b, g, r, 0}); };
    if (bitCount == 1) {
        add(0, 0, 0);
        add(255, 255, 255);
    } else if (bitCount == 4) {
        const BYTE vga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
                                 {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (const auto& c : vga) add(c[0], c[1], c[2]);
    } else if (bitCount == 8) {
        // A 6 x 6 x 6 colour cube and 40 greys.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) add(static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(b * 51));
        for (int i = 0; i < 40; ++i) {
            // The greys run from 255 / 41 = 6 to 40 * 255 / 41 = 248; black and white are already
            // in the cube. With its 216 colours the table has exactly 256 entries.
            const auto v = static_cast<BYTE>((i + 1) * 255 / 41);
            add(v, v, v);
        }
    }
    return table;
}

void encodeDibRow(const DibFormat& f, const std::vector<RGBQUAD>& table, const COLORREF* pixels, std::uint8_t* row) {
    // Palette indexes are merged in with OR below, so the row has to start as zeros; this also
    // fills the padding.
    std::memset(row, 0, f.stride);
    for (int x = 0; x < f.width; ++x) {
        const COLORREF c = pixels[x];
        const BYTE r = GetRValue(c);
        const BYTE g = GetGValue(c);
        const BYTE b = GetBValue(c);
        switch (f.bitCount) {
        case 1:
        case 4:
        case 8: {
            unsigned best = 0;
            long bestDistance = std::numeric_limits<long>::max();
            for (unsigned i = 0; i < table.size(); ++i) {
                const long dr = static_cast<long>(table[i].rgbRed) - r;
                const long dg = static_cast<long>(table[i].rgbGreen) - g;
                const long db = static_cast<long>(table[i].rgbBlue) - b;
                const long d = dr * dr + dg * dg + db * db;
                // Keeps the entry with the smallest squared distance, and the first one on a tie.
                // With the two-colour table, grey 100 is 30000 from black and 72075 from white, so
                // it becomes black.
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(f.bitCount);
            // The table must not have more entries than the bit count can number, or the index
            // would spill into neighbouring pixels.
            row[bit / 8] |= static_cast<std::uint8_t>(best << (8 - f.bitCount - bit % 8));
            break;
        }
        case 16: {
            const std::uint32_t v = place(r, f.masks[0]) | place(g, f.masks[1]) | place(b, f.masks[2]);
            row[2 * x] = static_cast<std::uint8_t>(v);
            row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
            break;
        }
        case 24: {
            std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
            p[0] = b;
            p[1] = g;
            p[2] = r;
            break;
        }
        case 32: {
            const std::uint32_t v = place(r, f.masks[0]) | place(g, f.masks[1]) | place(b, f.masks[2]);
            std::memcpy(row + 4 * static_cast<std::size_t>(x), &v, 4);
            break;
        }
        default: break;
        }
    }
}

}  // namespace gdi::detail
