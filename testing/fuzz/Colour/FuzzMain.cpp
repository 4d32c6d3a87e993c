// libFuzzer entry of one colour-library reader: the build names its entry point in COLOUR_FUZZ_ENTRY.

#include "ColourFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return COLOUR_FUZZ_ENTRY(data, size); }
