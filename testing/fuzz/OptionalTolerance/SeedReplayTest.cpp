// Every seed and past finding of the polygon file reader, whole and cut short at every length.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "OtrFileFuzz.h"

TEST(OptionalToleranceFuzzSeeds, ReplayEveryPolygonFile) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/OtrFile", FUZZ_FINDINGS "/OtrFile", fuzzOtrFile,
                                      testing_support::FuzzCuts::everyLength());
}
