/*
 * Turns a picture's height, width, scan and frame rate into a board format code and nine output
 * flags by two table lookups. Classify clears the record, stores its inputs, marks the recognised
 * rate in rate[], then walks kFormats and takes code and flags from the first row that rowMatches
 * accepts. The rate lookup has to come first because rowMatches reads rate[] and not frameRate. If
 * nothing matches, the defaults set by the reset stay: all outputs false and code kNoFormat, which
 * is 19. A real row also carries 19, so listed is what tells a match from no match.
 */
#include "VideoFormatInfo.h"

#include <iterator>
#include <cstddef>

namespace {

using Rate = VideoFormatInfo::Rate;

// The rates a frame rate is recognised as, given in Hz, mHz or µHz.
struct RateSpelling {
    std::int32_t value;
    Rate rate;
};

// Compared for equality, without tolerance: 59940 gives k59_94, while 59939 gives no rate and so
// no format. Each value may appear once only, so that a frame rate never marks two rates.
constexpr RateSpelling kRateSpellings[] = {
    {23970, VideoFormatInfo::k23_976},  {23976, VideoFormatInfo::k23_976},
    {23970000, VideoFormatInfo::k23_976}, {23976000, VideoFormatInfo::k23_976},
    {24, VideoFormatInfo::k24},         {24000, VideoFormatInfo::k24},
    {25, VideoFormatInfo::k25},         {25000, VideoFormatInfo::k25},
    {29970, VideoFormatInfo::k29_97},   {29970000, VideoFormatInfo::k29_97},
    {30, VideoFormatInfo::k30},         {30000, VideoFormatInfo::k30},
    {50, VideoFormatInfo::k50},         {50000, VideoFormatInfo::k50},
    {59940, VideoFormatInfo::k59_94},   {59940000, VideoFormatInfo::k59_94},
    {60, VideoFormatInfo::k60},         {60000, VideoFormatInfo::k60},
    {100, VideoFormatInfo::k100},       {100000, VideoFormatInfo::k100},
    {119, VideoFormatInfo::k119_88},    {119000, VideoFormatInfo::k119_88},
    {119880, VideoFormatInfo::k119_88},
    {120, VideoFormatInfo::k120},       {120000, VideoFormatInfo::k120},
};

enum Scan { kInterlaced, kProgressive };
// Lies outside 0 and 1, so it cannot be mistaken for a required value of sdVariant or structure3d.
constexpr int kAny = -1;

// Output flags in the order PC, video, HDMI, listed, composite, component, Y/C, SCART, VGA.
constexpr const char* kSdInterlaced = "011111110";
// Each string needs exactly nine characters, one for each output pointer in Classify. Position 3,
// listed, is '1' in all of them.
constexpr const char* kSdProgressive = "011101100";
constexpr const char* kHdComponent = "011101000";
constexpr const char* kHdOnly = "011100000";
constexpr const char* kPcVga = "101101001";
constexpr const char* kPcVgaOnly = "101100001";
constexpr const char* kPcWide = "101100000";

// Video rows ignore the width (0); PC rows (width set) compare width and height, progressive, 60 Hz.
struct FormatRow {
    std::int32_t height;
    std::int32_t width;
    Scan scan;
    Rate rate;
    // Picks between codes that otherwise share a key: 480 interlaced at 29.97 Hz gives code 0 with
    // the variant set and code 1 without it.
    int sdVariant;    // kAny, 0 or 1
    int structure3d;  // kAny or the structure required
    std::int32_t code;
    const char* flags;
};

// The first matching row wins, so a new row must stand before any broader row that would also
// accept its pictures. Height alone is no key: 768 lines give code 31, 34 or 36 for widths 1024,
// 1280 and 1360. The 1470 and 2205 line rows match only when structure3d is 1.
constexpr FormatRow kFormats[] = {
    {480, 0, kInterlaced, VideoFormatInfo::k29_97, 1, kAny, 0, kSdInterlaced},
    {480, 0, kInterlaced, VideoFormatInfo::k29_97, 0, kAny, 1, kSdInterlaced},
    {480, 0, kInterlaced, VideoFormatInfo::k59_94, kAny, kAny, 1, kSdInterlaced},
    {480, 0, kInterlaced, VideoFormatInfo::k30, 1, kAny, 2, kSdInterlaced},
    {480, 0, kInterlaced, VideoFormatInfo::k30, 0, kAny, 3, kSdInterlaced},
    {480, 0, kInterlaced, VideoFormatInfo::k60, kAny, kAny, 3, kSdInterlaced},
    {576, 0, kInterlaced, VideoFormatInfo::k25, 1, kAny, 4, kSdInterlaced},
    {576, 0, kInterlaced, VideoFormatInfo::k25, 0, kAny, 5, kSdInterlaced},
    {576, 0, kInterlaced, VideoFormatInfo::k50, kAny, kAny, 5, kSdInterlaced},
    {480, 0, kProgressive, VideoFormatInfo::k59_94, 1, kAny, 6, kSdProgressive},
    {480, 0, kProgressive, VideoFormatInfo::k59_94, 0, kAny, 7, kSdProgressive},
    {480, 0, kProgressive, VideoFormatInfo::k60, 1, kAny, 8, kSdProgressive},
    {480, 0, kProgressive, VideoFormatInfo::k60, 0, kAny, 9, kSdProgressive},
    {576, 0, kProgressive, VideoFormatInfo::k50, 1, kAny, 10, kSdProgressive},
    {576, 0, kProgressive, VideoFormatInfo::k50, 0, kAny, 11, kSdProgressive},
    {720, 0, kProgressive, VideoFormatInfo::k50, kAny, kAny, 12, kHdComponent},
    {720, 0, kProgressive, VideoFormatInfo::k59_94, kAny, kAny, 13, kHdComponent},
    {720, 0, kProgressive, VideoFormatInfo::k60, kAny, kAny, 14, kHdComponent},
    {720, 0, kProgressive, VideoFormatInfo::k25, kAny, kAny, 40, kHdComponent},
    {720, 0, kProgressive, VideoFormatInfo::k29_97, kAny, kAny, 41, kHdComponent},
    {720, 0, kProgressive, VideoFormatInfo::k30, kAny, kAny, 42, kHdComponent},
    {720, 0, kProgressive, VideoFormatInfo::k119_88, kAny, kAny, 15, kHdOnly},
    {720, 0, kProgressive, VideoFormatInfo::k120, kAny, kAny, 16, kHdOnly},
    {720, 0, kProgressive, VideoFormatInfo::k100, kAny, kAny, 17, kHdOnly},
    {1080, 0, kInterlaced, VideoFormatInfo::k29_97, kAny, kAny, 18, kHdComponent},
    {1080, 0, kInterlaced, VideoFormatInfo::k30, kAny, kAny, 19, kHdComponent},
    {1080, 0, kInterlaced, VideoFormatInfo::k25, kAny, kAny, 20, kHdComponent},
    {1080, 0, kProgressive, VideoFormatInfo::k23_976, kAny, kAny, 21, kHdComponent},
    {1080, 0, kProgressive, VideoFormatInfo::k24, kAny, kAny, 22, kHdComponent},
    {1080, 0, kProgressive, VideoFormatInfo::k25, kAny, kAny, 23, kHdComponent},
    {1080, 0, kProgressive, VideoFormatInfo::k29_97, kAny, kAny, 25, kHdComponent},
    {1080, 0, kProgressive, VideoFormatInfo::k30, kAny, kAny, 26, kHdComponent},
    {1080, 0, kProgressive, VideoFormatInfo::k50, kAny, kAny, 24, kHdOnly},
    {1080, 0, kProgressive, VideoFormatInfo::k59_94, kAny, kAny, 27, kHdOnly},
    {1080, 0, kProgressive, VideoFormatInfo::k60, kAny, kAny, 28, kHdOnly},
    {1470, 0, kProgressive, VideoFormatInfo::k25, kAny, 1, 43, kHdOnly},
    {1470, 0, kProgressive, VideoFormatInfo::k29_97, kAny, 1, 44, kHdOnly},
    {1470, 0, kProgressive, VideoFormatInfo::k30, kAny, 1, 45, kHdOnly},
    {1470, 0, kProgressive, VideoFormatInfo::k50, kAny, 1, 46, kHdOnly},
    {1470, 0, kProgressive, VideoFormatInfo::k59_94, kAny, 1, 47, kHdOnly},
    {1470, 0, kProgressive, VideoFormatInfo::k60, kAny, 1, 48, kHdOnly},
    {2205, 0, kProgressive, VideoFormatInfo::k24, kAny, 1, 49, kHdOnly},
    {2205, 0, kProgressive, VideoFormatInfo::k25, kAny, 1, 50, kHdOnly},
    {2205, 0, kProgressive, VideoFormatInfo::k29_97, kAny, 1, 51, kHdOnly},
    {2205, 0, kProgressive, VideoFormatInfo::k30, kAny, 1, 52, kHdOnly},
    {480, 640, kProgressive, VideoFormatInfo::k60, kAny, kAny, 29, kPcVga},
    {600, 800, kProgressive, VideoFormatInfo::k60, kAny, kAny, 30, kPcVgaOnly},
    {768, 1024, kProgressive, VideoFormatInfo::k60, kAny, kAny, 31, kPcVgaOnly},
    {1024, 1280, kProgressive, VideoFormatInfo::k60, kAny, kAny, 32, kPcVgaOnly},
    {768, 1280, kProgressive, VideoFormatInfo::k60, kAny, kAny, 34, kPcVgaOnly},
    {800, 1280, kProgressive, VideoFormatInfo::k60, kAny, kAny, 35, kPcVgaOnly},
    {768, 1360, kProgressive, VideoFormatInfo::k60, kAny, kAny, 36, kPcVgaOnly},
    {1050, 1680, kProgressive, VideoFormatInfo::k60, kAny, kAny, 37, kPcVgaOnly},
    {900, 1440, kProgressive, VideoFormatInfo::k60, kAny, kAny, 38, kPcVgaOnly},
    {1200, 1600, kProgressive, VideoFormatInfo::k60, kAny, kAny, 33, kPcWide},
    {1200, 1920, kProgressive, VideoFormatInfo::k60, kAny, kAny, 39, kPcWide},
};

// The allowance is for 1080 rows alone; other heights must be equal.
bool heightMatches(const FormatRow& row, std::int32_t height) {
    // Coded 1080-line pictures often carry 1088 lines.
    return height == row.height || (row.height == 1080 && height == 1088);
}

bool rowMatches(const FormatRow& row, const VideoFormatInfo& info) {
    // Rate is the enum index into rate[], so the row asks whether Classify marked that rate,
    // whichever unit the caller used.
    if (!heightMatches(row, info.height) || !info.rate[row.rate]) {
        return false;
    }
    // Scan has no wildcard: an interlaced picture never falls back to a progressive row of the
    // same height.
    if ((row.scan == kInterlaced) != info.interlaced) {
        return false;
    }
    if (row.width != 0 && row.width != info.width) {
        return false;
    }
    if (row.sdVariant != kAny && (row.sdVariant == 1) != info.sdVariant) {
        return false;
    }
    return row.structure3d == kAny || row.structure3d == info.structure3d;
}

}  // namespace

// For example, 1088 lines, width 1920, rate 50000, progressive: 50000 marks k50, 1088 passes as
// 1080, and the row with code 24 switches on videoTiming, hdmi and listed.
void VideoFormatInfo::Classify(std::int32_t newHeight, std::int32_t newWidth, std::int32_t newFrameRate,
                               bool newInterlaced, bool newSdVariant, std::int32_t newStructure3d) {
    // Must precede the assignments, since it overwrites the whole record. It also keeps results of
    // an earlier call from surviving the early returns below.
    reset();
    height = newHeight;
    width = newWidth;
    frameRate = newFrameRate;
    interlaced = newInterlaced;
    sdVariant = newSdVariant;
    structure3d = newStructure3d;
    // -1 means the rate is unknown. The other inputs stay stored, but no rate or format is set.
    if (frameRate == -1) {
        return;
    }
    for (const RateSpelling& spelling : kRateSpellings) {
        if (spelling.value == frameRate) {
            rate[spelling.rate] = true;
        }
    }
    // Either dimension unknown ends the search, even though video rows ignore the width. The rate
    // flag set above remains valid for readers of rate[].
    if (height == -1 || width == -1) {
        return;
    }
    for (const FormatRow& row : kFormats) {
        if (!rowMatches(row, *this)) {
            continue;
        }
        // The order must follow the positions in the flag strings; swapping two pointers would
        // swap two outputs for every format.
        bool* const outputs[] = {&pcTiming, &videoTiming, &hdmi, &listed, &composite,
                                 &component, &yc, &scart, &vga};
        for (std::size_t i = 0; i < std::size(outputs); ++i) {
            *outputs[i] = row.flags[i] == '1';
        }
        // Stopping here keeps a later row from overwriting the first match.
        formatCode = row.code;
        return;
    }
}
