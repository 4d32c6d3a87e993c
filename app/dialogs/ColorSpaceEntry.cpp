#include "ColorSpaceEntry.h"

#include "enumBANK.h"

namespace {

constexpr std::array<const char*, 3> kTwoDecimals = {"%.2lf", "%.2lf", "%.2lf"};
constexpr std::array<const char*, 3> kFourDecimals = {"%.4f", "%.4f", "%.4f"};
// Chromaticity coordinates need two places more than a luminance.
constexpr std::array<const char*, 3> kChromaticityValues = {"%.2lf", "%.4lf", "%.4lf"};
constexpr std::array<const char*, 3> kChromaticityDeviations = {"%.4f", "%.6f", "%.6f"};

const std::array<ColorSpaceEntry, 7> kEntries = {{
    {1, 11710, {"L*", "a*", "b*"}, {11101, 11102, 11103}, kTwoDecimals, kFourDecimals},
    {2, 11711, {"X", "Y", "Z"}, {11001, 11002, 11003}, kTwoDecimals, kFourDecimals},
    {3, 11714, {"L*", "C*", "h"}, {11101, 11202, 11203}, kTwoDecimals, kFourDecimals},
    {4, 11713, {"L", "a", "b"}, {11601, 11602, 11603}, kTwoDecimals, kFourDecimals},
    {5, 11712, {"Lv", "x", "y"}, {11301, 11302, 11303}, kChromaticityValues, kChromaticityDeviations},
    {6, 0, {"L*", "u*", "v*"}, {11101, 11402, 11403}, kTwoDecimals, kFourDecimals},
    {7, 11716, {"Lv", "u'", "v'"}, {11301, 11502, 11503}, kChromaticityValues, kChromaticityDeviations},
}};

}  // namespace

const ColorSpaceEntry& colorSpaceEntry(int entry) {
    if (entry < 2 || entry > static_cast<int>(kEntries.size())) return kEntries[0];
    return kEntries[static_cast<std::size_t>(entry - 1)];
}

std::vector<int> offeredColorSpaceEntries(int bankType) {
    if (bankType == BANK_REFLECTANCE) return {1, 2, 3, 4};
    return {2, 5, 7};
}
