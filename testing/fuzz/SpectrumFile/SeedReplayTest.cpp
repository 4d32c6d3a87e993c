// Every seed and past finding of the spectrum file reader, whole and cut short at every length.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "SpectrumFileFuzz.h"

TEST(SpectrumFileFuzzSeeds, ReplayEverySpectrumFile) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/SpectrumFile", FUZZ_FINDINGS "/SpectrumFile", fuzzSpectrumFile,
                                      testing_support::FuzzCuts::everyLength());
}
