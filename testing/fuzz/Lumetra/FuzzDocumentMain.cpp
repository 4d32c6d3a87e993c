// libFuzzer entry of the document file reader.

#include "DocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzDocumentFile(data, size); }
