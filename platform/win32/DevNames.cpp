/*
 * Packs three strings and a default flag into one global memory block, and unpacks them again. The
 * header comes first, and its offsets count bytes from the block's start to zero-terminated
 * strings. The caller owns the block that makeDevNames returns; readDevNames only locks it while
 * reading.
 */
#include <cstring>

#include "win32/PrintDialog.h"

namespace win32 {

HGLOBAL makeDevNames(const DeviceNames& names) {
    // The 3 is for the strings' terminators.
    const std::size_t size = sizeof(DEVNAMES) + names.driver.size() + names.device.size() + names.output.size() + 3;
    // Offsets are stored as WORDs, so a larger block could not be addressed.
    if (size > 0xFFFF) return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return nullptr;
    }
    DEVNAMES header;
    std::size_t at = sizeof(DEVNAMES);
    auto put = [&](const std::string& text) {
        const auto offset = static_cast<WORD>(at);
        std::memcpy(bytes + at, text.c_str(), text.size() + 1);
        at += text.size() + 1;
        return offset;
    };
    header.wDriverOffset = put(names.driver);
    header.wDeviceOffset = put(names.device);
    header.wOutputOffset = put(names.output);
    header.wDefault = names.isDefault ? DN_DEFAULTPRN : 0;
    std::memcpy(bytes, &header, sizeof header);
    GlobalUnlock(block);
    return block;
}

bool readDevNames(HGLOBAL devNames, DeviceNames& names) {
    const std::size_t size = GlobalSize(devNames);
    if (size < sizeof(DEVNAMES)) return false;
    const auto* bytes = static_cast<const char*>(GlobalLock(devNames));
    if (!bytes) return false;
    DEVNAMES header;
    std::memcpy(&header, bytes, sizeof header);
    auto text = [&](WORD offset, std::string& out) {
        // An offset must point past the header and inside the block, and the terminator must lie
        // there too.
        if (offset < sizeof(DEVNAMES) || offset >= size) return false;
        const void* end = std::memchr(bytes + offset, '\0', size - offset);
        if (!end) return false;
        out.assign(bytes + offset, static_cast<const char*>(end));
        return true;
    };
    // Filled separately so that names stays untouched when a string is rejected.
    DeviceNames read;
    const bool ok = text(header.wDriverOffset, read.driver) && text(header.wDeviceOffset, read.device) &&
                    text(header.wOutputOffset, read.output);
    read.isDefault = (header.wDefault & DN_DEFAULTPRN) != 0;
    GlobalUnlock(devNames);
    if (ok) names = std::move(read);
    return ok;
}

}  // namespace win32
