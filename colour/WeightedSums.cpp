#include "WeightedSums.h"

#include <cfloat>
#include <cstddef>
#include <vector>

#include "MissingValueScan.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#define TINTORIC_AVX2_SUMS 1
#endif

namespace tintoric {

namespace {

constexpr int kLanes = 8;
constexpr int kRows = 3;

double combineLanes(const double lanes[kLanes]) {
    return ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) + ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
}

// Independent partial sums pipeline, and the compiler may vectorise them for the oldest processors too.
double portableRow(const double* w, const double* v, int count) {
    double lanes[kLanes] = {};
    int n = 0;
    for (; n + kLanes <= count; n += kLanes)
        for (int lane = 0; lane < kLanes; ++lane)
            lanes[lane] += w[n + lane] * v[n + lane];
    for (; n < count; ++n)
        lanes[0] += w[n] * v[n];
    return combineLanes(lanes);
}

void portableSums(const double* table, const double* v, int count, double sums[3]) {
    for (int k = 0; k < kRows; ++k)
        sums[k] = portableRow(table + k * count, v, count);
}

bool portableCopyWithSums(const double* table, const double* v, int count, double* out, double sums[3]) {
    const bool missing = copyHoldingMissing(v, static_cast<std::size_t>(count), out);
    portableSums(table, out, count, sums);
    return missing;
}

#ifdef TINTORIC_AVX2_SUMS
// Lanes 0 .. 3 of a row in one register and 4 .. 7 in another; the spectrum is loaded once for all three
// rows. Multiply and add stay separate instructions: a fused multiply-add would round differently from
// the portable code. With kCopy the spectrum is also stored to out and compared with the missing value:
// the sums wait on their additions one after another, and the copy fills the time between.
template <bool kCopy>
__attribute__((target("avx2"))) bool avx2Pass(const double* table, const double* v, int count, double* out,
                                              double sums[3]) {
    const double* rows[kRows] = {table, table + count, table + 2 * count};
    __m256d low[kRows];
    __m256d high[kRows];
    for (int k = 0; k < kRows; ++k)
        low[k] = high[k] = _mm256_setzero_pd();
    const __m256d missing = _mm256_set1_pd(FLT_MAX);
    __m256d seen = _mm256_setzero_pd();
    int n = 0;
    for (; n + kLanes <= count; n += kLanes) {
        const __m256d vLow = _mm256_loadu_pd(v + n);
        const __m256d vHigh = _mm256_loadu_pd(v + n + 4);
        if constexpr (kCopy) {
            _mm256_storeu_pd(out + n, vLow);
            _mm256_storeu_pd(out + n + 4, vHigh);
            seen = _mm256_or_pd(seen, _mm256_or_pd(_mm256_cmp_pd(vLow, missing, _CMP_EQ_OQ),
                                                   _mm256_cmp_pd(vHigh, missing, _CMP_EQ_OQ)));
        }
        for (int k = 0; k < kRows; ++k) {
            low[k] = _mm256_add_pd(low[k], _mm256_mul_pd(_mm256_loadu_pd(rows[k] + n), vLow));
            high[k] = _mm256_add_pd(high[k], _mm256_mul_pd(_mm256_loadu_pd(rows[k] + n + 4), vHigh));
        }
    }
    bool found = _mm256_movemask_pd(seen) != 0;
    if constexpr (kCopy)
        found = copyHoldingMissing(v + n, static_cast<std::size_t>(count - n), out + n) || found;
    for (int k = 0; k < kRows; ++k) {
        double lanes[kLanes];
        _mm256_storeu_pd(lanes, low[k]);
        _mm256_storeu_pd(lanes + 4, high[k]);
        for (int m = n; m < count; ++m)
            lanes[0] += rows[k][m] * v[m];
        sums[k] = combineLanes(lanes);
    }
    return found;
}

void avx2Sums(const double* table, const double* v, int count, double sums[3]) {
    avx2Pass<false>(table, v, count, nullptr, sums);
}

// The same pass with the eight lanes of a row in one register: the lanes and the order of the additions
// are those of the AVX2 pass, with half the instructions. The target has fused multiply-adds, which the
// library is built not to form from a multiply and an add.
template <bool kCopy>
__attribute__((target("avx512f"))) bool avx512Pass(const double* table, const double* v, int count, double* out,
                                                  double sums[3]) {
    const double* rows[kRows] = {table, table + count, table + 2 * count};
    __m512d acc[kRows];
    for (int k = 0; k < kRows; ++k)
        acc[k] = _mm512_setzero_pd();
    const __m512d missing = _mm512_set1_pd(FLT_MAX);
    __mmask8 seen = 0;
    int n = 0;
    for (; n + kLanes <= count; n += kLanes) {
        const __m512d values = _mm512_loadu_pd(v + n);
        if constexpr (kCopy) {
            _mm512_storeu_pd(out + n, values);
            seen |= _mm512_cmp_pd_mask(values, missing, _CMP_EQ_OQ);
        }
        for (int k = 0; k < kRows; ++k)
            acc[k] = _mm512_add_pd(acc[k], _mm512_mul_pd(_mm512_loadu_pd(rows[k] + n), values));
    }
    bool found = seen != 0;
    if constexpr (kCopy)
        found = copyHoldingMissing(v + n, static_cast<std::size_t>(count - n), out + n) || found;
    for (int k = 0; k < kRows; ++k) {
        double lanes[kLanes];
        _mm512_storeu_pd(lanes, acc[k]);
        for (int m = n; m < count; ++m)
            lanes[0] += rows[k][m] * v[m];
        sums[k] = combineLanes(lanes);
    }
    return found;
}

void avx512Sums(const double* table, const double* v, int count, double sums[3]) {
    avx512Pass<false>(table, v, count, nullptr, sums);
}
#endif

std::vector<WeightedSumsKernel> runnableKernels() {
    std::vector<WeightedSumsKernel> kernels{{"portable", portableSums, portableCopyWithSums}};
#ifdef TINTORIC_AVX2_SUMS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        kernels.push_back({"AVX2", avx2Sums, avx2Pass<true>});
    if (__builtin_cpu_supports("avx512f"))
        kernels.push_back({"AVX-512", avx512Sums, avx512Pass<true>});
#endif
    return kernels;
}

const WeightedSumsKernel& kernel() {
    static const WeightedSumsKernel chosen = runnableKernels().back();
    return chosen;
}

}  // namespace

void weightedSums(const double* table, const double* v, int count, double sums[3]) {
    kernel().sums(table, v, count, sums);
}

void weightedSumsPortable(const double* table, const double* v, int count, double sums[3]) {
    portableSums(table, v, count, sums);
}

bool copyWithWeightedSums(const double* table, const double* v, int count, double* out, double sums[3]) {
    return kernel().copyWithSums(table, v, count, out, sums);
}

bool copyWithWeightedSumsPortable(const double* table, const double* v, int count, double* out, double sums[3]) {
    return portableCopyWithSums(table, v, count, out, sums);
}

std::vector<WeightedSumsKernel> weightedSumsKernels() { return runnableKernels(); }

}  // namespace tintoric
