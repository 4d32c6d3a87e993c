/*
 * Reads and builds the memory block that describes a dragged or copied object, and converts its
 * HIMETRIC sizes to pixels. The reader treats the size and offsets inside the block as claims to
 * be checked against the real allocation before use. The writer computes them itself, so what it
 * builds passes those checks, provided the names contain no NUL.
 */
#include "com/ui/ObjectDescriptor.h"

#include <cstring>
#include <vector>

#include "gdi/CDC.h"
#include "win32/MulDiv.h"

namespace com {

namespace {

constexpr int kHimetricPerInch = 2540;

// The name at `offset` of the block's first `size` bytes; false when it lies outside or has no end.
bool readName(const BYTE* bytes, std::size_t size, DWORD offset, std::u16string& name) {
    name.clear();
    // Offset 0 means the name is absent, which is valid and gives an empty string.
    if (offset == 0) return true;
    if (offset < sizeof(OBJECTDESCRIPTOR) || offset >= size) return false;
    // Both bytes of a character must lie within size. With size 56 and offset 52 there is room for
    // two units; if neither is NUL, the name is refused.
    for (std::size_t at = offset; at + 1 < size; at += 2) {
        const char16_t c = static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (c == u'\0') return true;
        name.push_back(c);
    }
    return false;
}

void putName(std::vector<BYTE>& out, std::u16string_view name) {
    for (char16_t c : name) {
        out.push_back(static_cast<BYTE>(c & 0xFF));
        out.push_back(static_cast<BYTE>(c >> 8));
    }
    out.push_back(0);
    out.push_back(0);
}

}  // namespace

bool readObjectDescriptor(HGLOBAL block, ObjectDescription& out) {
    const std::size_t blockSize = ::GlobalSize(block);
    if (blockSize < sizeof(OBJECTDESCRIPTOR)) return false;
    const auto* bytes = static_cast<const BYTE*>(::GlobalLock(block));
    if (!bytes) return false;
    ObjectDescription read;
    std::memcpy(&read.fields, bytes, sizeof read.fields);
    const std::size_t size = read.fields.cbSize;
    // Names are checked against cbSize, not the allocation, which may be larger than what was
    // asked for.
    const bool ok = size >= sizeof(OBJECTDESCRIPTOR) && size <= blockSize &&
                    readName(bytes, size, read.fields.dwFullUserTypeName, read.fullUserTypeName) &&
                    readName(bytes, size, read.fields.dwSrcOfCopy, read.srcOfCopy);
    ::GlobalUnlock(block);
    if (ok) out = std::move(read);
    return ok;
}

HGLOBAL makeObjectDescriptor(const OBJECTDESCRIPTOR& fields, std::u16string_view fullUserTypeName,
                             std::u16string_view srcOfCopy) {
    OBJECTDESCRIPTOR head = fields;
    std::vector<BYTE> names;
    head.dwFullUserTypeName = fullUserTypeName.empty() ? 0 : static_cast<DWORD>(sizeof head + names.size());
    if (!fullUserTypeName.empty()) putName(names, fullUserTypeName);
    // Offsets count from the block's start. A type name "AB" sits at 52 and takes 6 bytes with its
    // NUL, so the source name starts at 58.
    head.dwSrcOfCopy = srcOfCopy.empty() ? 0 : static_cast<DWORD>(sizeof head + names.size());
    if (!srcOfCopy.empty()) putName(names, srcOfCopy);
    head.cbSize = static_cast<ULONG>(sizeof head + names.size());
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, head.cbSize);
    auto* bytes = static_cast<BYTE*>(::GlobalLock(block));
    // A failed GlobalAlloc also ends up here, since locking a null handle gives null.
    if (!bytes) {
        ::GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, &head, sizeof head);
    if (!names.empty()) std::memcpy(bytes + sizeof head, names.data(), names.size());
    ::GlobalUnlock(block);
    return block;
}

// At 96 pixels per inch, 1270 HIMETRIC become 1270 * 96 / 2540 = 48 pixels.
SIZE himetricToScreen(SIZE himetric) {
    CClientDC screen(nullptr);
    return SIZE{MulDiv(himetric.cx, screen.GetDeviceCaps(LOGPIXELSX), kHimetricPerInch),
                MulDiv(himetric.cy, screen.GetDeviceCaps(LOGPIXELSY), kHimetricPerInch)};
}

}  // namespace com
