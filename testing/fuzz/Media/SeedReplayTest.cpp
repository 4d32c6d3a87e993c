// Every seed and every past finding of the media readers, replayed through the fuzzing entry points in
// the normal sanitized build: a fixed crash stays fixed. Each seed is also replayed cut short, the damage
// a copied or downloaded file most often has: at every length of its first bytes, then at about a
// hundred lengths spread over the rest.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "FuzzInputs.h"
#include "MediaFuzz.h"
#include "TempHome.h"

namespace {

struct Reader {
    const char* name;  // the folder of its seeds and findings
    int (*entry)(const std::uint8_t*, std::size_t);
};

const Reader kReaders[] = {
    {"Avrelo", fuzzAvrelo},
    {"Tsrelo", fuzzTsrelo},
};

constexpr std::size_t kEveryByteBelow = 128;
constexpr std::size_t kCutsAfter = 100;

}  // namespace

TEST(MediaFuzzSeeds, ReplayEveryInputOfEveryReader) {
    testing_support::TempHome home("pavex-media-seeds");
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        const std::filesystem::path corpus = std::filesystem::path(MEDIA_CORPUS) / reader.name;
        const std::vector<std::filesystem::path> seeds = testing_support::FuzzInputs({corpus});
        ASSERT_FALSE(seeds.empty()) << "no seeds in " << corpus;
        for (const auto& seed : seeds) {
            SCOPED_TRACE(seed.string());
            const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(seed);
            const std::size_t stride = 1 + bytes.size() / kCutsAfter;
            for (std::size_t length = 0; length <= bytes.size(); length += length < kEveryByteBelow ? 1 : stride) {
                ASSERT_EQ(reader.entry(bytes.data(), length), 0) << "cut to " << length << " bytes";
            }
            EXPECT_EQ(reader.entry(bytes.data(), bytes.size()), 0);
        }
        const std::filesystem::path findings = std::filesystem::path(MEDIA_FINDINGS) / reader.name;
        for (const auto& finding : testing_support::FuzzInputs({findings})) {
            SCOPED_TRACE(finding.string());
            const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(finding);
            EXPECT_EQ(reader.entry(bytes.data(), bytes.size()), 0);
        }
    }
}
