/*
 * Builds a board from its stored settings and gathers its state into one value.
 */
#include "CBoardModel.h"

namespace {

constexpr std::uint64_t kMiB = 1048576;

}  // namespace

// ram and dma are sized from settings, so settings must stay declared before them.
CBoardModel::CBoardModel()
    : settings(BoardSettings::Read()),
      ram(static_cast<std::uint64_t>(settings.uAvRamMiB) * kMiB),
      dma(settings.uDmaBufferMiB) {}

OrlixBoard::State CBoardModel::Snapshot() const {
    OrlixBoard::State state = config;
    state.dmaBlock = dma.Block();
    state.uSeekAddress = dma.SeekAddress();
    state.play = play.State();
    state.iCurrentFrame = play.CurrentFrame();
    state.iFrameCount = play.FrameCount();
    state.iWindowFirst = play.WindowFirst();
    state.iWindowLast = play.WindowLast();
    return state;
}
