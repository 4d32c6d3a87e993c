// Builds the xy background picture at the screen's 1024 x 1024 (target: at most 0.3 s; it runs once per
// control under a wait cursor).

#include <benchmark/benchmark.h>

#include "chromaticity/LocusTemplateImage.h"

namespace {

void BM_BuildXYPicture(benchmark::State& state) {
    for (auto _ : state) {
        zovaroxy::CXYTemplateImage element;
        element.CreateImage();
        benchmark::DoNotOptimize(element.image.m_hObject);
    }
}
BENCHMARK(BM_BuildXYPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
