/*
 * Stores entries in fixed blocks behind shared pointers, so that a new state copies only the
 * blocks it changes. Index 70 lies in block 2, slot 6.
 */
#include "CDbState.h"

CDbState::CDbState(std::vector<CParEntry> entries) : m_size(entries.size()) {
    for (size_t first = 0; first < entries.size(); first += kBlockSize) {
        auto block = std::make_shared<Block>();
        // The last block may stay partly empty: 70 entries leave 26 null slots, which At must not
        // reach.
        for (size_t i = 0; i < kBlockSize && first + i < entries.size(); ++i) {
            (*block)[i] = std::make_shared<const CParEntry>(std::move(entries[first + i]));
        }
        m_blocks.push_back(std::move(block));
    }
}

std::shared_ptr<const CDbState> CDbState::With(std::vector<std::pair<size_t, CParEntry>> changes) const {
    std::shared_ptr<CDbState> state(new CDbState);
    state->m_size = m_size;
    state->m_blocks = m_blocks;
    // Each changed block is copied once, however many of its entries change.
    std::vector<std::shared_ptr<Block>> copied(m_blocks.size());
    for (auto& [index, entry] : changes) {
        std::shared_ptr<Block>& block = copied[index / kBlockSize];
        if (block == nullptr) {
            block = std::make_shared<Block>(*m_blocks[index / kBlockSize]);
            state->m_blocks[index / kBlockSize] = block;
        }
        (*block)[index % kBlockSize] = std::make_shared<const CParEntry>(std::move(entry));
    }
    // Blocks without a change are still those of the old state.
    return state;
}
