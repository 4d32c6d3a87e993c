#pragma once
// The multiply-add at the heart of every spectral integration: three rows of weights (colour-matching
// functions or a weighting table) against one spectrum.

#include <vector>

namespace tintoric {

// Sums of table[k * count + n] x v[n] over n < count for the rows k = 0, 1, 2. Each row is summed in
// eight interleaved partial sums, combined pairwise, with the values past the last whole eight added to
// the first. Where the processor has AVX2 or AVX-512 the three rows are summed in one pass with vector
// instructions in exactly that order and without fused multiply-adds, so that every processor gives the
// same bits.
void weightedSums(const double* table, const double* v, int count, double sums[3]);

// The same sums by the portable code alone, whatever the processor offers.
void weightedSumsPortable(const double* table, const double* v, int count, double sums[3]);

// Copies the count values of v to out while summing them as weightedSums does, to the same bits; true
// when any of them is the missing value (FLT_MAX), and the sums are then of no use. A spectrum just
// handed over mostly has to come from beyond the nearest cache: read once for the copy and the sums,
// it costs little more than the sums alone.
bool copyWithWeightedSums(const double* table, const double* v, int count, double* out, double sums[3]);

// The same copy and sums by the portable code alone.
bool copyWithWeightedSumsPortable(const double* table, const double* v, int count, double* out, double sums[3]);

// The sums and the copy with its sums by the instructions of one processor family.
struct WeightedSumsKernel {
    const char* instructions;
    void (*sums)(const double* table, const double* v, int count, double sums[3]);
    bool (*copyWithSums)(const double* table, const double* v, int count, double* out, double sums[3]);
};

// Every kernel this processor can run, all giving the same bits: the portable one first, the one the
// functions above use last.
std::vector<WeightedSumsKernel> weightedSumsKernels();

}  // namespace tintoric
