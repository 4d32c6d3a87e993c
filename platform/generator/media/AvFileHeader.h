#pragma once
// The 4096-byte header of an AV file (README.md): read from a file, checked against its size.

#include <cstdint>
#include <string>

class CMediaFile;

struct AvFileHeader {
    static constexpr std::size_t kSize = 4096;
    static constexpr std::int32_t kVersion = 100;

    std::int32_t version = 0;
    std::string title, creator, date, comment;

    std::uint64_t videoOffset = 0;
    std::uint64_t frameSize = 0;
    std::uint32_t frameCount = 0;
    std::uint32_t width = 0, height = 0, bitsPerPixel = 0;
    std::int32_t color = 0, chromaFormat = 0, interlaced = 0, variant = 0, structure3D = 0;
    std::uint32_t rateNumerator = 0, rateDenominator = 0;
    std::int32_t singleRate = 0;

    std::uint64_t audioOffset = 0;
    std::uint64_t audioSize = 0;
    std::uint32_t samplingRate = 0, channelCount = 0;
    std::int32_t multichannel = 0, channelAllocation = 0;

    std::uint64_t videoSize() const { return frameSize * frameCount; }  // checked not to overflow
};

enum class AvFileCheck {
    Valid,         // version 100 and every block inside the file
    OtherVersion,  // the magic matches; the rest of the layout is unknown
    NotAvFile,     // too short, another magic, or a block that does not fit the file
};

// Reads and checks the header; `header` is filled for Valid and, with the version and texts only, for
// OtherVersion.
AvFileCheck ReadAvFileHeader(const CMediaFile& file, AvFileHeader& header);

// True when the file begins with the AV file magic.
bool HasAvFileMagic(const CMediaFile& file);
