// libFuzzer entry of the bitmap file reader.

#include "BmpFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzBmpFile(data, size); }
