// Every seed and every past finding of the media readers, replayed through the fuzzing entry points in
// the normal sanitized build: a fixed crash stays fixed. Each seed is also replayed cut short, the damage
// a copied or downloaded file most often has.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "MediaFuzz.h"

TEST(MediaFuzzSeeds, ReplayEveryAvFile) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/Avrelo", FUZZ_FINDINGS "/Avrelo", fuzzAvrelo);
}

TEST(MediaFuzzSeeds, ReplayEveryPlayFile) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/Tsrelo", FUZZ_FINDINGS "/Tsrelo", fuzzTsrelo);
}
