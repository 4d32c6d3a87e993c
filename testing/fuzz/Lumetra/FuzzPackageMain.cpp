// libFuzzer entry of the document package reader.

#include "DocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzDocumentPackage(data, size); }
