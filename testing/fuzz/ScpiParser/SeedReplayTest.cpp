// Every seed and every past finding of the SCPI parser service, replayed through the fuzzing entry point
// in the normal sanitized build: a fixed crash stays fixed.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "ScpiMessageFuzz.h"

TEST(ScpiMessageFuzzSeeds, ReplayEveryInput) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS, FUZZ_FINDINGS, fuzzMessages, testing_support::FuzzCuts::none());
}
