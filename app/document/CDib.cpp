/*
 * Holds a bitmap as two byte blocks, the information block with header and colour table and the
 * pixel block, plus a palette handle it owns. Read checks the sizes in the file before it
 * allocates, fills the members only when both blocks have arrived, and then builds the palette.
 * Draw tests the header against the blocks again before passing them to GDI, and Write puts a new
 * file header in front of them. Serialize runs Read or Write directly on the file beneath the
 * archive.
 */
#include "CDib.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "DibBuffer.h"
#include "gdi/CDC.h"
#include "gdi/Objects.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CFileException.h"

IMPLEMENT_SERIAL(CDib, CObject, 0)

static_assert(DibBuffer::kFileHeaderSize == sizeof(BITMAPFILEHEADER) && DibBuffer::kInfoHeaderSize == sizeof(BITMAPINFOHEADER));

namespace {

constexpr WORD kBitmapType = 0x4D42;  // "BM"

// Bytes of rows of `bits` bits a pixel, each padded to 32 bits.
unsigned long long RowBytes(long long width, int bits) {
    // Ten pixels of 24 bits are 240 bits; (240 + 31) / 32 gives 8 units of 4 bytes, so 32 bytes a
    // row. A width of zero or less gives 0.
    return width <= 0 ? 0 : (static_cast<unsigned long long>(width) * static_cast<unsigned>(bits) + 31) / 32 * 4;
}

unsigned long long Rows(LONG height) {
    // A negative height marks a picture stored top row first. It is widened before the sign
    // changes because the smallest LONG has no positive counterpart.
    return height < 0 ? static_cast<unsigned long long>(-static_cast<long long>(height)) : static_cast<unsigned long long>(height);
}

// The rows of the header's picture in bytes, at most ULLONG_MAX.
unsigned long long ImageBytes(const BITMAPINFOHEADER& header) {
    const unsigned long long row = RowBytes(header.biWidth, header.biBitCount);
    const unsigned long long rows = Rows(header.biHeight);
    // Tested by division because the product itself could wrap to a small number and pass the size
    // checks of the callers.
    if (row != 0 && rows > ULLONG_MAX / row) return ULLONG_MAX;
    return row * rows;
}

// Whether what a drawing reads before the bits (the header as long as it says, the colour table or masks the
// bit count implies) lies inside the information block.
bool TableFits(const BITMAPINFOHEADER& header, std::size_t blockSize) {
    unsigned long long entries = header.biClrUsed;
    // A count of 0 means the full table for the depth: 8 bits give 256 entries, 1024 bytes.
    if (entries == 0 && header.biBitCount <= 8) entries = 1ULL << header.biBitCount;
    // With a plain 40-byte header the three colour masks follow it, 4 bytes each; longer headers
    // contain them.
    if (header.biCompression == BI_BITFIELDS && header.biSize == DibBuffer::kInfoHeaderSize) entries = 3;
    // The header size is compared with the block first, so the subtraction at the end cannot wrap.
    return header.biSize >= DibBuffer::kInfoHeaderSize && header.biSize <= blockSize && 4 * entries <= blockSize - header.biSize;
}

}  // namespace

CDib::~CDib() { Empty(); }

void CDib::FreePalette() {
    if (m_hPalette != nullptr) ::DeleteObject(m_hPalette);
    // Reset so that a second call, for instance from Empty after MakePalette, does not delete the
    // handle twice.
    m_hPalette = nullptr;
}

void CDib::Empty() {
    FreePalette();
    m_info.clear();
    m_image.clear();
    m_dwSizeImage = 0;
    m_nColorTableEntries = 0;
}

const BITMAPINFOHEADER* CDib::GetHeader() const {
    // The pointer looks into m_info and is valid only until the next Empty or Read.
    return m_info.empty() ? nullptr : reinterpret_cast<const BITMAPINFOHEADER*>(m_info.data());
}

CSize CDib::GetDimensions() const {
    const BITMAPINFOHEADER* header = GetHeader();
    return header == nullptr ? CSize(0, 0) : CSize(header->biWidth, header->biHeight);
}

BOOL CDib::Read(CFile* pFile) {
    // The old picture goes first, so a failed read leaves an empty object, not the previous
    // bitmap.
    Empty();
    try {
        BITMAPFILEHEADER file;
        if (pFile->Read(&file, static_cast<UINT>(DibBuffer::kFileHeaderSize)) != DibBuffer::kFileHeaderSize) {
            AfxMessageBox(kShortHeader);
            return FALSE;
        }
        if (file.bfType != kBitmapType) {
            AfxMessageBox(kInvalidFile);
            return FALSE;
        }
        const ULONGLONG length = pFile->GetLength();
        const ULONGLONG position = pFile->GetPosition();
        // Everything is measured from the current position, since the bitmap may lie inside a
        // larger file, as when Serialize calls. Clamping to 0 keeps the unsigned subtraction from
        // wrapping.
        const ULONGLONG left = length > position ? length - position : 0;
        // The information block runs from the file header to the bits; it holds at least a header.
        if (file.bfOffBits < DibBuffer::kFileHeaderSize + DibBuffer::kInfoHeaderSize || file.bfOffBits - DibBuffer::kFileHeaderSize > left) {
            AfxMessageBox(kInvalidFile);
            return FALSE;
        }
        // With bits at offset 1078 this is 1078 - 14 = 1064 bytes: a 40-byte header and 256
        // colours of 4 bytes.
        std::vector<BYTE> info(file.bfOffBits - DibBuffer::kFileHeaderSize);
        if (pFile->Read(info.data(), static_cast<UINT>(info.size())) != info.size()) {
            AfxMessageBox(kReadFailed);
            return FALSE;
        }
        BITMAPINFOHEADER header;
        std::memcpy(&header, info.data(), DibBuffer::kInfoHeaderSize);
        unsigned long long imageSize = header.biSizeImage;
        // Uncompressed bitmaps may leave the image size at 0, so it is worked out from the rows.
        if (imageSize == 0) imageSize = ImageBytes(header);
        const unsigned long long tableBytes = 4ULL * header.biClrUsed;
        // The information block is already known to fit in the rest of the file, so neither
        // difference wraps. The table test also keeps MakePalette and Write inside m_info.
        if (imageSize > left - info.size() || tableBytes > info.size() - DibBuffer::kInfoHeaderSize) {
            AfxMessageBox(kInvalidFile);
            return FALSE;
        }
        std::vector<BYTE> image(static_cast<std::size_t>(imageSize));
        if (!image.empty() && pFile->Read(image.data(), static_cast<UINT>(image.size())) != image.size()) {
            AfxMessageBox(kReadFailed);
            return FALSE;
        }
        m_info = std::move(info);
        m_image = std::move(image);
        m_dwSizeImage = static_cast<DWORD>(imageSize);
        // The header is held, so its used-colour count decides, 0 included.
        m_nColorTableEntries = static_cast<int>(header.biClrUsed);
    } catch (CFileException* e) {
        // MFC throws file exceptions as pointers, and the handler that ends one must delete it.
        e->Delete();
        Empty();
        AfxMessageBox(kReadFailed);
        return FALSE;
    }
    MakePalette();
    return TRUE;
}

void CDib::MakePalette() {
    if (m_nColorTableEntries == 0) return;
    FreePalette();
    const std::size_t entries = std::min<std::size_t>(static_cast<std::size_t>(m_nColorTableEntries), DibBuffer::kMaxPaletteEntries);
    // LOGPALETTE already contains one entry, so only the others are added. The early return for a
    // count of 0 keeps entries - 1 from wrapping.
    const std::size_t bytes = sizeof(LOGPALETTE) + (entries - 1) * sizeof(PALETTEENTRY);
    auto storage = std::make_unique<BYTE[]>(bytes);
    auto* palette = new (storage.get()) LOGPALETTE;
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        const BYTE* quad = &m_info[DibBuffer::kInfoHeaderSize + 4 * i];
        // The file stores each colour as blue, green, red, the palette as red, green, blue.
        palette->palPalEntry[i] = PALETTEENTRY{quad[2], quad[1], quad[0], 0};
    }
    m_hPalette = ::CreatePalette(palette);
}

BOOL CDib::Write(CFile* pFile) {
    if (m_info.empty()) return FALSE;
    // 256 colours give 40 + 1024 bytes, which puts the bits at offset 1078 once the 14 bytes of
    // the file header are added.
    const std::size_t headerBytes = DibBuffer::kInfoHeaderSize + 4 * static_cast<std::size_t>(m_nColorTableEntries);
    BITMAPFILEHEADER file;
    file.bfType = kBitmapType;
    file.bfSize = static_cast<DWORD>(DibBuffer::kFileHeaderSize + headerBytes + m_dwSizeImage);
    file.bfOffBits = static_cast<DWORD>(DibBuffer::kFileHeaderSize + headerBytes);
    try {
        pFile->Write(&file, static_cast<UINT>(DibBuffer::kFileHeaderSize));
        pFile->Write(m_info.data(), static_cast<UINT>(headerBytes));
        pFile->Write(m_image.data(), m_dwSizeImage);
    } catch (CFileException* e) {
        e->Delete();
        AfxMessageBox(kWriteFailed);
        return FALSE;
    }
    return TRUE;
}

// Returns FALSE without drawing when no picture is loaded. The size test belongs here because Read
// accepts a nonzero image size from the header without comparing it with width and height.
BOOL CDib::Draw(CDC* pDC, int x, int y, int cx, int cy) {
    const BITMAPINFOHEADER* header = GetHeader();
    if (header == nullptr || pDC == nullptr) return FALSE;
    // Rows that would run past the pixel block are not drawn; compressed bits are not drawn either.
    if ((header->biCompression != BI_RGB && header->biCompression != BI_BITFIELDS) || !TableFits(*header, m_info.size()) ||
        ImageBytes(*header) > m_image.size()) {
        return FALSE;
    }
    if (m_hPalette != nullptr) ::SelectPalette(*pDC, m_hPalette, TRUE);
    ::StretchDIBits(*pDC, x, y, cx, cy, 0, 0, header->biWidth, static_cast<int>(Rows(header->biHeight)), m_image.data(),
                    reinterpret_cast<const BITMAPINFO*>(m_info.data()), DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

void CDib::Serialize(CArchive& ar) {
    // The bitmap bypasses the archive's buffer. Flushing writes out pending bytes when storing
    // and, when loading, moves the file back to the first byte not yet taken from the buffer;
    // without it the bitmap would be written or read at the wrong position.
    ar.Flush();
    if (ar.IsStoring()) {
        Write(ar.GetFile());
    } else {
        Read(ar.GetFile());
    }
}
