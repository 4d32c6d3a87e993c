// Every seed and every past finding of the bitmap file reader, replayed through the fuzzing entry point
// in the normal sanitized build: a fixed crash stays fixed. Each seed is also replayed cut short at every
// length, the damage a file most often has.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BmpFileFuzz.h"

namespace {

std::vector<std::filesystem::path> inputsUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

TEST(BmpFileFuzzSeeds, ReplayEveryInput) {
    const std::vector<std::filesystem::path> seeds = inputsUnder(BMP_FILE_CORPUS);
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << BMP_FILE_CORPUS;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.string());
        const std::vector<std::uint8_t> bytes = bytesOf(seed);
        for (std::size_t length = 0; length <= bytes.size(); ++length) {
            // A copy of exactly `length` bytes, so that reading past it is caught.
            const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_EQ(fuzzBmpFile(cut.data(), cut.size()), 0);
        }
    }
    for (const auto& finding : inputsUnder(BMP_FILE_FINDINGS)) {
        SCOPED_TRACE(finding.string());
        const std::vector<std::uint8_t> bytes = bytesOf(finding);
        EXPECT_EQ(fuzzBmpFile(bytes.data(), bytes.size()), 0);
    }
}
