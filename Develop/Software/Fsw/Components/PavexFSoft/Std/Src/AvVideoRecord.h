#pragma once

#include <cstdint>
#include <string>

// What the generator plays as video. Update compares field groups and ORs their bits into the change mask.
struct AvVideoRecord {
    static constexpr int kContentChanged = 1;
    static constexpr int kFrameRateChanged = 2;
    static constexpr int kColourChanged = 4;
    static constexpr int kAllChanged = 7;
    static constexpr std::size_t kMaxFileName = 259;

    std::string fileName;  // at most kMaxFileName characters, 8-bit text
    std::uint64_t videoOffset = 0;
    std::uint64_t videoSize = 0;
    std::int32_t height = -1;
    std::int32_t width = -1;
    bool interlaced = false;
    bool sdVariant = false;
    std::int32_t bitsPerComponent = 8;
    std::int32_t structure3d = 0;
    std::int32_t frameRate = -1;  // mHz
    std::int32_t colourFormatFlag = 1;
    std::int32_t chromaFormat = -1;  // 422 or 444
    std::int32_t changeMask = 0;

    void reset() { *this = AvVideoRecord{}; }
    void SetChanged(bool flag) { changeMask = flag ? kAllChanged : 0; }
    void SetFileName(const std::string& name) { fileName = name.substr(0, kMaxFileName); }
    bool IsComplete() const;
    // Returns the bits that differed; the stored record is replaced only when some did.
    int Update(const AvVideoRecord& other);
    void SetBitsPerComponent(int bitsPerPixel, int chroma);

    bool operator==(const AvVideoRecord&) const = default;
};
