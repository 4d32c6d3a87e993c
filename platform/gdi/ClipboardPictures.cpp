/*
 * Turns bitmaps into packed DIB blocks for the clipboard and writes such blocks out as BMP files.
 * A packed DIB is a BMP file without its 14-byte file header, so one direction strips that header
 * and the other builds a new one in front of the block. A static object registers the clipboard's
 * callbacks during start-up; when CF_DIB is wanted from a CF_BITMAP, they lead to
 * packedDibOfBitmap.
 */
#include "gdi/ClipboardPictures.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "gdi/BmpFile.h"
#include "gdi/Objects.h"
#include "gdi/Pictures.h"
#include "win32/Clipboard.h"

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;

// Reads little-endian at any alignment. The top byte is widened first, as shifting 128 or more by
// 24 would not fit an int.
std::uint32_t read32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }

void put32(BYTE* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(v >> (8 * i));
}

HANDLE convert(UINT wanted, UINT from, HANDLE data) {
    if (wanted != CF_DIB || from != CF_BITMAP) return nullptr;
    return gdi::packedDibOfBitmap(static_cast<HBITMAP>(data));
}

// Must name the same pair of formats that convert accepts; 0 means there is nothing to convert
// from.
UINT sourceOf(UINT wanted) { return wanted == CF_DIB ? CF_BITMAP : 0; }

void release(UINT format, HANDLE data) {
    if (format == CF_BITMAP) DeleteObject(data);
}

const struct ConverterInstaller {
    ConverterInstaller() { win32::setClipboardConverter({&convert, &sourceOf, &release}); }
} g_installer;

}  // namespace

namespace gdi {

HGLOBAL packedDibOfBitmap(HBITMAP bitmap) {
    const std::vector<BYTE> file = bitmapFileBytes(bitmap);
    if (file.size() <= kFileHeaderBytes) return nullptr;
    const std::size_t size = file.size() - kFileHeaderBytes;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    void* bytes = GlobalLock(block);
    // A failed allocation ends here too, since a null block cannot be locked.
    if (!bytes) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, file.data() + kFileHeaderBytes, size);
    GlobalUnlock(block);
    return block;
}

bool saveDibFile(HGLOBAL dib, const std::string& path) {
    const std::size_t size = GlobalSize(dib);
    // The fields read below end at byte 36 of the header, so 40 bytes cover them.
    if (size < kInfoHeaderBytes) return false;
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(dib));
    if (!bytes) return false;
    std::vector<BYTE> file(kFileHeaderBytes + size);
    std::memcpy(file.data() + kFileHeaderBytes, bytes, size);
    GlobalUnlock(dib);

    const BYTE* info = file.data() + kFileHeaderBytes;
    const std::uint32_t headerBytes = read32(info);
    const unsigned bitCount = info[14] | (info[15] << 8);
    const std::uint32_t compression = read32(info + 16);
    const std::uint32_t used = read32(info + 32);
    std::uint64_t table = 0;
    // A count of 0 means the full table: 8 bits give 256 entries of 4 bytes, 1024 in all, and the
    // pixels start at 14 + 40 + 1024 = 1078.
    if (bitCount <= 8) table = 4ull * (used ? used : (1ull << bitCount));
    // Only a 40-byte header has its three masks after it; longer ones hold them inside.
    if (compression == 3 && headerBytes == kInfoHeaderBytes) table = 12;   // BI_BITFIELDS masks
    // Summed in 64 bits, so a huge header size or colour count cannot wrap round and pass the
    // check below.
    const std::uint64_t offset = kFileHeaderBytes + static_cast<std::uint64_t>(headerBytes) + table;
    if (headerBytes < kInfoHeaderBytes || offset > file.size()) return false;
    // File header: "BM", file size, two reserved words, offset of the pixels.
    file[0] = 'B';
    file[1] = 'M';
    put32(&file[2], static_cast<std::uint32_t>(file.size()));
    put32(&file[6], 0);
    put32(&file[10], static_cast<std::uint32_t>(offset));
    // Decoded before the file is opened, so a block that is refused does not truncate a file
    // already at the path.
    if (!detail::readBmpFile(file.data(), file.size())) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace gdi
