// One data push of the layout (what a hint-5 update asks of each object) into a spectral object and a
// colour-plot-2 object whose controls are recorders, with 5000 samples of 401 spectral values each.
// Target: at most 50 ms for both objects on one core.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CBaseData.h"
#include "CDrawItem.h"
#include "CDrawOleCrm2Obj.h"
#include "CDrawOleRefObj.h"
#include "CLumetraDoc.h"
#include "ItemComposite.h"
#include "PushRecordingControls.h"

namespace {

constexpr int kSamples = 5000;
constexpr int kValues = 401;

// Builds the document, the samples and the two embedded objects once. The raw pointers in samples
// and in each entry point into entries and records, which own them.
struct Fixture {
    Fixture() {
        FormatMap format;
        format.pitch = 1;
        format.shortWave = 380;
        // Both ends count: 380 + 401 - 1 = 780, so 401 values at a pitch of 1 fill the range.
        format.longWave = 380 + kValues - 1;
        std::vector<double> spectrum(kValues);
        for (int i = 0; i < kValues; ++i) spectrum[i] = 0.001 * i;
        for (int n = 0; n < kSamples; ++n) {
            auto record = std::make_unique<CBaseData>();
            record->SetKind(0);
            record->SetSpectrum(spectrum);
            record->SetDataFormat(format);
            // Sample 200 gets 3.0, 4.0 and 5.0 under the ids 11101, 11102 and 11103.
            for (int i = 1; i <= 3; ++i) record->GetColorValues().push_back(ColorValue{n * 0.01 + i, 11100 + i});
            entries.push_back(std::make_unique<ItemComposite>(std::vector<CBaseData*>{record.get()},
                                                              &doc.GetSerializeData(), false));
            // Even indexes are selected, 2500 of the 5000.
            entries.back()->SetSelected(n % 2 == 0);
            // Moving the pointer leaves the record at its address, so the one handed to the entry
            // above stays valid.
            records.push_back(std::move(record));
            samples.push_back(entries.back().get());
        }
        Embed(spectral, layout_test::CLSID_CurveRecorder);
        Embed(displayColours, layout_test::CLSID_PointRecorder);
        displayColours.SetItemId(1100);
    }
    // The link is cleared on both sides before Delete, because the drawing objects are members
    // that the fixture itself destroys afterwards.
    ~Fixture() {
        for (CDrawOleObj* object : {static_cast<CDrawOleObj*>(&spectral), static_cast<CDrawOleObj*>(&displayColours)}) {
            CDrawItem* item = object->m_pClientItem;
            object->m_pClientItem = nullptr;
            item->SetDrawObj(nullptr);
            item->Delete(TRUE);
        }
    }
    void Embed(CDrawOleObj& object, const CLSID& control) {
        object.m_pClientItem = new CDrawItem(&doc, &object);
        object.m_pClientItem->CreateNewItem(control);
        object.m_pClientItem->ReadTypeInfo();
        object.SetDocument(&doc);
    }

    // Members are destroyed in reverse order, so the document outlasts the entries built on its
    // serialize data, and the records outlast the entries pointing to them.
    CLumetraDoc doc;
    std::vector<std::unique_ptr<CBaseData>> records;
    std::vector<std::unique_ptr<ItemComposite>> entries;
    CListManager::EntryList samples;
    CListManager::EntryList targets;
    CDrawOleRefObj spectral;
    CDrawOleCrm2Obj displayColours;
};

void BM_DataPush(benchmark::State& state) {
    Fixture fixture;
    const std::vector<int> itemIds;
    for (auto _ : state) {
        // Emptied on each pass, so recorded calls do not pile up over the iterations.
        layout_test::CPushRecorder::s_calls.clear();
        // Both pushes share one iteration, so the reported time is their sum.
        fixture.spectral.SetData(&fixture.targets, &fixture.samples, itemIds, 0);
        fixture.displayColours.SetData(&fixture.targets, &fixture.samples, itemIds, 0);
        benchmark::DoNotOptimize(layout_test::CPushRecorder::s_calls.size());
    }
}
BENCHMARK(BM_DataPush)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
