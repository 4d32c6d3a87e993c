// CIEDE2000 of L*a*b* pairs: the library's formula (with the L*C*h it is computed from) against
// LittleCMS's cmsCIE2000DeltaE on the same pairs. BenchMain reports the ratio.

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include "BenchSupport.h"
#include "CalculateRoutine.h"

namespace {

constexpr int kPairs = 1024;

void BM_DeltaE00_Tintoric(benchmark::State& state) {
    // Two triples a pair: pair i occupies numbers 6 i .. 6 i + 5, the sample first and the target
    // from 6 i + 3.
    const std::vector<double> lab = tintoric_bench::labTriples(2 * kPairs);
    const CalculateRoutine routine;
    // All ones, to match the three factors of 1.0 passed to cmsCIE2000DeltaE.
    const float weights[3] = {1.0f, 1.0f, 1.0f};
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kPairs; ++i) {
            const double* sample = &lab[6 * i];
            const double* target = &lab[6 * i + 3];
            double sampleLCh[3];
            double targetLCh[3];
            double dE = 0.0;
            // The conversion stays inside the timed loop because cmsCIE2000DeltaE also starts from
            // L*a*b* and has to derive chroma and hue itself.
            routine.Cal_LCH(sample, sampleLCh);
            routine.Cal_LCH(target, targetLCh);
            routine.Cal_dE2000(sample, target, sampleLCh, targetLCh, weights, &dE);
            sum += dE;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
// BenchMain looks this benchmark up by its exact name; renaming it, or adding an argument that
// extends the name, makes the ratio line disappear without an error.
BENCHMARK(BM_DeltaE00_Tintoric);

void BM_DeltaE00_LittleCMS(benchmark::State& state) {
    const std::vector<double> lab = tintoric_bench::labTriples(2 * kPairs);
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kPairs; ++i) {
            const cmsCIELab sample{lab[6 * i], lab[6 * i + 1], lab[6 * i + 2]};
            const cmsCIELab target{lab[6 * i + 3], lab[6 * i + 4], lab[6 * i + 5]};
            sum += cmsCIE2000DeltaE(&sample, &target, 1.0, 1.0, 1.0);
        }
        benchmark::DoNotOptimize(sum);
    }
    // One iteration covers all 1024 pairs, so the count is scaled to give pairs per second.
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_DeltaE00_LittleCMS);

}  // namespace
