#pragma once
// One committed state of a database: the entries of its parameters by index. A state never changes once
// published; a commit makes a new one that shares every block of entries it does not change with the
// old, so its cost follows the number of parameters written, not the size of the database.

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "ParDescription.h"

class CDbState {
public:
    explicit CDbState(std::vector<CParEntry> entries);

    size_t Size() const { return m_size; }
    // index < Size().
    const CParEntry& At(size_t index) const { return *(*m_blocks[index / kBlockSize])[index % kBlockSize]; }
    // This state with the entries at the indexes replaced.
    std::shared_ptr<const CDbState> With(std::vector<std::pair<size_t, CParEntry>> changes) const;

private:
    static constexpr size_t kBlockSize = 32;
    using Block = std::array<std::shared_ptr<const CParEntry>, kBlockSize>;

    CDbState() = default;

    std::vector<std::shared_ptr<const Block>> m_blocks;
    size_t m_size = 0;
};
