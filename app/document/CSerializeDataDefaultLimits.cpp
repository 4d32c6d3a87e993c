#include "CSerializeData.h"

#include <initializer_list>

#include "ItemCode.h"

namespace {

using tintoric::ItemCode::kSlotFactor;
constexpr int kLastSlot = 4;

bool isOneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes) {
        if (code == c) return true;
    }
    return false;
}

bool inRange(int code, int first, int last) { return code >= first && code <= last; }

// Tristimulus values, L*, the RGB and Hunter lightness and the instrument properties: 0 .. 100.
bool isLightnessLike(int base) {
    return isOneOf(base, {1001, 1002, 1003, 1101, 1202, 1601}) || inRange(base, 2000, 2499);
}

// A light source's tristimulus values are luminances in cd/m², far beyond a surface's 0 .. 200 %.
bool isTristimulus(int base) { return inRange(base, 1001, 1003); }

// A light source's correlated colour temperature (K) and its distance from the Planckian locus.
constexpr int kColourTemperature = 2161;
constexpr int kPlanckianDistance = 2162;

bool isChromaticity(int base) { return isOneOf(base, {1302, 1303, 1502, 1503}); }

// Differences of the colour spaces, judged within +-0.8.
bool isColourDifference(int base) {
    return inRange(base, -1299, -1001) || isOneOf(base, {-1301, -1304, -1305, -1402, -1403}) ||
           inRange(base, -1603, -1601);
}

bool isChromaticityDifference(int base) { return isOneOf(base, {-1302, -1303, -1502, -1503}); }

bool isIndexDifference(int base) { return inRange(base, -4999, -2000); }

bool isColourDifferenceFormula(int base) { return base <= -6000; }

// Values that may be negative (a*, b* and the like), the gross value and the user formulas.
bool isSignedValue(int base) {
    return isOneOf(base, {1102, 1103, 1402, 1403, 1602, 1603, 2120}) || inRange(base, 2500, 2503);
}

void setLimits(ToleranceEntry& entry, float upper, float lower) {
    entry.upper = upper;
    entry.lower = lower;
}

void setRanges(ToleranceEntry& entry, float upper2, float lower2) {
    entry.upper2 = upper2;
    entry.lower2 = lower2;
}

}  // namespace

int CSerializeData::GetBaseItemCode(int code) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        const int offset = slot * kSlotFactor;
        if (inRange(code, offset + 1, offset + kSlotFactor - 2)) return code - offset;
        if (inRange(code, -offset - kSlotFactor + 2, -offset - 1)) return code + offset;
    }
    return code;
}

void CSerializeData::SetDefaultLimits(int baseCode, ToleranceEntry& entry) {
    entry.enabled = false;
    // Signed values keep their limits; the gross value among them, although its code lies in the range
    // of the instrument properties.
    if (isSignedValue(baseCode)) return;
    if (baseCode == kColourTemperature) {
        setLimits(entry, 10000.0f, 1000.0f);
    } else if (baseCode == kPlanckianDistance) {
        setLimits(entry, 0.01f, -0.01f);
    } else if (isLightnessLike(baseCode)) {
        setLimits(entry, 100.0f, 0.0f);
    } else if (isChromaticity(baseCode)) {
        setLimits(entry, 0.8f, 0.0f);
    } else if (isColourDifference(baseCode)) {
        setLimits(entry, 0.8f, -0.8f);
    } else if (isChromaticityDifference(baseCode)) {
        setLimits(entry, 0.01f, -0.01f);
    } else if (isIndexDifference(baseCode)) {
        setLimits(entry, 2.0f, -2.0f);
    } else if (isColourDifferenceFormula(baseCode)) {
        setLimits(entry, 1.0f, 0.0f);
    }
}

void CSerializeData::SetDefaultRanges(int baseCode, ToleranceEntry& entry) {
    if (isSignedValue(baseCode)) {
        setRanges(entry, 200.0f, -200.0f);
    } else if (isTristimulus(baseCode) || baseCode == kColourTemperature) {
        setRanges(entry, 100000.0f, 0.0f);
    } else if (baseCode == kPlanckianDistance) {
        setRanges(entry, 1.0f, -1.0f);
    } else if (isLightnessLike(baseCode)) {
        setRanges(entry, 200.0f, 0.0f);
    } else if (baseCode == 1203) {
        setRanges(entry, 360.0f, 0.0f);
    } else if (isChromaticity(baseCode)) {
        setRanges(entry, 1.0f, 0.0f);
    } else if (isColourDifference(baseCode) || isIndexDifference(baseCode)) {
        setRanges(entry, 19.99f, -19.99f);
    } else if (isChromaticityDifference(baseCode)) {
        setRanges(entry, 0.2f, -0.2f);
    } else if (isColourDifferenceFormula(baseCode)) {
        setRanges(entry, 19.99f, 0.0f);
    }
}

void CSerializeData::SetDefaultEntry(int code, ToleranceEntry& entry) {
    const int base = GetBaseItemCode(code);
    SetDefaultLimits(base, entry);
    SetDefaultRanges(base, entry);
}
