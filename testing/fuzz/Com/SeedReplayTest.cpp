// Every seed and every past finding of the COM stand-in's stored-data readers and of the database
// description parser, replayed through the fuzzing entry points in the normal sanitized build: a fixed
// crash stays fixed. The binary seeds are also replayed cut at every length, the damage a stored object
// most often has.

#include <gtest/gtest.h>

#include "ComFuzz.h"
#include "FuzzReplay.h"

namespace {

struct Reader {
    const char* folder;
    testing_support::FuzzEntry entry;
    testing_support::FuzzCuts cuts;
};

const Reader kReaders[] = {
    {"control_stream", fuzzControlStream, testing_support::FuzzCuts::everyLength()},
    {"property_bag", fuzzPropertyBag, testing_support::FuzzCuts::everyLength()},
    {"client_item", fuzzClientItem, testing_support::FuzzCuts::everyLength()},
    {"ole_document", fuzzOleDocument, testing_support::FuzzCuts::everyLength()},
    // Text cut short is mostly not JSON at all: whole files only.
    {"database_description", fuzzDatabaseDescription, testing_support::FuzzCuts::none()},
};

TEST(ComFuzzSeeds, ReplayEveryInputOfEveryReader) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.folder);
        testing_support::ReplayFuzzInputs(std::filesystem::path(FUZZ_CORPUS) / reader.folder,
                                          std::filesystem::path(FUZZ_FINDINGS) / reader.folder, reader.entry,
                                          reader.cuts);
    }
}

}  // namespace
