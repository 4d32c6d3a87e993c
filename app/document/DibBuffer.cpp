/*
 * Holds a bitmap as one memory block and moves it between file, palette and device context. The
 * header fields inside the block decide where the colour table ends and the pixels begin, and
 * writing, drawing and palette making all derive their offsets from them. The palette belongs to
 * the object and is replaced together with the block.
 */
#include "DibBuffer.h"

#include <cstring>
#include <memory>

#include "gdi/Bitmaps.h"
#include "gdi/CDC.h"
#include "gdi/Objects.h"
#include "mfc/CArchiveException.h"
#include "mfc/CFile.h"

namespace {


// Assembles the bytes low byte first, so neither the alignment of the pointer nor the byte order
// of the machine matters.
DWORD Get32(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

WORD Get16(const BYTE* p) { return static_cast<WORD>(p[0] | p[1] << 8); }

void Put32(BYTE* p, DWORD value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(value >> (8 * i));
}

void Put16(BYTE* p, WORD value) {
    p[0] = static_cast<BYTE>(value);
    p[1] = static_cast<BYTE>(value >> 8);
}

// Entries of the colour table: the used-colour count, else 2^bits for 1, 4 and 8 bits; three colour masks
// stand in that place for bit-field images.
std::size_t ColourTableEntries(const std::vector<BYTE>& image) {
    // Reads fields of the information header, so the block must hold at least its 40 bytes; Read
    // and MakeWhite both ensure that.
    const DWORD used = Get32(&image[32]);
    const WORD bits = Get16(&image[14]);
    // A stated count wins at any depth, even for a 24-bit image that carries an optional table.
    if (used != 0) return used;
    if (bits == 1 || bits == 4 || bits == 8) return std::size_t{1} << bits;
    if (Get32(&image[16]) == BI_BITFIELDS && (bits == 16 || bits == 32)) return 3;
    return 0;
}

}  // namespace

DibBuffer::~DibBuffer() { FreePalette(); }

void DibBuffer::FreePalette() {
    if (m_palette != nullptr) ::DeleteObject(m_palette);
    m_palette = nullptr;
}

void DibBuffer::Free() {
    FreePalette();
    m_image.clear();
    m_image.shrink_to_fit();
}

bool DibBuffer::Write(CFile* file) const {
    if (m_image.empty()) return false;
    const std::size_t headerSize = Get32(&m_image[0]);
    BYTE header[kFileHeaderSize] = {'B', 'M'};
    Put32(&header[2], static_cast<DWORD>(kFileHeaderSize + m_image.size()));
    // Pixels follow the file header, the information header and the 4-byte table entries: for the
    // white picture 14 + 40 + 0 = 54.
    Put32(&header[10], static_cast<DWORD>(kFileHeaderSize + headerSize + 4 * ColourTableEntries(m_image)));
    file->Write(header, static_cast<UINT>(kFileHeaderSize));
    file->Write(m_image.data(), static_cast<UINT>(m_image.size()));
    return true;
}

bool DibBuffer::Read(CFile* file) {
    BYTE header[kFileHeaderSize];
    if (file->Read(header, static_cast<UINT>(kFileHeaderSize)) < kFileHeaderSize) return false;
    if (header[0] != 'B' || header[1] != 'M') return false;
    const DWORD total = Get32(&header[2]);
    const ULONGLONG left = file->GetLength() - file->GetPosition();
    // Checked before the subtraction below, which would wrap around for a total under 14.
    if (total < kFileHeaderSize + kInfoHeaderSize) AfxThrowArchiveException(CArchiveException::genericException);
    if (total - kFileHeaderSize > left) AfxThrowArchiveException(CArchiveException::endOfFile);
    // The block is read into a local vector, so a short read leaves the previous picture and
    // palette in place.
    std::vector<BYTE> image(total - kFileHeaderSize);
    if (file->Read(image.data(), static_cast<UINT>(image.size())) < image.size()) return false;
    // The old palette goes first, because MakePalette sets m_palette only when the new colour
    // table is usable.
    FreePalette();
    m_image = std::move(image);
    MakePalette();
    return true;
}

void DibBuffer::Draw(CDC* dc, const RECT*) const {
    if (m_image.empty() || dc == nullptr) return;
    if (m_palette != nullptr && (dc->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0) {
        ::SelectPalette(*dc, m_palette, FALSE);
        ::RealizePalette(*dc);
    }
    const auto* info = reinterpret_cast<const BITMAPINFO*>(m_image.data());
    const std::size_t bitsAt = std::size_t{Get32(&m_image[0])} + 4 * ColourTableEntries(m_image);
    const long long width = info->bmiHeader.biWidth;
    // A negative height marks rows stored from the top down. Widening before the negation keeps
    // even the smallest 32-bit value representable.
    const long long height = info->bmiHeader.biHeight < 0 ? -static_cast<long long>(info->bmiHeader.biHeight)
                                                          : info->bmiHeader.biHeight;
    // A picture read from a file draws only when its rows lie inside the block.
    const long long rowBytes = (width * info->bmiHeader.biBitCount + 31) / 32 * 4;
    // Rows are padded to 4 bytes: 150 pixels of 24 bits give (3600 + 31) / 32 * 4 = 452. The order
    // of the tests matters, as rowBytes must be positive before the division and bitsAt within the
    // block before the subtraction.
    if (width <= 0 || height <= 0 || rowBytes <= 0 || info->bmiHeader.biCompression != BI_RGB ||
        bitsAt > m_image.size() || height > static_cast<long long>((m_image.size() - bitsAt) / rowBytes)) {
        return;
    }
    ::SetDIBitsToDevice(*dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                        static_cast<UINT>(height), &m_image[bitsAt], info, DIB_RGB_COLORS);
}

void DibBuffer::MakePalette() {
    const std::size_t entries = ColourTableEntries(m_image);
    const std::size_t headerSize = Get32(&m_image[0]);
    // Dividing the remaining bytes by 4 avoids a product that could overflow; the header size is
    // compared first so that the difference cannot wrap.
    if (entries == 0 || entries > kMaxPaletteEntries || headerSize > m_image.size() ||
        (m_image.size() - headerSize) / 4 < entries) {
        return;
    }
    // LOGPALETTE is allocated with room for its entries, as on Windows.
    const std::size_t bytes = sizeof(LOGPALETTE) + (entries - 1) * sizeof(PALETTEENTRY);
    // LOGPALETTE already contains one entry, hence entries - 1 above, with 0 excluded by the
    // earlier test.
    auto storage = std::make_unique<BYTE[]>(bytes);
    auto* palette = new (storage.get()) LOGPALETTE;
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(entries);
    PALETTEENTRY* out = palette->palPalEntry;
    for (std::size_t i = 0; i < entries; ++i) {
        const BYTE* quad = &m_image[headerSize + 4 * i];
        // The colour table stores blue, green, red, while PALETTEENTRY starts with red.
        out[i] = PALETTEENTRY{quad[2], quad[1], quad[0], 0};
    }
    m_palette = ::CreatePalette(palette);
}

void DibBuffer::MakeWhite() {
    constexpr int kBits = 24;
    // 150 pixels take 450 bytes, rounded up to 452.
    const std::size_t rowBytes = (kThumbnailSize * kBits / 8 + 3) / 4 * 4;
    const std::size_t pixelBytes = rowBytes * kThumbnailSize;
    std::vector<BYTE> image(kInfoHeaderSize + pixelBytes, 0xFF);
    // Clears the header out of the white fill, so that fields not set below, the used-colour count
    // among them, read as 0 and no colour table is assumed.
    std::memset(image.data(), 0, kInfoHeaderSize);
    Put32(&image[0], kInfoHeaderSize);
    Put32(&image[4], kThumbnailSize);
    Put32(&image[8], kThumbnailSize);
    Put16(&image[12], 1);
    Put16(&image[14], kBits);
    Put32(&image[16], BI_RGB);
    Put32(&image[20], static_cast<DWORD>(pixelBytes));
    FreePalette();
    m_image = std::move(image);
}
