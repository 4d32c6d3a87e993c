// Loading a list of 5000 entries with 30 item columns into the list grid, and filling every entry the
// load left unwritten. Targets: a load at most 0.15 s, the filling of all remaining blocks at most 0.5 s.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CBaseData.h"
#include "CGridListWnd.h"
#include "CSerializeData.h"
#include "ItemComposite.h"

namespace {

constexpr int kEntries = 5000;
constexpr int kItems = 30;

// The list grid's own loading and filling on a list it holds.
class BenchGrid : public CGridListWnd {
public:
    // m_writing keeps a pointer to this object's own m_items, not to the caller's vector, so a
    // copied or moved grid would point into the old object.
    explicit BenchGrid(const std::vector<ItemMap>& items) : CGridListWnd(false), m_items(items) {
        m_writing.items = &m_items;
    }
    // The rows are dropped before the headers change and the entries are loaded after. Entries may
    // be left unwritten, and the grid counts as filled only if the first filled entry is already
    // number 1. The earlier lock state is put back rather than simply cleared.
    void load(CListManager::EntryList& list) {
        const BOOL wasLocked = LockUpdate(TRUE);
        SetRowCount(0);
        SetItemHeaders(m_items);
        SetRowCount(kEmptyRows);
        LoadEntries(list, 1, m_writing, true);
        m_bAllFilled = GetFirstFilledEntry() == 1;
        LockUpdate(wasLocked);
    }
    // Each call fills a further part of the entries, so the loop ends only because
    // FillEntriesAbove makes progress until AllEntriesFilled reports true.
    void fillAll(CListManager::EntryList& list) {
        while (!AllEntriesFilled()) FillEntriesAbove(1, &list, m_writing, false);
    }

private:
    std::vector<ItemMap> m_items;
    ListWriting m_writing;
};

// The list points to the entries, and the entries are built on pointers to the records and to
// settings. Members are destroyed in reverse order, so the entries go before the records and
// settings they were given.
struct Fixture {
    Fixture() {
        for (int i = 0; i < kItems; ++i) {
            ItemMap item;
            item.id = 11101 + i;
            item.name = "item";
            item.data1 = 2;
            items.push_back(item);
        }
        for (int number = 1; number <= kEntries; ++number) {
            auto record = std::make_unique<CBaseData>();
            record->SetNumber(number);
            // Each value carries the id of its item column. Record 200 gets 200 * 0.01 + 3 = 5.0
            // for the column with id 11104.
            for (int i = 0; i < kItems; ++i)
                record->GetColorValues().push_back(ColorValue{number * 0.01 + i, 11101 + i});
            // The raw pointer is taken before the record moves into the vector; moving a
            // unique_ptr leaves the object where it is.
            entries.push_back(std::make_unique<ItemComposite>(std::vector<CBaseData*>{record.get()}, &settings, false));
            records.push_back(std::move(record));
            list.push_back(entries.back().get());
        }
        host.CreateEx(0, nullptr, "Host", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr);
    }
    ~Fixture() { host.DestroyWindow(); }

    std::vector<ItemMap> items;
    CSerializeData settings;
    std::vector<std::unique_ptr<CBaseData>> records;
    std::vector<std::unique_ptr<ItemComposite>> entries;
    CListManager::EntryList list;
    CWnd host;
};

// Both benchmarks share this data. It is built on the first call, which they make before their
// timed loops.
Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

void BM_LoadList(benchmark::State& state) {
    Fixture& data = Data();
    BenchGrid grid(data.items);
    grid.Create(WS_CHILD, CRect(0, 0, 800, 600), &data.host, 1000);
    for (auto _ : state) grid.load(data.list);
    grid.DestroyWindow();
}
BENCHMARK(BM_LoadList)->Unit(benchmark::kMillisecond);

void BM_FillRemainingBlocks(benchmark::State& state) {
    Fixture& data = Data();
    BenchGrid grid(data.items);
    grid.Create(WS_CHILD, CRect(0, 0, 800, 600), &data.host, 1000);
    for (auto _ : state) {
        // Every round needs a freshly loaded grid, since a filled one leaves nothing to do; the
        // pause keeps that load out of the measured time.
        state.PauseTiming();
        grid.load(data.list);
        state.ResumeTiming();
        grid.fillAll(data.list);
    }
    grid.DestroyWindow();
}
BENCHMARK(BM_FillRemainingBlocks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
