/*
 * Lets the seed replay test call the spectrum file harness.
 */
#pragma once

#include <cstddef>
#include <cstdint>

int fuzzCurveFile(const std::uint8_t* data, std::size_t size);
