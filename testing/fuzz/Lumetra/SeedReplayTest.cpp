// Every seed and every past finding of the document file and package readers, replayed through the
// fuzzing entry points in the normal sanitized build: a fixed crash stays fixed. Each seed is also
// replayed cut short, the damage a file most often has: a package at every length, a document at every
// length of its leading fields and then at every 64th byte (each document read makes a calculator, whose
// vocabulary takes its time).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "DocumentFuzz.h"
#include "FuzzInputs.h"

namespace {

using Entry = std::function<int(const std::uint8_t*, std::size_t)>;

// Cut at every length below `everyByteBelow`, then at every `stride`-th length, and whole.
void Replay(const std::filesystem::path& corpus, const std::filesystem::path& findings, const Entry& entry,
            std::size_t everyByteBelow, std::size_t stride) {
    const std::vector<std::filesystem::path> seeds = testing_support::FuzzInputs({corpus});
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << corpus;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.string());
        const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(seed);
        for (std::size_t length = 0; length <= bytes.size(); length += length < everyByteBelow ? 1 : stride) {
            // A copy of exactly `length` bytes, so that reading past it is caught.
            const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_EQ(entry(cut.data(), cut.size()), 0);
        }
        EXPECT_EQ(entry(bytes.data(), bytes.size()), 0);
    }
    for (const auto& finding : testing_support::FuzzInputs({findings})) {
        SCOPED_TRACE(finding.string());
        const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(finding);
        EXPECT_EQ(entry(bytes.data(), bytes.size()), 0);
    }
}

}  // namespace

TEST(DocumentFuzzSeeds, ReplayEveryDocumentInput) {
    // The header, the conditions, the bank and the multi-point block.
    constexpr std::size_t kLeadingFields = 110;
    Replay(DOCUMENT_CORPUS "/document", DOCUMENT_FINDINGS "/document", fuzzDocumentFile, kLeadingFields, 64);
}

TEST(DocumentFuzzSeeds, ReplayEveryPackageInput) {
    Replay(DOCUMENT_CORPUS "/package", DOCUMENT_FINDINGS "/package", fuzzDocumentPackage, SIZE_MAX, 1);
}

TEST(DocumentFuzzSeeds, ReplayEveryUserFormula) {
    Replay(DOCUMENT_CORPUS "/formula", DOCUMENT_FINDINGS "/formula", fuzzUserFormula, SIZE_MAX, 1);
}
