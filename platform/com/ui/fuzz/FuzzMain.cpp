// libFuzzer entry of the Object Descriptor reader.

#include "ObjectDescriptorFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzObjectDescriptor(data, size); }
