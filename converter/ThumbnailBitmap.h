#pragma once
// The picture in a converted document's header: a Windows bitmap file of 150 x 150 pixels at 32 bits,
// every pixel byte 1 (a uniform near-black picture), 90,058 bytes. The application reads it directly
// from the document at the archive's position, as long as its own header says.

#include "mfc/CObject.h"

class CArchive;

class ThumbnailBitmap : public CObject {
    DECLARE_DYNAMIC(ThumbnailBitmap)
public:
    static constexpr int kWidth = 150;
    static constexpr int kHeight = 150;
    static constexpr int kBitsPerPixel = 32;
    static constexpr int kImageBytes = kWidth * kHeight * kBitsPerPixel / 8;
    // File header 14, information header 40, one 32-bit value, the pixels.
    static constexpr int kPixelOffset = 14 + 40 + 4;
    static constexpr int kFileBytes = kPixelOffset + kImageBytes;

    ThumbnailBitmap() = default;
    ~ThumbnailBitmap() override = default;

    // Writes the image to a storing archive; a loading archive is refused (CNotSupportedException).
    void Serialize(CArchive& ar) override;
};
