#pragma once
// The texts the AV player shows about the stream it decodes. A value of -1 (all ones) is unknown and
// shows as "---". Remainders are printed in three digits, as the AV generator prints them.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "DecoderInformation.h"

// "5.000 Mb/s" for 5,000,000 bit/s.
std::string PlayerDataRateText(std::int32_t bitsPerSecond);
// "29.970 Hz" for 29,970 mHz, "25.050 Hz" for 25,050 mHz, "50 Hz" for 50,000 mHz.
std::string PlayerFrameRateText(std::int32_t milliHz);
// "1920 x 1080i 25Hz", "1280 x 720p 59.940Hz", "1920 x 1080i 50.050Hz", "720 x 576i" without a rate.
std::string PlayerVideoFormatText(const DecoderVideoBlock& output);

inline constexpr std::size_t kPlayerStreamInfoCount = 9;
using PlayerStreamInfoTexts = std::array<std::pair<const char*, std::string>, kPlayerStreamInfoCount>;

// Parameter path and text of each stream information parameter; null information: all unknown.
PlayerStreamInfoTexts MakePlayerStreamInfoTexts(const DecoderInformation* pInfo);
