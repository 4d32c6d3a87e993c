// Every seed and every past finding of the template reader, replayed through the fuzzing entry point in the
// normal sanitized build. Besides the usual cuts, each seed is cut at every eighth byte of what follows its
// thumbnail, where the settings, conditions, bank and sheet blocks stand.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "TemplateFuzz.h"

namespace {

// Version string, list panel layout, marker and the 150 x 150 thumbnail of the seeds.
constexpr std::size_t kSeedHeaderBytes = 1 + 9 + 28 + 4 + 14 + 40 + 150 * 452;

}  // namespace

TEST(TemplateFuzzSeeds, ReplayEveryTemplateInput) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/template", FUZZ_FINDINGS "/template", fuzzTemplate, {16, 24});
}

TEST(TemplateFuzzSeeds, CutsThroughTheBlocks) {
    for (const auto& seed : testing_support::FuzzInputs({FUZZ_CORPUS "/template"})) {
        SCOPED_TRACE(seed.string());
        const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(seed);
        for (std::size_t length = kSeedHeaderBytes; length < bytes.size(); length += 8) {
            const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_EQ(fuzzTemplate(cut.data(), cut.size()), 0) << "cut to " << length << " bytes";
        }
    }
}
