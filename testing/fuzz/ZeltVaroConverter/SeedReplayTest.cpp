// Every seed and every past finding of the earlier-product file reader, replayed through the fuzzing
// entry point in the normal sanitized build: a fixed crash stays fixed.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "LegacyFileFuzz.h"

TEST(LegacyFileFuzzSeeds, ReplayEveryInput) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS, FUZZ_FINDINGS, fuzzLegacyFile, testing_support::FuzzCuts::none());
}
