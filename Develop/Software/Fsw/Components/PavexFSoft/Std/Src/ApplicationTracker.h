#pragma once

#include <cstdint>
#include <string_view>

// Follows the "CurrentApplication" parameter and tells an application when it gains or loses that place.
struct ApplicationTracker {
    static constexpr std::int32_t kOtherApplication = 10101;
    static constexpr std::int32_t kTsPlayer = 10102;
    static constexpr std::int32_t kAvPlayer = 10103;
    static constexpr std::int32_t kAvGenerator = 10104;

    enum Change { kUnchanged = 0, kBecameCurrent = 1, kStoppedBeingCurrent = 2 };

    std::int32_t ownId;
    std::int32_t currentId = kOtherApplication;

    static std::int32_t IdOf(std::string_view applicationText);
    // A change between two other applications answers kUnchanged.
    int Update(std::string_view applicationText);
};
