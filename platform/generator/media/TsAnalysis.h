#pragma once
// One pass over the head of a transport-stream file (at most kTsScanLimit bytes): the tables, the clock
// references of every PID, packet counts and the first audio frame headers, made into a TsDescription.

#include <cstdint>

#include "generator/media/TsDescription.h"
#include "generator/media/TsPacketReader.h"

class CMediaFile;

inline constexpr std::uint64_t kTsScanLimit = 32ULL * 1024 * 1024;

// False when no program association table, or none of its program map tables, was found.
bool AnalyzeTransportStream(const CMediaFile& file, const TsPacketLayout& layout, TsDescription& description);
