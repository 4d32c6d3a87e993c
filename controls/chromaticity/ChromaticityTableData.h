#pragma once
// The constant locus tables of the chromaticity graph, written by
// tools/chromaticity_tables/generate_chromaticity_tables.py from the CIE 1931 2-degree and CIE 1964
// 10-degree colour-matching functions (1 nm, CVRL data).

#include <cstdint>

namespace zovaroxy {

// One locus point: a wavelength in nm (or a temperature in K) and its chromaticity coordinates.
#pragma pack(push, 1)
struct ChromaticityRecord {
    std::int32_t key;
    float x;
    float y;
};
#pragma pack(pop)
static_assert(sizeof(ChromaticityRecord) == 12);

extern const ChromaticityRecord kSpectrumLocusXY2[74];
extern const ChromaticityRecord kSpectrumLocusXY10[74];
extern const ChromaticityRecord kSpectrumLocusUV2[65];
extern const ChromaticityRecord kSpectrumLocusUV10[65];
extern const ChromaticityRecord kBlackBody2[205];
extern const ChromaticityRecord kBlackBody10[204];
// Text alignment of each kSpectrumLocusXY* row's wavelength label; -1 where it has none.
extern const int kLabelAlign2[74];
extern const int kLabelAlign10[74];

}  // namespace zovaroxy
