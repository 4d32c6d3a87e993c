#pragma once
// Inputs through the reader of drawing-object lists (the layout sheets of a document, the layout's
// clipboard data). Only a crash or a sanitizer report is a finding; it always answers 0.

#include <cstddef>
#include <cstdint>

int fuzzDrawObjects(const std::uint8_t* data, std::size_t size);
