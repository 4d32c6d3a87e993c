#pragma once
// Replays a fuzzing harness's seeds and past findings through its entry point in the normal sanitized
// build, so that a fixed crash stays fixed. Each seed is also replayed cut short, the damage a file or a
// broken-off transfer most often has: at every length below `everyByteBelow` (the headers of most records
// end within it), then at about `cutsAfter` lengths spread over the rest.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "FuzzInputs.h"

namespace testing_support {

using FuzzEntry = int (*)(const std::uint8_t*, std::size_t);

// Which lengths a seed is cut to besides its whole: every length below `everyByteBelow`, then about
// `cutsAfter` lengths spread over the rest. FuzzCuts::none() replays whole seeds only.
struct FuzzCuts {
    std::size_t everyByteBelow = 128;
    std::size_t cutsAfter = 100;

    static constexpr FuzzCuts none() { return {0, 0}; }
    static constexpr FuzzCuts everyLength() { return {SIZE_MAX, 0}; }
};

inline void ReplayFuzzInputs(const std::filesystem::path& corpus, const std::filesystem::path& findings,
                             FuzzEntry entry, FuzzCuts cuts = {}) {
    const std::vector<std::filesystem::path> seeds = FuzzInputs({corpus});
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << corpus;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.string());
        const std::vector<std::uint8_t> bytes = FuzzInputBytes(seed);
        std::vector<std::size_t> lengths;
        for (std::size_t length = 0; length < bytes.size() && length < cuts.everyByteBelow; ++length)
            lengths.push_back(length);
        if (cuts.cutsAfter > 0) {
            const std::size_t stride = 1 + bytes.size() / cuts.cutsAfter;
            for (std::size_t length = cuts.everyByteBelow; length < bytes.size(); length += stride)
                lengths.push_back(length);
        }
        for (std::size_t length : lengths) {
            // A copy of exactly `length` bytes, so that reading past it is caught.
            const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_EQ(entry(cut.data(), cut.size()), 0) << "cut to " << length << " bytes";
        }
        EXPECT_EQ(entry(bytes.data(), bytes.size()), 0);
    }
    for (const auto& finding : FuzzInputs({findings})) {
        SCOPED_TRACE(finding.string());
        const std::vector<std::uint8_t> bytes = FuzzInputBytes(finding);
        EXPECT_EQ(entry(bytes.data(), bytes.size()), 0);
    }
}

}  // namespace testing_support
