// Every seed and past finding of the colour library's readers, whole and cut short, in the normal build.

#include <gtest/gtest.h>

#include "ColourFuzz.h"
#include "FuzzReplay.h"
#include "TempHomeTest.h"

class ColourFuzzSeeds : public testing_support::TempHomeTest {};

TEST_F(ColourFuzzSeeds, ReplayUserIlluminantFiles) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/UserIlluminant", FUZZ_FINDINGS "/UserIlluminant",
                                      fuzzUserIlluminant);
}

TEST_F(ColourFuzzSeeds, ReplayHueAngleFiles) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/HueAngleFile", FUZZ_FINDINGS "/HueAngleFile",
                                      fuzzHueAngleFile, {32, 20});
}

TEST_F(ColourFuzzSeeds, ReplayMunsellInputs) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/Munsell", FUZZ_FINDINGS "/Munsell", fuzzMunsell);
}
