// The DMA functions of the driver: the buffer, the transfer block, the seek address and the transfer.
#include "CBoardCall.h"
#include "CallArguments.h"
#include "Orlix.h"

using orlix_detail::Arguments;
using orlix_detail::BlockText;
using orlix_detail::CopyBlock;

namespace {

constexpr int kOnlyBoard = 0;
constexpr std::size_t kBlockWords = 15;

// A buffer address as "dma+offset" when it lies in the board's buffer.
std::string bufferText(const CDmaEngine& dma, const void* p) {
    // Null gets its own text, so the log tells a missing buffer from one outside the DMA buffer. A
    // pointer 4096 bytes past the start reads "dma+4096".
    if (p == nullptr) return "null";
    if (const auto offset = dma.OffsetOf(p)) return "dma+" + std::to_string(*offset);
    return "outside";
}

}  // namespace

void* GetNPBufferPointerCC(int iBoard, std::uint32_t* puSizeMiB) {
    CBoardCall call("GetNPBufferPointerCC", Arguments(iBoard));
    // Cleared before the checks, so a failed call never leaves an old size with the caller.
    if (puSizeMiB != nullptr) *puSizeMiB = 0;
    if (!call.Usable() || iBoard != kOnlyBoard || puSizeMiB == nullptr) return nullptr;
    void* buffer = call.Board().dma.Buffer();
    if (buffer != nullptr) *puSizeMiB = call.Board().dma.BufferMiB();
    return buffer;
}

// Success means only that the block was handed over; whether its transfer is possible shows in the
// result of WriteCC.
int InitCC(int iBoard, const std::int32_t* pBlock) {
    CBoardCall call("InitCC", Arguments(iBoard, BlockText(pBlock, kBlockWords)));
    if (!call.Usable() || iBoard != kOnlyBoard || pBlock == nullptr) return 0;
    call.Board().dma.SetBlock(CopyBlock<kBlockWords>(pBlock));
    return 1;
}

int CCAVGenWriteSeek(std::uint32_t uAddressLow, std::uint32_t uAddressHigh) {
    CBoardCall call("CCAVGenWriteSeek", Arguments(uAddressLow, uAddressHigh));
    if (!call.Usable()) return 0;
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    // High 1 and low 0x1000 give 0x100001000.
    call.Board().dma.Seek((static_cast<std::uint64_t>(uAddressHigh) << 32) | uAddressLow);
    return 1;
}

// pBuffer and the reserved values only go into the log. What is moved, and to where, comes from
// the block of InitCC and the address of CCAVGenWriteSeek, so both have to be set beforehand.
int WriteCC(int iBoard, void* pBuffer, int iReserved1, int iReserved2, std::uint32_t* puResult, int iReserved3) {
    CBoardCall call("WriteCC", {});
    CBoardModel& board = call.Board();
    // The text needs the board's DMA engine, which is reached through the call object. The call is
    // therefore logged without arguments first, and its entry, still the newest, is completed
    // here.
    board.log.back().arguments = Arguments(iBoard, bufferText(board.dma, pBuffer), iReserved1, iReserved2, iReserved3);
    if (puResult != nullptr) *puResult = 0;
    if (!call.Usable() || iBoard != kOnlyBoard) return 0;
    std::uint64_t written = 0;
    const CDmaEngine::Outcome outcome = board.dma.Write(board.ram, written);
    // Only a transfer past the end of the RAM counts as refused; the other failures return 0
    // without being counted.
    if (outcome == CDmaEngine::Outcome::PastRamEnd) ++board.config.iRefusedTransfers;
    if (outcome != CDmaEngine::Outcome::Written) return 0;
    if (puResult != nullptr) *puResult = static_cast<std::uint32_t>(written);
    return 1;
}

// The four arguments are logged and have no other effect.
int SetStopCC(int iArgument1, int iArgument2, int iArgument3, int iArgument4) {
    CBoardCall call("SetStopCC", Arguments(iArgument1, iArgument2, iArgument3, iArgument4));
    if (!call.Usable()) return 0;
    call.Board().dma.Stop();
    return 1;
}
