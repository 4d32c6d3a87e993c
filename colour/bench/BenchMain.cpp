// Runs the colour benchmarks with the user illuminants in a fresh data folder and, after the table,
// states each figure against its target: the ratio of LittleCMS's CIEDE2000 time to the library's,
// spectra per second, and microseconds per document record. The figures come from the CPU time of the
// benchmark thread, as the items-per-second column does, so that a machine shared with other work
// still measures the code rather than the wait for a processor.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

namespace {

class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            // Seconds per iteration, whatever unit the table shows.
            m_seconds[run.benchmark_name()] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        const auto seconds = [this](const char* name) {
            const auto found = m_seconds.find(name);
            return found != m_seconds.end() ? found->second : 0.0;
        };
        const double library = seconds("BM_DeltaE00_Tintoric");
        const double reference = seconds("BM_DeltaE00_LittleCMS");
        if (library > 0.0 && reference > 0.0)
            out << "CIEDE2000 speed ratio LittleCMS time / library time: " << reference / library
                << " (target >= 1.5)\n";
        if (const double spectrum = seconds("BM_Spectrum401ToXYZAndLab"); spectrum > 0.0)
            out << "401-point spectra to XYZ and L*a*b* per second: " << 1.0 / spectrum << " (target >= 5e6)\n";
        if (const double record = seconds("BM_Spectrum401RecordToXYZAndLab"); record > 0.0)
            out << "  ... as records of a calculator, per second: " << 1.0 / record << " (target >= 2.5e6)\n";
        if (const double record = seconds("BM_CatalogueRecord"); record > 0.0)
            out << "catalogue record: " << record * 1e6 << " us, 5000 records in " << record * 5000.0
                << " s (target <= 4 us, 0.02 s)\n";
    }

private:
    std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
    // The calculators load the user illuminants from the data folder; keep the user's own out of it.
    std::string folder = (std::filesystem::temp_directory_path() / "tintoric-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    ::setenv("LUMETRA_HOME", folder.c_str(), 1);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
