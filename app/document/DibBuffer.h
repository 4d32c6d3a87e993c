#pragma once
// The application's preview picture of a document window: one packed device-independent bitmap
// (information header, colour table, pixel rows) and the palette made from its colour table. Document
// and template files carry it in their header as a bitmap file image.

#include <cstddef>
#include <vector>

#include "win32/GdiTypes.h"
#include "win32/WinTypes.h"

class CDC;
class CFile;
class CWnd;

class DibBuffer {
public:
    static constexpr int kThumbnailSize = 150;
    // A bitmap file's header, before the block.
    static constexpr std::size_t kFileHeaderSize = 14;
    // The bitmap information header the block starts with.
    static constexpr std::size_t kInfoHeaderSize = 40;
    // The most colours a bitmap's colour table holds.
    static constexpr std::size_t kMaxPaletteEntries = 256;

    DibBuffer() = default;
    ~DibBuffer();
    DibBuffer(const DibBuffer&) = delete;
    DibBuffer& operator=(const DibBuffer&) = delete;

    // The 14-byte bitmap file header, then the whole block; false, and nothing written, without a picture.
    // Write errors are the file's exceptions.
    bool Write(CFile* file) const;
    // Replaces the picture by the bitmap at the file's position. False for fewer than 14 bytes, a type
    // other than "BM" (the bytes read stay consumed) or a block that cannot be read. A block size smaller
    // than an information header or beyond the end of the file throws the archive exception, before
    // anything is allocated.
    bool Read(CFile* file);
    void Free();
    // The window and its children painted now and stretched to 150 x 150 (the aspect is not kept), in the
    // screen's format without a colour table. A window that cannot be pictured leaves no picture; no
    // window at all gives the white picture of a document that has nothing to show.
    void CaptureThumbnail(CWnd* window);
    // The rows unscaled at (0, 0) of the device context, with the palette realised on a palette device.
    void Draw(CDC* dc, const RECT* unused = nullptr) const;

    bool HasImage() const { return !m_image.empty(); }
    const std::vector<BYTE>& GetImage() const { return m_image; }
    HPALETTE GetPalette() const { return m_palette; }

private:
    void MakeWhite();
    void FreePalette();
    // A palette of the colour table when it has 1 to 256 entries.
    void MakePalette();

    std::vector<BYTE> m_image;
    HPALETTE m_palette = nullptr;
};
