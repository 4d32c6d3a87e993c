#include "DmaDdrRamLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <stdlib.h>

#include "CAudioSinusgenerator.h"
#include "TempHome.h"
#include "generator/CSmartPtr.h"
#include "generator/DriverServices.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/board/Orlix.h"
#include "generator/board/OrlixBoard.h"
#include "generator/media/MediaFolder.h"

namespace {

constexpr std::uint64_t kLoaderMebibyte = 1048576;
constexpr std::uint64_t kHalf = 522240;  // (1 MiB - 4096) / 2, a multiple of 64
using Chunk = DmaDdrRamLoader::Chunk;

// Raises the abort flag at its n-th reading (from 1), as the owner would while a load runs.
class AbortingLoader : public DmaDdrRamLoader {
public:
    AbortingLoader(std::atomic<bool>& flag, int iAbortAt) : DmaDdrRamLoader(flag), m_flag(flag), m_iAbortAt(iAbortAt) {}

protected:
    bool AbortRequested() const override {
        if (++m_iReads == m_iAbortAt) m_flag.store(true);
        return DmaDdrRamLoader::AbortRequested();
    }

private:
    std::atomic<bool>& m_flag;
    int m_iAbortAt;
    mutable int m_iReads = 0;
};

// A bound board with a 1 MiB DMA buffer and 8 GiB of AV RAM (sparse), and a media folder holding
// "clips/bars.avf": 3 MiB + 777 bytes of pseudo-random content.
class DmaDdrRamLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        {
            CBtSettings settings;
            settings.setValue(kHardwareKey + "Board/DmaBufferSize", "1");
            settings.setValue(kHardwareKey + "Board/AvRamSize", "8192");
            settings.sync();
        }
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
        m_pci.Attach(CBtDriverAdapter::Create(kPciAdapterName));
        ASSERT_EQ(PavexCommon::DoInitialize(m_pci), S_OK);

        std::mt19937 random(74);
        m_file.resize(3 * kLoaderMebibyte + 777);
        for (auto& byte : m_file) byte = static_cast<std::uint8_t>(random() >> 24);
        const std::filesystem::path path = std::filesystem::path(BtMediaFolder()) / "clips/bars.avf";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(m_file.data()), static_cast<std::streamsize>(m_file.size()));
    }
    void TearDown() override {
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
    }

    static std::vector<std::uint8_t> Ram(std::uint64_t address, std::uint64_t length) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(OrlixBoard::ReadRam(address, length, bytes));
        return bytes;
    }
    std::vector<std::uint8_t> FileBytes(std::uint64_t offset, std::uint64_t length) const {
        return {m_file.begin() + static_cast<std::ptrdiff_t>(offset),
                m_file.begin() + static_cast<std::ptrdiff_t>(offset + length)};
    }
    static std::size_t Transfers() { return OrlixBoard::GetCallTexts("WriteCC").size(); }

    testing_support::TempHome m_home{"pavex-loader"};
    CSmartPtr<IBTDriverAdapterControl> m_pci;
    std::vector<std::uint8_t> m_file;
    std::atomic<bool> m_abort{false};
};

TEST_F(DmaDdrRamLoaderTest, AvRamHoldsTheFileBytesOfEveryChunk) {
    struct Case { const char* what; std::vector<Chunk> chunks; std::size_t transfers; };
    const Case cases[] = {
        {"offset off the sector and off 8 bytes", {{1001, 100000, 0x10000}}, 1},
        {"offset on 8 bytes but off the sector", {{4104, 5000, 0x20000}}, 1},
        {"smaller than a half, one read and one transfer", {{8192, 4096, 0x30000}}, 1},
        // Reads of 520192 bytes (a half in 4096-byte sectors): 5 pieces; then 5 and 3.
        {"many halves, above 4 GiB", {{12345, 2 * kLoaderMebibyte + 500000, 0x100000040ULL}}, 5},
        {"video then audio", {{0, 2 * kLoaderMebibyte, 0}, {2 * kLoaderMebibyte + 4096, kLoaderMebibyte - 3319, 0x80000000ULL}}, 8},
        {"up to the file's end", {{3 * kLoaderMebibyte, 777, 0x40000}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrlixBoard::ClearCallLog();
        DmaDdrRamLoader loader(m_abort);
        ASSERT_EQ(loader.LoadFile("clips/bars.avf", c.chunks), 0);
        EXPECT_EQ(loader.Progress(), 100);
        EXPECT_EQ(Transfers(), c.transfers);
        for (const Chunk& chunk : c.chunks)
            EXPECT_EQ(Ram(chunk.ramAddress, chunk.size), FileBytes(chunk.offset, chunk.size));
        EXPECT_EQ(OrlixBoard::GetState().iRefusedTransfers, 0);
    }
}

// The transfer block of a piece that starts 1001 bytes into the second half after an 8-byte move down.
TEST_F(DmaDdrRamLoaderTest, TransferBlockDescribesTheUsefulBytes) {
    DmaDdrRamLoader loader(m_abort);
    ASSERT_EQ(loader.LoadFile("clips/bars.avf", {{0, 64, 0}, {1001, 100, 0x5000}}), 0);
    EXPECT_EQ(OrlixBoard::GetCallTexts("SetStopCC"), std::vector<std::string>{"SetStopCC(0, 0, 0, 0)"});
    const auto blocks = OrlixBoard::GetCallTexts("InitCC");
    ASSERT_EQ(blocks.size(), 2u);
    // Words 3 and 4 the rounded length and its end, 6 the start of the data, relative to the region.
    EXPECT_EQ(blocks[0], "InitCC(0, [2 500 1 64 64 0 0 0 1 0 0 0 0 0 2])");
    EXPECT_EQ(blocks[1], "InitCC(0, [2 500 1 128 " + std::to_string(kHalf + 128) + " 0 " + std::to_string(kHalf) +
                             " 0 1 0 0 0 0 0 2])");
    EXPECT_EQ(OrlixBoard::GetCallTexts("CCAVGenWriteSeek"),
              (std::vector<std::string>{"CCAVGenWriteSeek(0, 0)", "CCAVGenWriteSeek(20480, 0)"}));
}

// tmpfs may refuse unbuffered opening; the loader then reads plainly.
TEST_F(DmaDdrRamLoaderTest, LoadsFromAFileSystemWithoutUnbufferedReads) {
    char pattern[] = "/dev/shm/pavex-loader-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) GTEST_SKIP() << "no /dev/shm";
    const std::filesystem::path folder(pattern);
    {
        CBtSettings settings;
        settings.setValue(kSoftwarePlatformKey + "Pavex/Directories/Media", QString::fromStdString(folder.string()));
        settings.sync();
    }
    std::ofstream(folder / "bars.avf", std::ios::binary)
        .write(reinterpret_cast<const char*>(m_file.data()), static_cast<std::streamsize>(m_file.size()));
    DmaDdrRamLoader loader(m_abort);
    const Chunk chunk{777, 2 * kLoaderMebibyte, 0x1000};
    EXPECT_EQ(loader.LoadFile("bars.avf", {chunk}), 0);
    EXPECT_EQ(Ram(chunk.ramAddress, chunk.size), FileBytes(chunk.offset, chunk.size));
    std::filesystem::remove_all(folder);
}

TEST_F(DmaDdrRamLoaderTest, EmptyChunksSucceedWithoutTransfer) {
    DmaDdrRamLoader loader(m_abort);
    EXPECT_EQ(loader.LoadFile("clips/bars.avf", {}), 0);
    EXPECT_EQ(loader.LoadFile("clips/bars.avf", {{0, 0, 0}, {500, 0, 4096}}), 0);
    EXPECT_EQ(loader.Progress(), 0);
    EXPECT_EQ(Transfers(), 0u);
}

TEST_F(DmaDdrRamLoaderTest, AbortDuringTheSecondChunkLeavesItPartlyLoaded) {
    // Readings: chunk 1 (1), its piece (2); chunk 2 (3), pieces (4, 5), abort at the third piece (6).
    AbortingLoader loader(m_abort, 6);
    const Chunk second{4096, 3 * kHalf, 0x200000};
    ASSERT_EQ(loader.LoadFile("clips/bars.avf", {{0, 1000, 0}, second}), 0);
    EXPECT_EQ(Ram(0, 1000), FileBytes(0, 1000));
    const std::uint64_t piece = kHalf / 4096 * 4096;  // one read, sector-aligned here
    EXPECT_EQ(Ram(second.ramAddress, piece), FileBytes(second.offset, piece));
    EXPECT_EQ(Ram(second.ramAddress + piece + 64, 64), std::vector<std::uint8_t>(64, 0));
    EXPECT_GT(loader.Progress(), 0);
    EXPECT_LT(loader.Progress(), 100);
}

TEST_F(DmaDdrRamLoaderTest, FailuresGiveTheirCodes) {
    struct Case { const char* what; std::string name; std::vector<Chunk> chunks; std::int32_t result; };
    const Case cases[] = {
        {"chunk past the file's end", "clips/bars.avf", {{3 * kLoaderMebibyte + 700, 1000, 0}}, 303758},
        {"chunk beyond the file", "clips/bars.avf", {{4 * kLoaderMebibyte, 64, 0}}, 303758},
        {"missing file", "clips/none.avf", {{0, 64, 0}}, 303750},
        {"missing folder: no sector size", "gone/bars.avf", {{0, 64, 0}}, 303758},
        {"name leaving the media folder", "../bars.avf", {{0, 64, 0}}, 303750},
        {"a folder", "clips", {{0, 64, 0}}, 303750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DmaDdrRamLoader loader(m_abort);
        EXPECT_EQ(loader.LoadFile(c.name, c.chunks), c.result);
    }
}

TEST_F(DmaDdrRamLoaderTest, LoadBufferMovesAGeneratedBlock) {
    AvAudioRecord settings;
    settings.mode = 2;
    settings.samplingRate = 48000;
    settings.resolution = 24;
    CAudioSinusgenerator generator;
    generator.Configure(&settings);
    std::uint8_t* pData = nullptr;
    std::uint32_t size = 0;
    generator.GetData(&pData, &size);
    const std::unique_ptr<std::uint8_t[]> block(pData);
    ASSERT_EQ(size, 1536000u);

    DmaDdrRamLoader loader(m_abort);
    ASSERT_EQ(loader.LoadBuffer(block.get(), {0, size, 0x7000000}), 0);
    EXPECT_EQ(loader.Progress(), 100);
    EXPECT_EQ(Transfers(), 3u);  // 1536000 bytes in halves of 522240
    EXPECT_EQ(Ram(0x7000000, size), std::vector<std::uint8_t>(block.get(), block.get() + size));
}

}  // namespace
