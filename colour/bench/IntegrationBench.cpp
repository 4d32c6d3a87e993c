// A 401-point reflectance spectrum to X, Y, Z and L*a*b* under one observer and illuminant: by the
// formulas with the weighting of those conditions, and as a document computes it, where the record is
// replaced and its six items are asked for.

#include <benchmark/benchmark.h>

#include <cfloat>

#include "BenchSupport.h"
#include "CalculateColorControl.h"
#include "CalculateRoutine.h"
#include "ItemIterator.h"
#include "WeightingTableProvider.h"

namespace {

constexpr int kSpectra = 256;

// Yields its single id once: Next marks the list as done, and First makes the id available again.
class OneEntry : public ItemIterator {
public:
    explicit OneEntry(int id) : m_id(id) {}
    void First() override { m_done = false; }
    ItemMap Next() override {
        m_done = true;
        ItemMap entry;
        entry.id = m_id;
        return entry;
    }
    bool IsDone() const override { return m_done; }

private:
    int m_id;
    bool m_done = false;
};

void BM_Spectrum401ToXYZAndLab(benchmark::State& state) {
    const auto spectra = tintoric_bench::spectra(kSpectra);
    const WeightingTableProvider provider;
    // Three rows of 401 doubles take 9624 bytes; static storage keeps them off the stack.
    static double weighting[3][401];
    double white[3];
    // The weighting is built once, before timing starts, so the loop measures only the integration
    // and the L*a*b* step.
    provider.getWeighting1nm(2, 4, weighting, white);  // D65, 2 degrees
    const CalculateRoutine routine;
    double sum = 0.0;
    std::size_t next = 0;
    for (auto _ : state) {
        double XYZ[3];
        double Lab[3];
        routine.Cal_XYZ_RadRef(weighting, spectra[next].data(), XYZ);
        routine.Cal_Lab(XYZ, Lab, white);
        next = (next + 1) % kSpectra;
        // The running sum, handed to DoNotOptimize after the loop, keeps the results in use so
        // that the compiler cannot drop the work.
        sum += Lab[0];
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Spectrum401ToXYZAndLab);

// Unlike the benchmark above, each pass also pays for clearing and storing the record and for
// answering its item codes. No target is set, since no difference is asked for.
void BM_Spectrum401RecordToXYZAndLab(benchmark::State& state) {
    const auto spectra = tintoric_bench::spectra(kSpectra);
    CalculateColorControl calculator;
    calculator.updateColorSpaceList(BANK_REFLECTANCE, 1);
    OneEntry observer(2);
    OneEntry illuminant(4);  // D65
    calculator.setObserverAndIlluminant(&observer, &illuminant);
    std::vector<ItemValue> items(6);
    // Slot 1 adds 10000 to the item: 11001 .. 11003 are X, Y, Z and 11101 .. 11103 are L*, a*, b*.
    const int codes[6] = {11001, 11002, 11003, 11101, 11102, 11103};
    double sum = 0.0;
    std::size_t next = 0;
    for (auto _ : state) {
        calculator.clearSampleData();
        calculator.setSampleData(1, 1, 380, 780, 0, spectra[next]);
        next = (next + 1) % kSpectra;
        // The previous pass left results here, and only a value equal to FLT_MIN is computed, so
        // every request is renewed.
        for (int i = 0; i < 6; ++i)
            items[i] = {codes[i], static_cast<double>(FLT_MIN)};
        calculator.calculateColor(0, 0, items);
        sum += items[3].value;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Spectrum401RecordToXYZAndLab);

}  // namespace
