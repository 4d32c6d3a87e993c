// A document holds up to 5,000 records of 401 doubles; each is stored as a count and its values.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"

namespace {

constexpr int kRecords = 5000;
constexpr int kValues = 401;
constexpr std::int64_t kBytesPerPass = std::int64_t{kRecords} * (4 + kValues * 8);

std::vector<double> spectrum() {
    std::vector<double> values(kValues);
    for (int i = 0; i < kValues; ++i) values[static_cast<std::size_t>(i)] = 0.25 * i + 1e-3;
    return values;
}

void storeAll(CArchive& ar, const std::vector<double>& values) {
    for (int r = 0; r < kRecords; ++r) {
        ar << static_cast<int>(values.size());
        for (double v : values) ar << v;
    }
}

void BM_StoreRecords(benchmark::State& state) {
    const std::vector<double> values = spectrum();
    for (auto _ : state) {
        CMemFile file(1 << 20);
        CArchive ar(&file, CArchive::store);
        storeAll(ar, values);
        ar.Close();
        benchmark::DoNotOptimize(file.GetLength());
    }
    state.SetBytesProcessed(state.iterations() * kBytesPerPass);
}

void BM_LoadRecords(benchmark::State& state) {
    const std::vector<double> values = spectrum();
    CMemFile file(1 << 20);
    {
        CArchive ar(&file, CArchive::store);
        storeAll(ar, values);
        ar.Close();
    }
    std::vector<double> back(kValues);
    for (auto _ : state) {
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        for (int r = 0; r < kRecords; ++r) {
            int count = 0;
            ar >> count;
            if (count != kValues) std::abort();
            for (double& v : back) ar >> v;
        }
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(state.iterations() * kBytesPerPass);
}

}  // namespace

BENCHMARK(BM_StoreRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
