// Recomputing one record of a document: the 25 catalogue items of a light-source document under two
// illuminant slots, positive and difference, for a sample against a target, both 401-point spectra.

#include <benchmark/benchmark.h>

#include <cfloat>

#include "BenchSupport.h"
#include "CalculateColorControl.h"
#include "ItemIterator.h"

namespace {

constexpr int kRecords = 256;

// The items a document offers for each illuminant slot.
constexpr int kCatalogue[25] = {1001,  1002, 1003, 1301, 1302, 1303, -1301, -1302, -1303, 1501, 1502, 1503, -1502,
                                -1503, 2161, 2162, 1101, 1102, 1103, -1101, -1102, -1103, 1601, 1602, 1603};

// Serves a list of ids in order. Next reads without a bounds check, so IsDone has to be false
// before each call; First rewinds the list for another pass.
class Entries : public ItemIterator {
public:
    explicit Entries(std::vector<int> ids) : m_ids(std::move(ids)) {}
    void First() override { m_position = 0; }
    ItemMap Next() override {
        ItemMap entry;
        entry.id = m_ids[m_position++];
        return entry;
    }
    bool IsDone() const override { return m_position >= m_ids.size(); }

private:
    std::vector<int> m_ids;
    std::size_t m_position = 0;
};

void BM_CatalogueRecord(benchmark::State& state) {
    // The one extra spectrum, index 256, is the target of every record; the samples cycle through
    // 0 .. 255.
    const auto spectra = tintoric_bench::spectra(kRecords + 1);
    CalculateColorControl calculator;
    calculator.updateColorSpaceList(BANK_NORMAL, 2);
    Entries observer({2});
    Entries illuminants({4, 1});  // D65, A
    calculator.setObserverAndIlluminant(&observer, &illuminants);
    std::vector<int> codes;
    // The slot is added away from zero, so the sign that marks a difference survives: in slot 2,
    // 1301 becomes 21301 and -1301 becomes -21301. Two slots of 25 items give 50 codes.
    for (int slot : {1, 2})
        for (int item : kCatalogue)
            codes.push_back(item < 0 ? item - 10000 * slot : item + 10000 * slot);
    std::vector<ItemValue> items(codes.size());
    double sum = 0.0;
    std::size_t next = 0;
    for (auto _ : state) {
        calculator.clearSampleData();
        calculator.clearTargetData();
        calculator.setTargetData(3, 1, 380, 780, 0, spectra[kRecords]);
        calculator.setSampleData(3, 1, 380, 780, 0, spectra[next]);
        next = (next + 1) % kRecords;
        // calculateColor replaces each request with its result and leaves other values alone, so
        // FLT_MIN must be written again before every record or later passes would compute nothing.
        for (std::size_t i = 0; i < codes.size(); ++i)
            items[i] = {codes[i], static_cast<double>(FLT_MIN)};
        calculator.calculateColor(0, 0, items);
        // Index 14 is item 2161 in slot 1, code 12161.
        sum += items[14].value;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CatalogueRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
