// Every seed and every past finding of the picture viewer's readers, replayed through the fuzzing entry
// points in the normal sanitized build: a fixed crash stays fixed. Each seed is also replayed cut short,
// as a picture copied only in part is.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "PictureFuzz.h"

namespace {

struct Reader {
    const char* folder;
    testing_support::FuzzEntry entry;
};

const Reader kReaders[] = {
    {"jpeg", fuzzJpegFile},
    {"bitmap", fuzzBitmapFile},
};

TEST(ImagoraFuzzSeeds, ReplayEveryInputOfEveryReader) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.folder);
        testing_support::ReplayFuzzInputs(std::filesystem::path(FUZZ_CORPUS) / reader.folder,
                                          std::filesystem::path(FUZZ_FINDINGS) / reader.folder, reader.entry);
    }
}

}  // namespace
