#pragma once
// Inside the platform only: POSITION values that stand for an index into a list kept as a vector. They
// count from 1 so that null marks the end.

#include <cstdint>
#include <vector>

#include "mfc/Position.h"

namespace mfc::detail {

inline POSITION positionOf(std::size_t index) {
    return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index) + 1);
}

inline std::size_t indexOf(POSITION pos) { return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(pos) - 1); }

template <class T>
POSITION firstPosition(const std::vector<T*>& list) {
    return list.empty() ? nullptr : positionOf(0);
}

// The element at pos (null past the end); pos moves to the next one, or null after the last.
template <class T>
T* nextAt(const std::vector<T*>& list, POSITION& pos) {
    const std::size_t index = indexOf(pos);
    T* element = index < list.size() ? list[index] : nullptr;
    pos = index + 1 < list.size() ? positionOf(index + 1) : nullptr;
    return element;
}

}  // namespace mfc::detail
