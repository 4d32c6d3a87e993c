/*
 * Writes a fixed picture to an archive: file header, information header, one extra value, then the
 * pixels as a single block. The order and the width of the insertions are the file layout, so the
 * casts to WORD and DWORD decide how many bytes each field takes.
 */
#include "ThumbnailBitmap.h"

#include <vector>

#include "mfc/CArchive.h"
#include "mfc/CException.h"

IMPLEMENT_DYNAMIC(ThumbnailBitmap, CObject)

namespace {

constexpr WORD kBitmapType = 0x4D42;  // "BM"
constexpr DWORD kInfoHeaderBytes = 40;
constexpr WORD kPlanes = 1;
constexpr DWORD kNoCompression = 0;
// Stands between the headers and the pixels; the pixel offset leaves room for it.
constexpr DWORD kGapValue = 2;
constexpr BYTE kPixelByte = 0x01;

}  // namespace

void ThumbnailBitmap::Serialize(CArchive& ar) {
    if (ar.IsLoading()) AfxThrowNotSupportedException();
    constexpr WORD kReserved16 = 0;
    constexpr DWORD kUnused = 0;
    // 2 + 4 + 2 + 2 + 4 bytes make up the 14 of the file header.
    ar << kBitmapType << static_cast<DWORD>(kFileBytes) << kReserved16 << kReserved16 << static_cast<DWORD>(kPixelOffset);
    ar << kInfoHeaderBytes << static_cast<DWORD>(kWidth) << static_cast<DWORD>(kHeight) << kPlanes
       << static_cast<WORD>(kBitsPerPixel) << kNoCompression << static_cast<DWORD>(kImageBytes);
    // Resolution and palette fields.
    ar << kUnused << kUnused << kUnused << kUnused;
    ar << kGapValue;
    const std::vector<BYTE> pixels(kImageBytes, kPixelByte);
    ar.Write(pixels.data(), static_cast<UINT>(pixels.size()));
}
