// Every seed and every past finding of the SCPI parser service, replayed through the fuzzing entry point
// in the normal sanitized build: a fixed crash stays fixed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ScpiMessageFuzz.h"

namespace {

std::vector<std::filesystem::path> inputsUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(ScpiMessageFuzzSeeds, ReplayEveryInput) {
    const std::filesystem::path corpus = SCPI_MESSAGE_CORPUS;
    std::vector<std::filesystem::path> inputs = inputsUnder(corpus);
    ASSERT_FALSE(inputs.empty()) << "no seeds in " << corpus;
    const std::vector<std::filesystem::path> findings = inputsUnder(SCPI_MESSAGE_FINDINGS);
    inputs.insert(inputs.end(), findings.begin(), findings.end());
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream in(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(fuzzScpiMessages(bytes.data(), bytes.size()), 0);
    }
}
