// Every seed and every past finding of the drivers' readers, replayed through the fuzzing entry points in
// the normal sanitized build: a fixed crash stays fixed. Each seed is also replayed cut short, the damage a
// file or a broken-off reply most often has: at every length of its leading fields (the headers of the
// binary records end within them), then at about a hundred lengths spread over the rest.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DriverFuzz.h"
#include "FuzzInputs.h"

namespace {

struct Reader {
    const char* name;  // the folder of its seeds and findings
    int (*entry)(const std::uint8_t*, std::size_t);
};

const Reader kReaders[] = {
    {"LevelCorrData", fuzzLevelCorrData},
    {"WavelengthCorrData", fuzzWavelengthCorrData},
    {"UserCalData", fuzzUserCalData},
    {"TextCorrData", fuzzTextCorrData},
    {"WhiteCalibrationData", fuzzWhiteCalibrationData},
    {"DriverReply", fuzzDriverReply},
    {"Varo20Replies", fuzzVaro20Replies},
    {"Varo10Replies", fuzzVaro10Replies},
    {"Varo30Replies", fuzzVaro30Replies},
    {"Varo30Blocks", fuzzVaro30Blocks},
    {"Varo30Corrections", fuzzVaro30Corrections},
    {"Varo40Replies", fuzzVaro40Replies},
};

constexpr std::size_t kEveryByteBelow = 128;
constexpr std::size_t kCutsAfter = 100;

}  // namespace

TEST(DriverFuzzSeeds, ReplayEveryInputOfEveryReader) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        const std::filesystem::path corpus = std::filesystem::path(DRIVER_CORPUS) / reader.name;
        const std::vector<std::filesystem::path> seeds = testing_support::FuzzInputs({corpus});
        ASSERT_FALSE(seeds.empty()) << "no seeds in " << corpus;
        for (const auto& seed : seeds) {
            SCOPED_TRACE(seed.string());
            const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(seed);
            const std::size_t stride = 1 + bytes.size() / kCutsAfter;
            for (std::size_t length = 0; length <= bytes.size(); length += length < kEveryByteBelow ? 1 : stride) {
                // A copy of exactly `length` bytes, so that reading past it is caught.
                const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
                ASSERT_EQ(reader.entry(cut.data(), cut.size()), 0) << "cut to " << length << " bytes";
            }
            EXPECT_EQ(reader.entry(bytes.data(), bytes.size()), 0);
        }
        const std::filesystem::path findings = std::filesystem::path(DRIVER_FINDINGS) / reader.name;
        for (const auto& finding : testing_support::FuzzInputs({findings})) {
            SCOPED_TRACE(finding.string());
            const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(finding);
            EXPECT_EQ(reader.entry(bytes.data(), bytes.size()), 0);
        }
    }
}
