#pragma once
// Picture files through the picture viewer's readers, as a container hands them over by path: the bytes
// are written to a file named as the reader wants it, shown by the viewer and drawn. Only a crash or a
// sanitizer report is a finding; it always answers 0.

#include <cstddef>
#include <cstdint>

// The bytes as a ".jpg" file.
int fuzzJpegFile(const std::uint8_t* data, std::size_t size);
// The bytes as a ".bmp" file.
int fuzzBitmapFile(const std::uint8_t* data, std::size_t size);
