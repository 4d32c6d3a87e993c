#pragma once
// The AV generator's frame rates (the values of its frame-rate enumeration) and which of them each video
// format may play at.

#include <cstdint>

inline constexpr long kFrameRateValueCount = 11;

// Frames per second times 1000 of a frame-rate value; any other value plays at 25.
std::int32_t FrameRateMilliHz(long rateValue);

// The frame-rate value of a file's rate numerator / denominator; rates the generator does not know play
// as 25 (value 2).
long FrameRateValueOf(std::int32_t numerator, std::int32_t denominator);

// A progressive 60-frame picture of one of the computer display sizes.
bool IsComputerFormat(long rateValue, std::int32_t width, std::int32_t height, bool interlaced);

bool IsRateAllowed(long rateValue, std::int32_t width, std::int32_t height, bool interlaced);
