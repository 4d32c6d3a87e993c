#pragma once
// Inside the platform only: the blocks of a data source, by format, shared by the data source and the
// data objects of a drag. The store owns its blocks and hands out copies.

#include <utility>
#include <vector>

#include "win32/Clipboard.h"

namespace com::detail {

// A new block with the bytes of `block`; null for a handle that is not a block.
HGLOBAL copyGlobalBlock(HGLOBAL block);

class OleDataStore {
public:
    OleDataStore() = default;
    ~OleDataStore();
    OleDataStore(const OleDataStore&) = delete;
    OleDataStore& operator=(const OleDataStore&) = delete;

    // Takes the block; one for a format already there is freed.
    void put(CLIPFORMAT format, HGLOBAL block);
    bool has(CLIPFORMAT format) const;
    HGLOBAL copyOf(CLIPFORMAT format) const;
    std::vector<CLIPFORMAT> formats() const;
    // Hands every block over and leaves the store empty.
    std::vector<std::pair<CLIPFORMAT, HGLOBAL>> release();
    void clear();

private:
    std::vector<std::pair<CLIPFORMAT, HGLOBAL>> m_blocks;
};

}  // namespace com::detail
