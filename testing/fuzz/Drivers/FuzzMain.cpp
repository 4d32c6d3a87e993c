// libFuzzer entry of one driver reader: the build names its entry point in DRIVER_FUZZ_ENTRY.

#include "DriverFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return DRIVER_FUZZ_ENTRY(data, size); }
