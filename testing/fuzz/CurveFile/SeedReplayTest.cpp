// Every seed and past finding of the spectrum file reader, whole and cut short at every length.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "CurveFileFuzz.h"

TEST(CurveFileFuzzSeeds, ReplayEveryCurveFile) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/CurveFile", FUZZ_FINDINGS "/CurveFile", fuzzCurveFile,
                                      testing_support::FuzzCuts::everyLength());
}
