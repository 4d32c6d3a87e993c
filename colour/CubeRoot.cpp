#include "CubeRoot.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tintoric {

namespace {

constexpr std::uint64_t kMantissa = (std::uint64_t{1} << 52) - 1;
constexpr int kExponentBias = 1023;

// m^(1/3) for 1 <= m <= 2 in powers of s = m - 1.5, within 2^-27.5 of it (tools/cube_root/cube_roots.py).
constexpr double kFirstApproximation[9] = {
    1.1447142425533317,    0.25438087555290645,   -0.05652905935256903,
    0.020940266095126107,  -0.009307270123688177, 0.004498788822112102,
    -0.002329586580092962, 0.0015312220895795966, -0.0008569358664802465,
};

// 2^(r/3) for r = 0, 1, 2.
constexpr double kRootsOfTwo[3] = {1.0, 1.2599210498948732, 1.5874010519681994};

double withExponent(std::uint64_t mantissa, int exponent) {
    return std::bit_cast<double>(mantissa | static_cast<std::uint64_t>(exponent + kExponentBias) << 52);
}

// x with its 26 leading significant bits and no others: a product of two such numbers is exact.
double leadingHalf(double x) {
    constexpr std::uint64_t kLeading = ~((std::uint64_t{1} << 27) - 1);
#ifdef __SSE2__
    // Masked where it is, rather than moved to an integer register and back.
    const __m128d mask = _mm_castsi128_pd(_mm_set1_epi64x(static_cast<long long>(kLeading)));
    return _mm_cvtsd_f64(_mm_and_pd(_mm_set_sd(x), mask));
#else
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & kLeading);
#endif
}

}  // namespace

double cubeRoot(double x) {
    if (!(x >= DBL_MIN && x <= DBL_MAX))
        return std::cbrt(x);
    // x = m 2^e = (m 2^r) 2^(3q) with 0 <= r < 3: the root of reduced = m 2^r in [1, 8) times 2^q.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const int e = static_cast<int>(bits >> 52) - kExponentBias;
    const int q = (e + 3 * 342) / 3 - 342;  // rounded down, e + 1026 being positive
    const int r = e - 3 * q;
    const std::uint64_t mantissa = bits & kMantissa;
    const double reduced = withExponent(mantissa, r);
    const double inverse = 1.0 / reduced;

    const double s = withExponent(mantissa, 0) - 1.5;
    const double* c = kFirstApproximation;
    const double s2 = s * s;
    const double s4 = s2 * s2;
    const double low = (c[0] + c[1] * s) + s2 * (c[2] + c[3] * s);
    const double high = (c[4] + c[5] * s) + s2 * (c[6] + c[7] * s);
    const double y = leadingHalf((low + s4 * (high + s4 * c[8])) * kRootsOfTwo[r]);

    // reduced - y^3 exactly: y^2 is exact, its leading and trailing halves times y are too, and the
    // first of them is close enough to reduced for the difference to be exact.
    const double square = y * y;
    const double squareLead = leadingHalf(square);
    const double residual = (reduced - squareLead * y) - (square - squareLead) * y;
    // With t = residual / reduced, the root is y (1 - t)^(-1/3) = y (1 + t/3 + 2t^2/9 + 14t^3/81 + ...),
    // and |t| < 2^-23 leaves the terms after these below 2^-96.
    const double t = residual * inverse;
    const double root = y + (y * t) * (1.0 / 3.0 + t * (2.0 / 9.0 + t * (14.0 / 81.0)));
    return root * withExponent(0, q);
}

}  // namespace tintoric
