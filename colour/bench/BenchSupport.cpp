/*
 * Generates the benchmarks' input from random engines that each call seeds afresh with a constant,
 * so two calls with the same count return the same data and separate benchmarks can be compared on
 * equal input.
 */
#include "BenchSupport.h"

#include <cmath>
#include <random>

namespace tintoric_bench {

std::vector<std::vector<double>> spectra(int n) {
    std::mt19937 random(1931);
    std::uniform_real_distribution<double> level(20.0, 70.0);
    std::uniform_real_distribution<double> swing(5.0, 25.0);
    std::uniform_real_distribution<double> phase(0.0, 6.283185307179586);
    std::vector<std::vector<double>> out(n, std::vector<double>(401));
    for (auto& spectrum : out) {
        const double base = level(random);
        const double amplitude = swing(random);
        const double shift = phase(random);
        // Over the 401 points the angle grows by 400 / 64 = 6.25, just short of a full turn of
        // 6.283, so each spectrum is one slow wave.
        for (int i = 0; i < 401; ++i)
            spectrum[i] = base + amplitude * std::sin(shift + i / 64.0);
    }
    return out;
}

std::vector<double> labTriples(int n) {
    std::mt19937 random(1976);
    std::uniform_real_distribution<double> lightness(5.0, 95.0);
    std::uniform_real_distribution<double> opponent(-80.0, 80.0);
    std::vector<double> out;
    out.reserve(3 * n);
    for (int i = 0; i < n; ++i) {
        out.push_back(lightness(random));
        out.push_back(opponent(random));
        out.push_back(opponent(random));
    }
    return out;
}

}  // namespace tintoric_bench
