// libFuzzer entry of the earlier-product file reader.

#include "LegacyFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzLegacyFile(data, size); }
