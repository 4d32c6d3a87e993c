// libFuzzer entry of the user-formula evaluator.

#include "DocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzUserFormula(data, size); }
