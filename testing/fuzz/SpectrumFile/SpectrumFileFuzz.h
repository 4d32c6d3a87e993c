/*
 * Declares the entry that takes one spectrum file input as bytes.
 */
#pragma once

#include <cstddef>
#include <cstdint>

int fuzzSpectrumFile(const std::uint8_t* data, std::size_t size);
