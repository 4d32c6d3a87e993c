// Loading a 256 MiB AV file into the simulated board against reading it with the same reads alone
// (unbuffered, asynchronous, 16 MiB pieces into the DMA buffer), timed after each load. The disk reads and
// the transfers overlap, so the load should take at most 1.2 times the reads: the "ratio" counter.
#include <aio.h>
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "DmaDdrRamLoader.h"
#include "TempHome.h"
#include "generator/DriverServices.h"
#include "generator/PavexCommon.h"
#include "generator/board/Orlix.h"
#include "generator/board/OrlixBoard.h"
#include "generator/media/MediaFolder.h"

namespace {

constexpr std::uint64_t kMiB = 1048576;
constexpr std::uint64_t kFileSize = 256 * kMiB;
constexpr std::uint64_t kPiece = 16 * kMiB;

struct Setting {
    Setting() {
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
        pci = CBtDriverAdapter::Create(kPciAdapterName);
        PavexCommon::DoInitialize(pci);
        path = std::filesystem::path(BtMediaFolder()) / "bench.avf";
        std::vector<char> block(kMiB);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
        std::ofstream out(path, std::ios::binary);
        for (std::uint64_t i = 0; i < kFileSize / kMiB; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    ~Setting() {
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
    }

    testing_support::TempHome home{"pavex-loader-bench"};
    IBTDriverAdapterControl* pci = nullptr;  // kept for the whole run
    std::filesystem::path path;
};

Setting& TheSetting() {
    static Setting setting;
    return setting;
}

// The same reads as the load, without the transfers: seconds taken.
double ReadsAlone(const Setting& setting) {
    std::uint32_t mib = 0;
    auto* buffer = static_cast<std::uint8_t*>(GetNPBufferPointerCC(0, &mib)) + 4096;
    int fd = ::open(setting.path.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0) fd = ::open(setting.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t offset = 0; offset < kFileSize; offset += kPiece) {
        aiocb request{};
        request.aio_fildes = fd;
        request.aio_buf = buffer + (offset / kPiece % 2) * kPiece;
        request.aio_nbytes = kPiece;
        request.aio_offset = static_cast<off_t>(offset);
        if (::aio_read(&request) != 0) break;
        const aiocb* list[1] = {&request};
        while (::aio_error(&request) == EINPROGRESS) ::aio_suspend(list, 1, nullptr);
        benchmark::DoNotOptimize(::aio_return(&request));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(fd);
    return seconds;
}

void LoadFile(benchmark::State& state) {
    Setting& setting = TheSetting();
    std::atomic<bool> abort{false};
    DmaDdrRamLoader loader(abort);
    // The simulated AV RAM makes its pages on first write, a real board has them: one load beforehand.
    loader.LoadFile("bench.avf", {{0, kFileSize, 0}});
    double loadSeconds = 0;
    double readSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (loader.LoadFile("bench.avf", {{0, kFileSize, 0}}) != 0) state.SkipWithError("load failed");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        loadSeconds += seconds;
        state.PauseTiming();
        readSeconds += ReadsAlone(setting);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
    state.counters["reads_ms"] = readSeconds * 1000 / static_cast<double>(state.iterations());
    if (readSeconds > 0) state.counters["ratio"] = loadSeconds / readSeconds;
}

}  // namespace

BENCHMARK(LoadFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_MAIN();
