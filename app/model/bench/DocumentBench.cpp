// Saving and opening a document of 5000 records, and recalculating all of them: each record a 401-point
// spectrum, the items those of a light-source document with the 25 catalogue items of its illuminant.
// After the table each figure is stated against its target.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "MeasData.h"
#include "enumBANK.h"

namespace {

constexpr int kRecords = 5000;
constexpr int kPoints = 401;

// Set once by main before a benchmark runs; DocumentPath builds on it, so it must not be read for
// a path earlier.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

std::string DocumentPath() { return (Folder() / "bench.lmd").string(); }

// Spectra that differ from record to record, so that no two calculations are alike.
std::vector<double> Spectrum(int record) {
    std::vector<double> values(kPoints);
    // The remainder stays within 0 to 96, so values run from 0.002 to 0.00296. For record 1, point
    // 0 gives 0.00201, and point 14 gives 99 % 97 = 2, hence 0.00202.
    for (int i = 0; i < kPoints; ++i) values[static_cast<std::size_t>(i)] = 0.002 + 1e-5 * ((i * 7 + record) % 97);
    return values;
}

// Built on the first call and shared by the benchmarks after that. They call it before their timed
// loops, so filling in the 5000 records is not part of a measured figure.
CLumetraDoc& Document() {
    static std::unique_ptr<CLumetraDoc> doc;
    if (doc != nullptr) return *doc;
    doc = std::make_unique<CLumetraDoc>();
    doc->SetMeasurementType(BANK_NORMAL);
    std::vector<ItemMap> items;
    doc->MakeDefaultItemList(BANK_NORMAL, items);
    // The catalogue items are added to the default ones, and the combined list is stored before
    // the catalogue is rebuilt.
    for (const ItemMap& entry : doc->GetItemCatalogue()) items.push_back(entry);
    doc->GetSerializeData().SetItemList(items);
    doc->RebuildItemCatalogue();
    FormatMap format;
    format.type = 3;
    // The amount has to agree with the range: 380 to 780 nm in steps of 1 makes 401 values, the
    // length Spectrum returns.
    format.amount = kPoints;
    format.pitch = 1;
    format.shortWave = 380;
    format.longWave = 780;
    for (int number = 1; number <= kRecords; ++number) {
        std::vector<MeasData> measurement(1);
        measurement[0].values = Spectrum(number);
        doc->GetListManager().AddMeasuredEntry(&doc->GetSerializeData(), 0, number, ("s" + std::to_string(number)).c_str(),
                                               "", 2, measurement, format);
    }
    // A document with fewer records would give figures that look good but cannot be held against
    // the targets, so the whole run ends here.
    if (doc->GetAllSampleList()->size() != static_cast<std::size_t>(kRecords)) {
        std::cerr << "the document holds " << doc->GetAllSampleList()->size() << " records, not " << kRecords << "\n";
        std::exit(1);
    }
    return *doc;
}

void BM_SaveDocument(benchmark::State& state) {
    CLumetraDoc& doc = Document();
    for (auto _ : state) {
        if (!doc.OnSaveDocument(DocumentPath().c_str())) state.SkipWithError("the document was not saved");
    }
}
// The fixed iteration count becomes part of the benchmark's name, as "/iterations:5". The target
// table in Finalize looks names up in that form, so changing the count here means changing it
// there.
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenDocument(benchmark::State& state) {
    // With a filter that leaves out the saving benchmark the file does not exist yet, so it is
    // written here, before timing starts.
    if (!std::filesystem::exists(DocumentPath())) Document().OnSaveDocument(DocumentPath().c_str());
    for (auto _ : state) {
        // Creating and destroying the document happen while the clock is paused; only
        // OnOpenDocument is measured.
        state.PauseTiming();
        GetLumetraApp()->m_nOpenDocuments = 0;
        auto doc = std::make_unique<CLumetraDoc>();
        state.ResumeTiming();
        if (!doc->OnOpenDocument(DocumentPath().c_str())) state.SkipWithError("the document was not opened");
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RecalculateAll(benchmark::State& state) {
    CLumetraDoc& doc = Document();
    for (auto _ : state) doc.GetListManager().RecalculateAll();
}
BENCHMARK(BM_RecalculateAll)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints the usual console table and also remembers the time of each run, so that Finalize can put
// the figures beside their targets once all benchmarks are done.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Failed runs and aggregates such as means are left out, as neither is a plain timing.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // The accumulated time is in seconds over all iterations, whatever unit the table
            // shows: 1.0 s over 5 iterations is kept as 0.2.
            m_seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::pair<const char*, double> targets[] = {
            {"BM_SaveDocument/iterations:5", 0.25}, {"BM_OpenDocument/iterations:5", 0.4}, {"BM_RecalculateAll/iterations:5", 0.1}};
        for (const auto& [name, target] : targets) {
            const auto found = m_seconds.find(name);
            // A benchmark that was filtered out or failed has no figure and gets no line.
            if (found == m_seconds.end()) continue;
            GetOutputStream() << name << ": " << found->second << " s (target <= " << target << " s)\n";
        }
    }

private:
    std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
    // The calculators read the user illuminants of the data folder; the profile lives there too.
    std::string folder = (std::filesystem::temp_directory_path() / "lumetra-document-bench-XXXXXX").string();
    // mkdtemp writes the final name into the string itself, so the folder can be handed on only
    // after this call.
    if (::mkdtemp(folder.data()) == nullptr) return 1;
    Folder() = folder;
    ::setenv("LUMETRA_HOME", folder.c_str(), 1);
    int result = 0;
    {
        // The inner block ends the application's life before its data folder is removed.
        CLumetraApp app;
        benchmark::Initialize(&argc, argv);
        TargetReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
    }
    std::filesystem::remove_all(folder);
    return result;
}
