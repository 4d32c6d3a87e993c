// libFuzzer entry of the SCPI parser service.

#include "ScpiMessageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzScpiMessages(data, size); }
