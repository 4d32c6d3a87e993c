/*
 * Drives the transfer path from the DMA buffer into the AV RAM and reads the RAM back to see what
 * arrived. A transfer takes three steps in order: InitCC hands over a block describing the byte
 * range, CCAVGenWriteSeek sets the RAM address, and WriteCC moves the bytes. The tests cover the
 * limits of the RAM and of the buffer, the sizes taken from the settings, and the loss of the
 * block on a stop.
 */
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "BoardFixture.h"

namespace {

constexpr std::uint64_t kMiB = 1048576;
constexpr std::uint64_t kTwoGiB = 2048 * kMiB;

struct Dma {
    std::uint8_t* buffer = nullptr;
    std::uint32_t mib = 0;
};

Dma dmaBuffer() {
    Dma dma;
    dma.buffer = static_cast<std::uint8_t*>(GetNPBufferPointerCC(0, &dma.mib));
    return dma;
}

// Moves bytes as the AV-RAM loader does: they lie dataOffset bytes into the piece of the buffer that
// starts p bytes after its start + 4096, and the transfer is rounded up to 64 bytes.
int transfer(const Dma& dma, std::uint64_t ramAddress, const std::vector<std::uint8_t>& bytes, std::int32_t p,
             std::int32_t dataOffset, std::uint32_t& result) {
    std::memcpy(dma.buffer + 4096 + p + dataOffset, bytes.data(), bytes.size());
    // Rounds up to a multiple of 64: 8 + 100 bytes give (108 + 63) / 64 * 64 = 128.
    const std::int32_t length = (dataOffset + static_cast<std::int32_t>(bytes.size()) + 63) / 64 * 64;
    // Words 4 and 6 are the end and begin of the range, counted from the buffer's start + 4096.
    // The transfer carries their difference, length - dataOffset, so 128 with an offset of 8 moves
    // 120 bytes.
    const std::int32_t block[15] = {2, 500, 1, length, p + length, 0, p + dataOffset, 0, 1, 0, 0, 0, 0, 0, 2};
    // A failed set-up gives -1, which keeps it apart from the 0 of a refused WriteCC.
    if (InitCC(0, block) == 0) return -1;
    if (CCAVGenWriteSeek(static_cast<std::uint32_t>(ramAddress), static_cast<std::uint32_t>(ramAddress >> 32)) == 0)
        return -1;
    return WriteCC(0, dma.buffer + 4096 + p, 0, 0, &result, 0);
}

// Bytes counting up from first and wrapping after 255, so that shifted or swapped data shows in a
// comparison.
std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

std::vector<std::uint8_t> ram(std::uint64_t address, std::uint64_t length) {
    std::vector<std::uint8_t> bytes;
    // An EXPECT, since the fatal ASSERT macros can only be used in functions that return void.
    EXPECT_TRUE(OrlixBoard::ReadRam(address, length, bytes));
    return bytes;
}

}  // namespace

TEST_F(BoardTest, TheDmaBufferIsPageAlignedAndOfTheConfiguredSize) {
    const Dma dma = dmaBuffer();
    ASSERT_NE(dma.buffer, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dma.buffer) % 4096, 0u);
    EXPECT_EQ(dma.mib, 32u);
    EXPECT_EQ(GetNPBufferPointerCC(0, nullptr), nullptr);
    // Starts non-zero to show that the refused call clears the size.
    std::uint32_t mib = 5;
    EXPECT_EQ(GetNPBufferPointerCC(1, &mib), nullptr);  // one board only
    EXPECT_EQ(mib, 0u);
    // The loader fills the whole reported size and the page behind it belongs to the buffer.
    std::memset(dma.buffer, 0xCC, dma.mib * kMiB + 4096);

    RestartWith({{"DmaBufferSize", "4"}});
    EXPECT_EQ(dmaBuffer().mib, 4u);
}

TEST_F(BoardTest, BytesWrittenAtTheStartAndAtTheEndOfTheAvRamReadBack) {
    ASSERT_EQ(CCGetAVGenRAMSize(), 2048u);
    ASSERT_EQ(OrlixBoard::RamSizeBytes(), kTwoGiB);
    const Dma dma = dmaBuffer();
    ASSERT_NE(dma.buffer, nullptr);
    ASSERT_EQ(SetStopCC(0, 0, 0, 0), 1);

    std::uint32_t result = 0;
    const auto first = pattern(64, 1);
    ASSERT_EQ(transfer(dma, 0, first, 0, 0, result), 1);
    EXPECT_EQ(result, 64u);
    const auto last = pattern(64, 101);
    // Ends exactly at 2 GiB, the last position that is still allowed.
    ASSERT_EQ(transfer(dma, kTwoGiB - 64, last, 0, 0, result), 1);
    EXPECT_EQ(result, 64u);

    EXPECT_EQ(ram(0, 64), first);
    EXPECT_EQ(ram(kTwoGiB - 64, 64), last);
    EXPECT_EQ(ram(64, 4), std::vector<std::uint8_t>(4, 0));  // never written
    // Two pages of the 2 GiB exist, one at each end.
    EXPECT_EQ(OrlixBoard::RamPagesInUse(), 2u);
    // The transfer moved the address on by its length: 2 GiB - 64 + 64.
    EXPECT_EQ(OrlixBoard::GetState().uSeekAddress, kTwoGiB);
    EXPECT_EQ(OrlixBoard::GetState().iRefusedTransfers, 0);
}

TEST_F(BoardTest, ATransferPastTheEndOfTheAvRamIsRefusedAndCounted) {
    const Dma dma = dmaBuffer();
    // Starts at 99 so that the 0 expected below must have been written by the refused call.
    std::uint32_t result = 99;
    // Only the second 64 of the 128 bytes lie past the end, yet nothing is written: a transfer is
    // refused whole, as the zeros read back below show.
    ASSERT_EQ(transfer(dma, kTwoGiB - 64, pattern(128, 1), 0, 0, result), 0);
    EXPECT_EQ(result, 0u);
    ASSERT_EQ(transfer(dma, kTwoGiB, pattern(64, 1), 0, 0, result), 0);
    ASSERT_EQ(transfer(dma, 0xFFFFFFFFFFFFFFC0ull, pattern(64, 1), 0, 0, result), 0);  // the end wraps in 64 bits
    EXPECT_EQ(OrlixBoard::GetState().iRefusedTransfers, 3);
    EXPECT_EQ(ram(kTwoGiB - 64, 64), std::vector<std::uint8_t>(64, 0));
    // Neither the refused transfers nor the read just above brought a page into being.
    EXPECT_EQ(OrlixBoard::RamPagesInUse(), 0u);
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(OrlixBoard::ReadRam(kTwoGiB - 64, 65, bytes));
}

TEST_F(BoardTest, ATransferMovesTheBytesFromWordSixToWordFourOfItsBlock) {
    const Dma dma = dmaBuffer();
    // The second 16 MiB half, with the useful bytes 8 bytes in; 8 + 100 bytes round up to 128, so the
    // transfer carries 120 bytes: the 100 and 20 bytes of the buffer behind them.
    const std::int32_t p = 16 * kMiB;
    // Must come before the transfer, which copies its 100 bytes over part of this fill; the 20
    // bytes after them then have a known value.
    std::memset(dma.buffer + 4096 + p, 0xCC, 256);
    const auto bytes = pattern(100, 7);
    std::uint32_t result = 0;
    ASSERT_EQ(transfer(dma, 3 * kMiB + 10, bytes, p, 8, result), 1);
    EXPECT_EQ(result, 120u);
    std::vector<std::uint8_t> expected = bytes;
    expected.resize(120, 0xCC);
    EXPECT_EQ(ram(3 * kMiB + 10, 120), expected);
    EXPECT_EQ(ram(3 * kMiB + 130, 1), std::vector<std::uint8_t>{0});
    // The log gives the pointer as an offset into the buffer, here 4096 + 16777216 = 16781312, so
    // the text does not depend on where the buffer was allocated.
    EXPECT_EQ(OrlixBoard::GetCallTexts("WriteCC"),
              std::vector<std::string>{"WriteCC(0, dma+" + std::to_string(4096 + p) + ", 0, 0, 0)"});
}

TEST_F(BoardTest, ABlockOutsideTheBufferOrWithoutSetUpMovesNothing) {
    const Dma dma = dmaBuffer();
    std::uint32_t result = 0;
    ASSERT_EQ(WriteCC(0, dma.buffer, 0, 0, &result, 0), 0);  // no block yet

    // Offsets count from start + 4096 and the buffer has one page beyond its 32 MiB, so the
    // largest valid end is the full 32 MiB.
    const std::int32_t reach = static_cast<std::int32_t>(32 * kMiB);
    struct Case {
        const char* what;
        std::int32_t begin, end;
        int written;
    };
    const Case cases[] = {
        {"up to the end of the buffer", reach - 64, reach, 1},
        {"past the end of the buffer", reach - 64, reach + 64, 0},
        {"before the buffer", -64, 0, 0},
        {"backwards", 128, 64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t block[15] = {2, 500, 1, 64, c.end, 0, c.begin, 0, 1, 0, 0, 0, 0, 0, 2};
        ASSERT_EQ(InitCC(0, block), 1);
        // Back to RAM address 0 for each case, so that a refusal can only come from the range in
        // the block.
        ASSERT_EQ(CCAVGenWriteSeek(0, 0), 1);
        EXPECT_EQ(WriteCC(0, dma.buffer, 0, 0, &result, 0), c.written);
    }
    // None of them passed the end of the AV RAM.
    EXPECT_EQ(OrlixBoard::GetState().iRefusedTransfers, 0);

    // A stop drops the block.
    ASSERT_EQ(SetStopCC(0, 0, 0, 0), 1);
    EXPECT_FALSE(OrlixBoard::GetState().dmaBlock.has_value());
    EXPECT_EQ(WriteCC(0, dma.buffer, 0, 0, &result, 0), 0);
}

TEST_F(BoardTest, TheAvRamSizeComesFromTheSettingsStoreWithinItsRange) {
    struct Case {
        const char* stored;
        std::uint32_t mib;
    };
    const Case cases[] = {{"4096", 4096}, {"1024", 1024}, {"0", 0}, {"65537", 2048}, {"-1", 2048}, {"12x", 2048}};
    // 0 is a valid size and means no RAM, while a number out of range or text that is not a number
    // falls back to 2048.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RestartWith({{"AvRamSize", c.stored}});
        EXPECT_EQ(CCGetAVGenRAMSize(), c.mib);
        // kMiB is 64 bits wide, which the product needs: 4096 MiB are 4294967296 bytes, one more
        // than 32 bits can hold.
        EXPECT_EQ(OrlixBoard::RamSizeBytes(), c.mib * kMiB);
    }
}
