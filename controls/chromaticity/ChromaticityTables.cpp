/*
 * Supplies the reference curves from constant tables, chosen by observer. The Build functions copy
 * rows into the caller's vector and replace its contents, while the SpectrumLocus functions return
 * views of the constant data without copying.
 */
#include "chromaticity/ChromaticityTables.h"

#include <cstddef>

namespace zovaroxy {

void XYToUV(float& x, float& y) {
    // Computed first, since x is overwritten before y is converted. For x = 0.3127, y = 0.3290, d
    // is 6.3226, giving u' = 0.1978 and v' = 0.4683.
    const float d = 12.0f * y - 2.0f * x + 3.0f;
    x = 4.0f * x / d;
    y = 9.0f * y / d;
}

void BuildBlackBodyTable(std::vector<BlackBodyRecord>& out, bool twoDegree) {
    // The tables have 205 and 204 rows, so both branches need the same dynamic-extent span type.
    const std::span<const ChromaticityRecord> rows = twoDegree ? std::span<const ChromaticityRecord>(kBlackBody2)
                                                                : std::span<const ChromaticityRecord>(kBlackBody10);
    out.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) out[i] = {rows[i].key, rows[i].x, rows[i].y};
}

void BuildSpectrumLocusTable(std::vector<SpectrumLocusRecord>& out, bool twoDegree) {
    const std::span<const ChromaticityRecord> rows = SpectrumLocusXY(twoDegree);
    const int* align = twoDegree ? kLabelAlign2 : kLabelAlign10;
    out.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) out[i] = {rows[i].key, rows[i].x, rows[i].y, align[i]};
}

std::span<const ChromaticityRecord> SpectrumLocusXY(bool twoDegree) {
    return twoDegree ? std::span(kSpectrumLocusXY2) : std::span(kSpectrumLocusXY10);
}

std::span<const ChromaticityRecord> SpectrumLocusUV(bool twoDegree) {
    return twoDegree ? std::span(kSpectrumLocusUV2) : std::span(kSpectrumLocusUV10);
}

}  // namespace zovaroxy
