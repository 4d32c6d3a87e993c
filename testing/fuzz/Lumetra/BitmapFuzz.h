#pragma once
// Bitmap files through the application's two bitmap readers: the splash picture's and the document
// preview's. Only a crash or a sanitizer report is a finding; it always answers 0.

#include <cstddef>
#include <cstdint>

// The bytes as a bitmap file, read and, when taken, drawn into a small picture.
int fuzzBitmap(const std::uint8_t* data, std::size_t size);
