#include "WeightedSums.h"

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

#ifdef TINTORIC_AVX2_SUMS
// Lanes 0 .. 3 of a row in one register and 4 .. 7 in another; the spectrum is loaded once for all three
// rows. Multiply and add stay separate instructions: a fused multiply-add would round differently from
// the portable code.
__attribute__((target("avx2"))) void avx2Sums(const double* table, const double* v, int count, double sums[3]) {
    const double* rows[kRows] = {table, table + count, table + 2 * count};
    __m256d low[kRows];
    __m256d high[kRows];
    for (int k = 0; k < kRows; ++k)
        low[k] = high[k] = _mm256_setzero_pd();
    int n = 0;
    for (; n + kLanes <= count; n += kLanes) {
        const __m256d vLow = _mm256_loadu_pd(v + n);
        const __m256d vHigh = _mm256_loadu_pd(v + n + 4);
        for (int k = 0; k < kRows; ++k) {
            low[k] = _mm256_add_pd(low[k], _mm256_mul_pd(_mm256_loadu_pd(rows[k] + n), vLow));
            high[k] = _mm256_add_pd(high[k], _mm256_mul_pd(_mm256_loadu_pd(rows[k] + n + 4), vHigh));
        }
    }
    for (int k = 0; k < kRows; ++k) {
        double lanes[kLanes];
        _mm256_storeu_pd(lanes, low[k]);
        _mm256_storeu_pd(lanes + 4, high[k]);
        for (int m = n; m < count; ++m)
            lanes[0] += rows[k][m] * v[m];
        sums[k] = combineLanes(lanes);
    }
}
#endif

using Kernel = void (*)(const double*, const double*, int, double*);

Kernel chooseKernel() {
#ifdef TINTORIC_AVX2_SUMS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return avx2Sums;
#endif
    return portableSums;
}

}  // namespace

void weightedSums(const double* table, const double* v, int count, double sums[3]) {
    static const Kernel kernel = chooseKernel();
    kernel(table, v, count, sums);
}

void weightedSumsPortable(const double* table, const double* v, int count, double sums[3]) {
    portableSums(table, v, count, sums);
}

}  // namespace tintoric
