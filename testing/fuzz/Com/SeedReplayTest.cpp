// Every seed and every past finding of the COM stand-in's stored-data readers and of the database
// description parser, replayed through the fuzzing entry points in the normal sanitized build: a fixed
// crash stays fixed. The binary seeds are also replayed cut at every length, the damage a stored object
// most often has.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "ComFuzz.h"
#include "FuzzInputs.h"

namespace {

struct Reader {
    const char* folder;
    int (*entry)(const std::uint8_t*, std::size_t);
    bool everyCut;
};

const Reader kReaders[] = {
    {"control_stream", fuzzControlStream, true},
    {"property_bag", fuzzPropertyBag, true},
    {"client_item", fuzzClientItem, true},
    {"ole_document", fuzzOleDocument, true},
    // Text cut short is mostly not JSON at all: whole files only.
    {"database_description", fuzzDatabaseDescription, false},
};

TEST(ComFuzzSeeds, ReplayEveryInputOfEveryReader) {
    const std::filesystem::path corpus = COM_FUZZ_CORPUS;
    const std::filesystem::path findings = COM_FUZZ_FINDINGS;
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.folder);
        const std::vector<std::filesystem::path> seeds = testing_support::FuzzInputs({corpus / reader.folder});
        ASSERT_FALSE(seeds.empty()) << "no seeds in " << (corpus / reader.folder);
        for (const auto& input : testing_support::FuzzInputs({corpus / reader.folder, findings / reader.folder})) {
            SCOPED_TRACE(input.string());
            const std::vector<std::uint8_t> bytes = testing_support::FuzzInputBytes(input);
            for (std::size_t length = reader.everyCut ? 0 : bytes.size(); length < bytes.size(); ++length) {
                // A copy of exactly `length` bytes, so that reading past it is caught.
                const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
                EXPECT_EQ(reader.entry(cut.data(), cut.size()), 0);
            }
            EXPECT_EQ(reader.entry(bytes.data(), bytes.size()), 0);
        }
    }
}

}  // namespace
