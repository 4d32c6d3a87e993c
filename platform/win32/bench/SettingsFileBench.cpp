// Settings files grow with what people keep in them: a section of 50,000 keys in an INI file and a
// registry key of 50,000 values must each read in well under a tenth of a second.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "win32/PrivateProfile.h"
#include "win32/RegistryHive.h"

namespace {

constexpr int kEntries = 50000;

std::filesystem::path iniWithManyKeys() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "SettingsFileBench.ini";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "[Many]\r\n";
    for (int i = 0; i < kEntries; ++i) out << "Key" << i << "=" << i << "\r\n";
    return path;
}

// A key that is not there: every line of the section is looked at.
void BM_IniMissingKeyAmongMany(benchmark::State& state) {
    const std::filesystem::path path = iniWithManyKeys();
    char value[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GetPrivateProfileString("Many", "Absent", "none", value, sizeof value, path.string().c_str()));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_IniMissingKeyAmongMany)->Unit(benchmark::kMillisecond);

void BM_IniKeyNamesOfMany(benchmark::State& state) {
    const std::filesystem::path path = iniWithManyKeys();
    std::string names(kEntries * 12, '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetPrivateProfileString("Many", nullptr, "", names.data(),
                                                         static_cast<DWORD>(names.size()), path.string().c_str()));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_IniKeyNamesOfMany)->Unit(benchmark::kMillisecond);

void BM_HiveWithManyValues(benchmark::State& state) {
    std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Many]\n";
    for (int i = 0; i < kEntries; ++i) text += "\"Value" + std::to_string(i) + "\"=dword:0000002a\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(win32::RegistryHive::parse(text));
    }
}
BENCHMARK(BM_HiveWithManyValues)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
