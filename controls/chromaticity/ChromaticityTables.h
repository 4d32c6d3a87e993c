#pragma once
// The chromaticity graph's reference curves: the spectrum locus in xy and u'v', the labelled spectrum
// locus and the black-body locus, for the 2-degree (twoDegree true) and the 10-degree observer.

#include <cstdint>
#include <span>
#include <vector>

#include "chromaticity/ChromaticityTableData.h"

namespace zovaroxy {

#pragma pack(push, 1)
struct SpectrumLocusRecord {
    std::int32_t wavelength;
    float x;
    float y;
    std::int32_t labelAlign;  // SetTextAlign value of the wavelength's label, -1 for none
};

struct BlackBodyRecord {
    std::int32_t kelvin;
    float x;
    float y;
};
#pragma pack(pop)
static_assert(sizeof(SpectrumLocusRecord) == 16);
static_assert(sizeof(BlackBodyRecord) == 12);

// CIE 1931 xy to CIE 1976 u'v', in place.
void XYToUV(float& x, float& y);

void BuildBlackBodyTable(std::vector<BlackBodyRecord>& out, bool twoDegree);
void BuildSpectrumLocusTable(std::vector<SpectrumLocusRecord>& out, bool twoDegree);

// The 74-row xy and the 65-row u'v' spectrum locus (wavelength, x or u', y or v').
std::span<const ChromaticityRecord> SpectrumLocusXY(bool twoDegree);
std::span<const ChromaticityRecord> SpectrumLocusUV(bool twoDegree);

}  // namespace zovaroxy
