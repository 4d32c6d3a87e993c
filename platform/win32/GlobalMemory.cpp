/*
 * Keeps memory blocks in one process-wide table keyed by handle numbers, so a handle is looked up
 * and never used as an address. The public functions hold the table's mutex while they look up and
 * change a block. It guards the table, not the bytes, which callers reach through the address from
 * GlobalLock after the mutex is released. The lock count raised there decides whether
 * GlobalReAlloc may replace the buffer.
 */
#include "win32/GlobalMemory.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "win32/LastError.h"
#include "win32/WinError.h"

namespace {

struct Block {
    std::unique_ptr<BYTE[]> data;
    std::size_t size = 0;
    UINT locks = 0;
};

struct Table {
    std::mutex mutex;
    std::map<ULONG_PTR, Block> blocks;
    // Handles count up from here and are never given twice.
    ULONG_PTR next = 0x40000;
};

// Never destroyed: blocks a test leaves on the clipboard at exit stay reachable.
Table& table() {
    static auto* blocks = new Table;
    return *blocks;
}

// The caller must hold t.mutex, and use the returned pointer only while holding it: it points into
// the map and dies when GlobalFree erases the block.
Block* blockOf(Table& t, HGLOBAL memory) {
    auto it = t.blocks.find(reinterpret_cast<ULONG_PTR>(memory));
    if (it == t.blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &it->second;
}

std::unique_ptr<BYTE[]> allocate(std::size_t bytes) {
    // Zeroed always, so that no byte of an earlier owner is ever handed out.
    return bytes ? std::make_unique<BYTE[]>(bytes) : nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
    if (bytes > kGlobalMemoryLimit) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Table& t = table();
    std::lock_guard lock(t.mutex);
    const ULONG_PTR handle = t.next;
    t.next += 0x10;
    t.blocks.emplace(handle, Block{allocate(bytes), bytes, 0});
    return reinterpret_cast<HGLOBAL>(handle);
}

LPVOID GlobalLock(HGLOBAL memory) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Block* block = blockOf(t, memory);
    // A block of 0 bytes gets no lock counted, so no GlobalUnlock is owed for it.
    if (!block || block->size == 0) return nullptr;
    ++block->locks;
    return block->data.get();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Block* block = blockOf(t, memory);
    // After two locks, the first unlock returns TRUE, the second FALSE with NO_ERROR, and a third
    // FALSE with ERROR_NOT_LOCKED; only the last error tells the two FALSE results apart.
    if (!block || block->locks == 0) {
        if (block) SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    --block->locks;
    if (block->locks == 0) {
        SetLastError(NO_ERROR);
        return FALSE;
    }
    return TRUE;
}

std::size_t GlobalSize(HGLOBAL memory) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Block* block = blockOf(t, memory);
    return block ? block->size : 0;
}

UINT GlobalFlags(HGLOBAL memory) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Block* block = blockOf(t, memory);
    return block ? (block->locks & 0xFF) : GMEM_INVALID_HANDLE;
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, std::size_t bytes, UINT flags) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Block* block = blockOf(t, memory);
    if (!block) return nullptr;
    // Tested before the lock count and the limit, so it succeeds on a locked block too and ignores
    // `bytes`.
    if (flags & GMEM_MODIFY) return memory;
    if (block->locks > 0 || bytes > kGlobalMemoryLimit) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // The new buffer is filled before the old one is released: growing from 4 to 10 bytes copies 4
    // and leaves 6 zero. Addresses from earlier locks end here, which is why a locked block is
    // refused above.
    auto data = allocate(bytes);
    if (block->size && bytes) std::copy_n(block->data.get(), std::min(block->size, bytes), data.get());
    block->data = std::move(data);
    block->size = bytes;
    return memory;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.blocks.find(reinterpret_cast<ULONG_PTR>(memory));
    if (it == t.blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return memory;
    }
    t.blocks.erase(it);
    return nullptr;
}

HGLOBAL GlobalHandle(LPCVOID address) {
    // Blocks of 0 bytes hold a null data pointer, so without this test a null address would match
    // one of them.
    if (!address) return nullptr;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    for (const auto& [handle, block] : t.blocks) {
        if (block.data.get() == address) return reinterpret_cast<HGLOBAL>(handle);
    }
    return nullptr;
}
