// libFuzzer entry of one reader; COM_FUZZ_ENTRY names its harness function (CMakeLists.txt).

#include "ComFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return COM_FUZZ_ENTRY(data, size); }
