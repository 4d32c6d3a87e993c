// Every seed and every past finding of the Object Descriptor reader, replayed through the fuzzing entry
// point in the normal sanitized build, each seed also cut short at every length.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "ObjectDescriptorFuzz.h"

TEST(ObjectDescriptorFuzzSeeds, ReplayEveryInput) {
    testing_support::ReplayFuzzInputs(OBJECT_DESCRIPTOR_CORPUS, OBJECT_DESCRIPTOR_FINDINGS, &fuzzObjectDescriptor,
                                      testing_support::FuzzCuts{1024, 0});
}
