#pragma once
// Inputs through the template reader of the document. Only a crash or a sanitizer report is a finding; the
// entry always answers 0.

#include <cstddef>
#include <cstdint>

// A template file applied to a new, empty document.
int fuzzTemplate(const std::uint8_t* data, std::size_t size);
