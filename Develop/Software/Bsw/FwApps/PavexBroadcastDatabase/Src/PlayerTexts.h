#pragma once
// The AV player's information texts. Numbers are printed shortest with six significant digits in the "C"
// conventions.

#include <cstdint>
#include <string>

// "12.5 s / 2 Mbit/s": a loop time in seconds and a data rate in bit/s; unknown parts show "---".
std::string LoopAndRateText(double loopSeconds, double bitsPerSecond);

// "2026-12-14 / 3 GByte": the day of a Windows file time (UTC) and a size in bytes; empty when the time
// is no calendar date.
std::string FileDateAndSizeText(std::uint64_t fileTime, double sizeBytes);
