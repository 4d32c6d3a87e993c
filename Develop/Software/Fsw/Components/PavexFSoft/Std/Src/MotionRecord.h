#pragma once

#include <cstdint>

// The pixel shift of the AV generator, handed to the board as five words: enabled, then the four values
// in order.
struct MotionRecord {
    bool enabled = false;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    std::int32_t horizontalShift = 0;
    std::int32_t verticalShift = 0;
    bool changed = false;

    void reset() { *this = MotionRecord{}; }
    bool Differs(const MotionRecord& other) const {
        return enabled != other.enabled || reserved1 != other.reserved1 || reserved2 != other.reserved2 ||
               horizontalShift != other.horizontalShift || verticalShift != other.verticalShift;
    }
};
