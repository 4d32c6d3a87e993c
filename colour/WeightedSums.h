#pragma once
// The multiply-add at the heart of every spectral integration: three rows of weights (colour-matching
// functions or a weighting table) against one spectrum.

namespace tintoric {

// Sums of table[k * count + n] x v[n] over n < count for the rows k = 0, 1, 2. Each row is summed in
// eight interleaved partial sums, combined pairwise, with the values past the last whole eight added to
// the first. Where the processor has AVX2 the three rows are summed in one pass with vector instructions
// in exactly that order and without fused multiply-adds, so that every processor gives the same bits.
void weightedSums(const double* table, const double* v, int count, double sums[3]);

// The same sums by the portable code alone, whatever the processor offers.
void weightedSumsPortable(const double* table, const double* v, int count, double sums[3]);

}  // namespace tintoric
