#pragma once
// One input through the bitmap file reader (the reader of LoadImage's files and of compiled bitmap
// resources): the headers, the colour table and every pixel. Only a crash or a sanitizer report is a
// finding. Always answers 0.

#include <cstddef>
#include <cstdint>

int fuzzBmpFile(const std::uint8_t* data, std::size_t size);
