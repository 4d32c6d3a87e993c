// Every seed and every past finding of the SCPI parser service, replayed through the fuzzing entry point
// in the normal sanitized build: a fixed crash stays fixed.

#include <gtest/gtest.h>

#include "FuzzInputs.h"
#include "ScpiMessageFuzz.h"

TEST(ScpiMessageFuzzSeeds, ReplayEveryInput) {
    const std::vector<std::filesystem::path> seeds = testing_support::FuzzInputs({SCPI_MESSAGE_CORPUS});
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << SCPI_MESSAGE_CORPUS;
    for (const auto& input : testing_support::FuzzInputs({SCPI_MESSAGE_CORPUS, SCPI_MESSAGE_FINDINGS})) {
        SCOPED_TRACE(input.string());
        const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(input);
        EXPECT_EQ(fuzzScpiMessages(bytes.data(), bytes.size()), 0);
    }
}
