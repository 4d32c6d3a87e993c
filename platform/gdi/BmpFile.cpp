/*
 * Turns the bytes of a bitmap file into a decoded picture, and a bitmap object into the bytes of a
 * 24-bit file. Reading parses the headers into a DibFormat, checks where the pixels lie, then
 * leaves decoding to decodeDib. Writing lays down both headers field by field and then encodes the
 * rows in place behind them. Multi-byte values are read and written byte by byte, lowest first, so
 * neither alignment nor the machine's byte order matters.
 */
#include "gdi/BmpFile.h"

#include <cstring>

#include "gdi/DibCodec.h"

namespace gdi::detail {

namespace {

// The top byte is widened first because shifting it as an int could run into the sign bit.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::optional<BmpPicture> readBmpFile(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kFileHeader = 14;
    // This minimum length also covers the offset field read from byte 10 further down.
    if (!data || size < kFileHeader + 12 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
    DibFormat format;
    if (!readDibFormat(data + kFileHeader, size - kFileHeader, DIB_RGB_COLORS, format)) return std::nullopt;
    const std::uint64_t offset = le32(data + 10);
    // An offset of 0 is taken to mean that the pixels follow directly after the header and colour
    // table.
    const std::uint64_t first = offset != 0 ? offset : kFileHeader + format.headerBytes;
    // The pixels follow the header and its colour table, and all of them lie inside the file.
    if (first < kFileHeader + format.headerBytes || first > size) return std::nullopt;
    // Since first is at most size, the subtraction cannot wrap, whereas adding the image size to
    // first might.
    if (static_cast<std::uint64_t>(format.imageBytes()) > size - first) return std::nullopt;
    BmpPicture picture;
    picture.bitCount = format.bitCount;
    picture.pixels = decodeDib(format, data + first);
    return picture;
}

std::vector<std::uint8_t> bmpFileBytes(const BitmapObject& bitmap) {
    DibFormat format;
    format.width = bitmap.width;
    format.height = bitmap.height;
    format.bitCount = 24;
    // Rows are rounded up to whole 32-bit units: width 3 is 72 bits, so 3 units or 12 bytes, of
    // which 9 hold pixels.
    format.stride = ((static_cast<std::size_t>(bitmap.width) * 24 + 31) / 32) * 4;
    const std::uint32_t image = static_cast<std::uint32_t>(format.imageBytes());
    std::vector<std::uint8_t> out;
    out.reserve(54 + image);
    // File header: "BM", file size, two reserved words, offset of the pixels.
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + image);
    put32(out, 0);
    put32(out, 54);
    // Information header: size, width, height (bottom-up), planes, bits, compression, image size, 96 dpi
    // in pixels per metre (3780), colours used and important.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(bitmap.width));
    put32(out, static_cast<std::uint32_t>(bitmap.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, BI_RGB);
    put32(out, image);
    put32(out, 3780);
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    const std::size_t start = out.size();
    // resize fills with zeros, so the padding at the end of a row is already 0.
    out.resize(start + image);
    const PixelBuffer px = bitmap.pixels();
    std::vector<COLORREF> row(static_cast<std::size_t>(bitmap.width));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) row[static_cast<std::size_t>(x)] = px.get(x, y);
        encodeDibRow(format, {}, row.data(), out.data() + start + static_cast<std::size_t>(format.storageRow(y)) * format.stride);
    }
    return out;
}

}  // namespace gdi::detail
