// Every seed and every past finding of the component's commands, replayed through the fuzzing entry point
// in the normal sanitized build: a fixed crash stays fixed.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "ScpiCommandFuzz.h"

TEST(ScpiCommandFuzzSeeds, ReplayEveryInput) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS, FUZZ_FINDINGS, fuzzCommands, testing_support::FuzzCuts::none());
}
