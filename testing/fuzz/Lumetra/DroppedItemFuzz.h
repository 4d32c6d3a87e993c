#pragma once
// Inputs through the reader of an embedded control's item data on the clipboard and in drops (the block
// offered under "Embedded Object"): whether a drop would be taken, then the item made from it. Only a
// crash or a sanitizer report is a finding; it always answers 0.

#include <cstddef>
#include <cstdint>

int fuzzDroppedItem(const std::uint8_t* data, std::size_t size);
