#pragma once
// The video format and frame rate as both applications show them. Integers only, so that the texts are
// the same under any locale; -1 is unknown.

#include <cstdint>
#include <string>

// A rate in mHz as hertz: whole hertz alone ("50"), else with the remainder in three digits ("59.940",
// "25.050").
std::string HertzText(std::int32_t milliHz);

// "1920 x 1080i 29.970Hz", "1280 x 720p 50Hz", "640 x 480p" without a rate, "---" without a width or height.
std::string VideoFormatText(std::int32_t width, std::int32_t height, bool bInterlaced, std::int32_t milliHz);
