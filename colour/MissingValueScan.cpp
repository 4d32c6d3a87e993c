/*
 * Looks for FLT_MAX among doubles, optionally copying them in the same pass. Both public functions
 * run one template whose flag is settled at compile time, so the pure search never touches its
 * null output pointer.
 */
#include "MissingValueScan.h"

#include <cfloat>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tintoric {

namespace {

// Four comparisons in flight at a time: a single running result would make every comparison wait for
// the one before it.
template <bool kCopy>
bool scan(const double* values, std::size_t count, double* out) {
    std::size_t i = 0;
    bool found = false;
#ifdef __SSE2__
    constexpr int kRegisters = 4;
    const __m128d missing = _mm_set1_pd(FLT_MAX);
    __m128d seen[kRegisters];
    for (__m128d& s : seen)
        s = _mm_setzero_pd();
    // Takes eight values a round and leaves the rest to the plain loop: of 43 values, 40 go here
    // and 3 there.
    for (; i + 2 * kRegisters <= count; i += 2 * kRegisters) {
        for (int k = 0; k < kRegisters; ++k) {
            const __m128d v = _mm_loadu_pd(values + i + 2 * k);
            if constexpr (kCopy)
                _mm_storeu_pd(out + i + 2 * k, v);
            // A match sets all bits of its lane and the OR keeps them, so a hit survives later
            // rounds.
            seen[k] = _mm_or_pd(seen[k], _mm_cmpeq_pd(v, missing));
        }
    }
    found = _mm_movemask_pd(_mm_or_pd(_mm_or_pd(seen[0], seen[1]), _mm_or_pd(seen[2], seen[3]))) != 0;
#endif
    for (; i < count; ++i) {
        // The copy comes before the test and the loop has no early exit, so out is filled
        // completely even after a hit.
        if constexpr (kCopy)
            out[i] = values[i];
        found = found || values[i] == FLT_MAX;
    }
    return found;
}

}  // namespace

bool holdsMissing(const double* values, std::size_t count) { return scan<false>(values, count, nullptr); }

bool copyHoldingMissing(const double* values, std::size_t count, double* out) {
    return scan<true>(values, count, out);
}

}  // namespace tintoric
