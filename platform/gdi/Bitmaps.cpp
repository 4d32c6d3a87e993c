// Making bitmaps and moving their pixels in and out.

#include "gdi/Bitmaps.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "gdi/BitmapObject.h"
#include "gdi/DcObject.h"
#include "gdi/DibCodec.h"
#include "gdi/StockObjects.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// Callers pass on the result of a make function unchecked: null, the answer to a refused size,
// becomes a null handle with the last error set.
HBITMAP addBitmap(const std::shared_ptr<BitmapObject>& bitmap) {
    if (!bitmap) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return handleCast<HBITMAP>(addObject(bitmap));
}

HBITMAP stockBitmap() { return handleCast<HBITMAP>(stockHandle(kDefaultBitmap)); }

// Rows of a device-dependent bitmap as CreateBitmap and Get/SetBitmapBits have them: top-down, each row
// padded to a 16-bit boundary; one bit per pixel (1 white) for monochrome, blue-green-red-unused otherwise.
std::size_t ddbRowBytes(const BitmapObject& b) { return ((static_cast<std::size_t>(b.width) * (b.monochrome() ? 1 : 32) + 15) / 16) * 2; }

// Copies whole rows only and stops before the first one that does not fit in `size`. A monochrome
// row of 10 pixels takes (10 + 15) / 16 * 2 = 2 bytes, so 5 bytes fill two rows. The pixels change
// although `b` is const, because pixels() hands out a writable view.
void readDdbRows(const BitmapObject& b, const std::uint8_t* bits, std::size_t size) {
    const PixelBuffer px = b.pixels();
    const std::size_t rowBytes = ddbRowBytes(b);
    for (int y = 0; y < b.height && (static_cast<std::size_t>(y) + 1) * rowBytes <= size; ++y) {
        const std::uint8_t* row = bits + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < b.width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1, bit 7 - 2 = 5.
            if (b.monochrome()) px.set(x, y, (row[x / 8] >> (7 - x % 8)) & 1 ? RGB(255, 255, 255) : RGB(0, 0, 0));
            else px.set(x, y, RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]));
        }
    }
}

void writeDdbRows(const BitmapObject& b, std::uint8_t* bits, std::size_t size) {
    const PixelBuffer px = b.pixels();
    const std::size_t rowBytes = ddbRowBytes(b);
    for (int y = 0; y < b.height && (static_cast<std::size_t>(y) + 1) * rowBytes <= size; ++y) {
        std::uint8_t* row = bits + static_cast<std::size_t>(y) * rowBytes;
        // Clears the padding and the unused fourth bytes, and gives the monochrome branch zero
        // bits to start from, since it only sets bits.
        std::memset(row, 0, rowBytes);
        for (int x = 0; x < b.width; ++x) {
            const COLORREF c = px.get(x, y);
            if (b.monochrome()) {
                // A monochrome buffer holds only black and white, so every nonzero colour is
                // white.
                if (c != 0) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            } else {
                row[4 * x] = GetBValue(c);
                row[4 * x + 1] = GetGValue(c);
                row[4 * x + 2] = GetRValue(c);
            }
        }
    }
}

// The header of a DIB request as GetDIBits fills it.
void describeInto(const BitmapObject& b, BITMAPINFOHEADER& h) {
    h.biSize = 40;
    h.biWidth = b.width;
    // Positive, so the request is described as bottom-up even when the bitmap stores its rows from
    // the top.
    h.biHeight = b.height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(b.bitsPixel);
    h.biCompression = BI_RGB;
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (width < 0 || height < 0 || planes != 1 || bitsPerPixel == 0 || bitsPerPixel > 32) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // An empty size is not an error: it yields the shared stock bitmap and no new object.
    if (width == 0 || height == 0) return stockBitmap();
    auto bitmap = makeBitmap(width, height, static_cast<int>(bitsPerPixel));
    if (bitmap && bits) {
        if (bitsPerPixel == 1 || bitsPerPixel == 32) {
            // The call carries no buffer length, so no limit can be applied here: `bits` must hold
            // `height` full rows.
            readDdbRows(*bitmap, static_cast<const std::uint8_t*>(bits), std::numeric_limits<std::size_t>::max());
        } else if (bitsPerPixel == 24) {
            // Source rows are padded to 16 bits, unlike the 32 bits of a DIB: 3 pixels give (72 +
            // 15) / 16 * 2 = 10 bytes. The bitmap itself stores four bytes per pixel, hence the
            // copy pixel by pixel.
            const std::size_t rowBytes = ((static_cast<std::size_t>(width) * 24 + 15) / 16) * 2;
            const PixelBuffer px = bitmap->pixels();
            for (int y = 0; y < height; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(bits) + static_cast<std::size_t>(y) * rowBytes;
                for (int x = 0; x < width; ++x) px.set(x, y, RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
            }
        }
    }
    return addBitmap(bitmap);
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap) {
    if (!bitmap) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    const auto found = findDc(dc);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (width <= 0 || height <= 0) return stockBitmap();
    // A memory context takes its format from the bitmap selected into it, so only one holding a
    // monochrome bitmap gives a monochrome result. Other contexts give 32 bits.
    const bool mono = found->type == DcType::Memory && found->state.bitmap && found->state.bitmap->monochrome();
    return addBitmap(makeBitmap(width, height, mono ? 1 : 32));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
    if (bits) *bits = nullptr;
    DibFormat format;
    // The header comes without a length, so the reader gets no size limit. Sections backed by a
    // file mapping and compressed formats are refused.
    if (!info || section || !readDibFormat(reinterpret_cast<const std::uint8_t*>(info), std::numeric_limits<std::size_t>::max(), usage, format) ||
        format.compression != BI_RGB || (format.bitCount != 24 && format.bitCount != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto bitmap = makeDibSection(format.width, format.height, format.bitCount, format.topDown);
    const HBITMAP handle = addBitmap(bitmap);
    // The caller draws straight into the object's own vector. That vector must therefore not be
    // resized while the bitmap exists, and the pointer ends with the bitmap.
    if (handle && bits) *bits = bitmap->bits.data();
    return handle;
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info, UINT usage) {
    if (!header) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const int width = header->biWidth;
    // The sign of the height only tells the row order, so the bitmap is created with its absolute
    // value.
    const int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // Without a device context there is nothing to be compatible with, and the bitmap is
    // monochrome.
    const HBITMAP bitmap = dc ? CreateCompatibleBitmap(dc, width, height) : CreateBitmap(width, height, 1, 1, nullptr);
    // SetDIBits returns 0 when it copies no lines. The new bitmap is then deleted, since the
    // caller gets no handle with which to free it.
    if (bitmap && (init & CBM_INIT) && bits && info && !SetDIBits(dc, bitmap, 0, static_cast<UINT>(height), bits, info, usage)) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

// Works in three ways. A biBitCount of 0 asks for a description of the bitmap, and only the header
// is filled. With a bit count but null `bits`, the header and colour table are completed for the
// requested format. Otherwise the rows are converted as well. The first two return a height, the
// last the number of lines copied.
int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    const auto b = findBitmap(bitmap);
    if (!b || !info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biBitCount == 0) {
        describeInto(*b, h);
        // Must follow describeInto, which supplies the bit count used here.
        h.biSizeImage = static_cast<DWORD>(((static_cast<std::size_t>(b->width) * h.biBitCount + 31) / 32) * 4 * b->height);
        return b->height;
    }
    h.biSize = 40;
    // Fields left at zero take the bitmap's own values, so a caller may give just the bit count
    // and compression.
    if (h.biPlanes == 0) h.biPlanes = 1;
    if (h.biWidth <= 0) h.biWidth = b->width;
    if (h.biHeight == 0) h.biHeight = b->height;
    const bool knownCount = h.biBitCount == 1 || h.biBitCount == 4 || h.biBitCount == 8 || h.biBitCount == 16 ||
                            h.biBitCount == 24 || h.biBitCount == 32;
    const bool knownCompression =
        h.biCompression == BI_RGB || (h.biCompression == BI_BITFIELDS && (h.biBitCount == 16 || h.biBitCount == 32));
    // These limits must come before the arithmetic below: they keep the negated height and the row
    // size within range.
    if (!knownCount || !knownCompression || usage != DIB_RGB_COLORS || h.biWidth > kMaxBitmapSide ||
        h.biHeight > kMaxBitmapSide || h.biHeight < -kMaxBitmapSide) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DibFormat format;
    format.width = h.biWidth;
    format.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    format.topDown = h.biHeight < 0;
    format.bitCount = h.biBitCount;
    format.compression = h.biCompression;
    if (format.compression == BI_RGB) {
        // BI_RGB brings no masks of its own; at 16 bits it means five bits per channel with the
        // top bit unused.
        if (format.bitCount == 16) {
            format.masks[0] = 0x7C00;
            format.masks[1] = 0x03E0;
            format.masks[2] = 0x001F;
        } else if (format.bitCount == 32) {
            format.masks[0] = 0x00FF0000;
            format.masks[1] = 0x0000FF00;
            format.masks[2] = 0x000000FF;
        }
    } else if (format.compression == BI_BITFIELDS) {
        // With BI_BITFIELDS the caller supplies the red, green and blue masks where a colour table
        // would otherwise stand.
        const auto* masks = reinterpret_cast<const DWORD*>(info->bmiColors);
        for (int i = 0; i < 3; ++i) format.masks[i] = masks[i];
    }
    // 33 pixels at 1 bit give (33 + 31) / 32 = 2 words, so 8 bytes a row.
    format.stride = ((static_cast<std::size_t>(format.width) * format.bitCount + 31) / 32) * 4;
    h.biSizeImage = static_cast<DWORD>(format.imageBytes());
    const std::vector<RGBQUAD> table = standardColourTable(format.bitCount);
    if (!table.empty()) {
        h.biClrUsed = 0;
        // The caller's structure needs room for the whole table behind the header, even when
        // `bits` is null.
        std::copy(table.begin(), table.end(), info->bmiColors);
    }
    if (!bits) return format.height;
    if (start >= static_cast<UINT>(format.height)) return 0;
    // `start` is below the height here, so the unsigned subtraction cannot wrap.
    const UINT count = std::min<UINT>(lines, static_cast<UINT>(format.height) - start);
    const PixelBuffer px = b->pixels();
    std::vector<COLORREF> row(static_cast<std::size_t>(format.width));
    for (UINT line = 0; line < count; ++line) {
        // Lines count from the bottom of a bottom-up request, from the top of a top-down one.
        const int y = format.topDown ? static_cast<int>(start + line) : format.height - 1 - static_cast<int>(start + line);
        for (int x = 0; x < format.width; ++x) row[static_cast<std::size_t>(x)] = px.contains(x, y) ? px.get(x, y) : 0;
        // Output is placed by `line`, not by `start + line`, so the first requested line lands at
        // the beginning of `bits`.
        encodeDibRow(format, table, row.data(), static_cast<std::uint8_t*>(bits) + line * format.stride);
    }
    return static_cast<int>(count);
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    const auto b = findBitmap(bitmap);
    DibFormat format;
    if (!b || !info || !bits ||
        !readDibFormat(reinterpret_cast<const std::uint8_t*>(info), std::numeric_limits<std::size_t>::max(), usage, format)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (start >= static_cast<UINT>(format.height)) return 0;
    const UINT count = std::min<UINT>(lines, static_cast<UINT>(format.height) - start);
    const PixelBuffer px = b->pixels();
    for (UINT line = 0; line < count; ++line) {
        const int y = format.topDown ? static_cast<int>(start + line) : format.height - 1 - static_cast<int>(start + line);
        // Skips the row but goes on: bottom-up data begins with the largest y, so later lines may
        // still fall inside the bitmap. Skipped lines count in the result.
        if (y >= b->height) continue;
        const auto* row = static_cast<const std::uint8_t*>(bits) + line * format.stride;
        // Columns beyond the narrower of the two widths are left out, and a monochrome target
        // rounds each colour to black or white.
        for (int x = 0; x < std::min(format.width, b->width); ++x) px.set(x, y, dibPixel(format, row, x));
    }
    return static_cast<int>(count);
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits) {
    const auto b = findBitmap(bitmap);
    if (!b || size < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::size_t total = ddbRowBytes(*b) * static_cast<std::size_t>(b->height);
    // Null `bits` asks for the size of the buffer needed.
    if (!bits) return static_cast<LONG>(total);
    const std::size_t wanted = std::min(total, static_cast<std::size_t>(size));
    // writeDdbRows produces whole rows only, while `size` may end inside a row. All rows are
    // therefore packed here first and then cut to the wanted length.
    std::vector<std::uint8_t> all(total);
    writeDdbRows(*b, all.data(), total);
    std::memcpy(bits, all.data(), wanted);
    return static_cast<LONG>(wanted);
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits) {
    const auto b = findBitmap(bitmap);
    if (!b || !bits) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::size_t total = ddbRowBytes(*b) * static_cast<std::size_t>(b->height);
    // Bytes past the last row are ignored, so the result can be smaller than `size`.
    const std::size_t used = std::min<std::size_t>(total, size);
    readDdbRows(*b, static_cast<const std::uint8_t*>(bits), used);
    return static_cast<LONG>(used);
}

BOOL GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE size) {
    const auto b = findBitmap(bitmap);
    if (!b || !size) return FALSE;
    *size = b->dimension;
    return TRUE;
}

BOOL SetBitmapDimensionEx(HBITMAP bitmap, int width, int height, LPSIZE previous) {
    const auto b = findBitmap(bitmap);
    if (!b) return FALSE;
    // The old value must be handed out before the next line overwrites it. The dimension is a note
    // for callers and does not affect the pixels.
    if (previous) *previous = b->dimension;
    b->dimension = SIZE{width, height};
    return TRUE;
}
