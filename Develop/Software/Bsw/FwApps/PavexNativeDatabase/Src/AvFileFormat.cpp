/*
 * Converts a file's rate fraction to a frame-rate value, a value to thousandths of a frame per
 * second, and decides which values a picture format may use. The fraction is matched exactly
 * against a table; the value is an index into another. Both conversions fall back to value 2,
 * which is 25 frames. The permission check goes by interlacing and height first, and turns to the
 * computer sizes only for progressive pictures that no height rule has settled.
 */
#include "AvFileFormat.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Indexed by the frame-rate value, so the order is fixed: entry 2 must stay 25000 and entry 7 must
// stay 60000 for the constants below.
constexpr std::array<std::int32_t, kFrameRateValueCount> kMilliHz = {
    23976, 24000, 25000, 29970, 30000, 50000, 59940, 60000, 100000, 119880, 120000};

constexpr long kRate25 = 2;
constexpr long kRate60 = 7;

struct Size {
    std::int32_t width;
    std::int32_t height;
};
constexpr Size kComputerSizes[] = {{640, 480},   {800, 600},   {1024, 768},  {1280, 768},
                                   {1280, 800},  {1280, 1024}, {1360, 768},  {1400, 1050},
                                   {1440, 900},  {1600, 1200}, {1680, 1050}, {1920, 1200}};

// Files give their rate in whole frames, in thousandths or in millionths of a frame per second.
struct KnownRate {
    std::int64_t value;
    long rateValue;
};
// Value 2 has no entry, because a failed lookup already yields it.
constexpr KnownRate kKnownRates[] = {
    {23970, 0},    {23976, 0},     {23970000, 0}, {23976000, 0}, {24, 1},     {24000, 1},
    {29970, 3},    {29970000, 3},  {30, 4},       {30000, 4},    {50, 5},     {50000, 5},
    {59940, 6},    {59940000, 6},  {60, 7},       {60000, 7},    {100, 8},    {100000, 8},
    {119, 9},      {119880, 9},    {120, 10},     {120000, 10},
};

bool between(long value, long first, long last) {
    return value >= first && value <= last;
}

}  // namespace

std::int32_t FrameRateMilliHz(long rateValue) {
    return between(rateValue, 0, kFrameRateValueCount - 1) ? kMilliHz[static_cast<size_t>(rateValue)]
                                                           : kMilliHz[kRate25];
}

long FrameRateValueOf(std::int32_t numerator, std::int32_t denominator) {
    if (denominator == 0) return kRate25;
    // Widened before the multiplication, since a numerator above 2,147,483 would overflow 32 bits.
    // The division truncates, so 30000 / 1001 gives 29970 and finds value 3.
    const std::int64_t rate = static_cast<std::int64_t>(numerator) * 1000 / denominator;
    const auto* known = std::find_if(std::begin(kKnownRates), std::end(kKnownRates),
                                     [rate](const KnownRate& entry) { return entry.value == rate; });
    return known == std::end(kKnownRates) ? kRate25 : known->rateValue;
}

bool IsComputerFormat(long rateValue, std::int32_t width, std::int32_t height, bool interlaced) {
    if (interlaced || rateValue != kRate60) return false;
    return std::any_of(std::begin(kComputerSizes), std::end(kComputerSizes),
                       [&](const Size& size) { return size.width == width && size.height == height; });
}

bool IsRateAllowed(long rateValue, std::int32_t width, std::int32_t height, bool interlaced) {
    const long a = rateValue;
    if (interlaced) {
        switch (height) {
        case 480: return a == 3 || a == 4;
        case 576: return a == 2;
        case 1080:
        case 1088: return between(a, 2, 4);
        default: return false;
        }
    }
    // Cases that return are final; those that break leave the decision to the computer sizes. 1024
    // x 768 at value 7 passes that way, and width counts only there.
    switch (height) {
    case 480:
        if (a == 6 || a == 7) return true;
        break;
    case 576:
        if (a == 5) return true;
        break;
    case 720: return between(a, 2, 10);
    case 1080:
    case 1088: return between(a, 0, 7);
    case 1470: return between(a, 2, 7);
    case 2205: return between(a, 1, 4);
    default: break;
    }
    return IsComputerFormat(a, width, height, interlaced);
}
