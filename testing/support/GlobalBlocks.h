#pragma once
// Global memory blocks in tests: a block holding some bytes, and the bytes a block holds.

#include <cstring>
#include <string>

#include "win32/GlobalMemory.h"

namespace testing_support {

inline HGLOBAL blockOf(const std::string& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
    if (void* to = GlobalLock(block)) {
        std::memcpy(to, bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    return block;
}

// Empty for a block of no bytes and for a handle that is not a block.
inline std::string bytesOf(HANDLE block) {
    const std::size_t size = GlobalSize(block);
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return {};
    std::string out(bytes, size);
    GlobalUnlock(block);
    return out;
}

}  // namespace testing_support
