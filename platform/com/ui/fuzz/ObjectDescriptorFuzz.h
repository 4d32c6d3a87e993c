#pragma once
// One input through the reader of the clipboard's and drops' "Object Descriptor" blocks: the structure,
// its size and both names. Only a crash or a sanitizer report is a finding. Always answers 0.

#include <cstddef>
#include <cstdint>

int fuzzObjectDescriptor(const std::uint8_t* data, std::size_t size);
