/*
 * Keeps at most one global memory block per format and owns each until it is replaced, released or
 * cleared. Readers get copies, so a block they free or change does not affect the store.
 */
#include "com/ui/OleDataStore.h"

#include <algorithm>
#include <cstring>

namespace com::detail {

HGLOBAL copyGlobalBlock(HGLOBAL block) {
    const std::size_t size = ::GlobalSize(block);
    const void* from = ::GlobalLock(block);
    if (!from) return nullptr;
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    // Locking fails for a null handle too, so this one test also covers a failed allocation.
    if (void* to = ::GlobalLock(copy)) {
        std::memcpy(to, from, size);
        ::GlobalUnlock(copy);
    } else {
        ::GlobalFree(copy);
        copy = nullptr;
    }
    ::GlobalUnlock(block);
    return copy;
}

OleDataStore::~OleDataStore() { clear(); }

void OleDataStore::put(CLIPFORMAT format, HGLOBAL block) {
    for (auto& [kept, data] : m_blocks) {
        if (kept == format) {
            // Putting the same handle again must not free it, or the store would keep a dead
            // block.
            if (data != block) ::GlobalFree(data);
            data = block;
            return;
        }
    }
    m_blocks.emplace_back(format, block);
}

bool OleDataStore::has(CLIPFORMAT format) const {
    return std::any_of(m_blocks.begin(), m_blocks.end(), [format](const auto& entry) { return entry.first == format; });
}

HGLOBAL OleDataStore::copyOf(CLIPFORMAT format) const {
    for (const auto& [kept, data] : m_blocks) {
        // The copy is the caller's to free; null means the format is missing or copying failed.
        if (kept == format) return copyGlobalBlock(data);
    }
    return nullptr;
}

std::vector<CLIPFORMAT> OleDataStore::formats() const {
    std::vector<CLIPFORMAT> out;
    for (const auto& entry : m_blocks) out.push_back(entry.first);
    return out;
}

// Ownership moves with the list, so the destructor no longer frees these blocks.
std::vector<std::pair<CLIPFORMAT, HGLOBAL>> OleDataStore::release() { return std::exchange(m_blocks, {}); }

void OleDataStore::clear() {
    for (const auto& entry : m_blocks) ::GlobalFree(entry.second);
    m_blocks.clear();
}

}  // namespace com::detail
