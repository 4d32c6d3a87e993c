/*
 * Works out the shown frame from an anchor, a frame paired with the clock tick at which it was
 * current, instead of counting frames as time passes. Changes of state, window or configuration
 * set a new anchor, and those that carry on from the present picture read the current frame before
 * they alter anything it depends on. Frames count from 1.
 */
#include "CAvPlayModel.h"

#include <algorithm>
#include <limits>

#include "win32/Clock.h"

namespace {

constexpr int kWordWidth = 1;
constexpr int kWordHeight = 2;
constexpr int kWordFrameRate = 4;
constexpr int kWordColourFormat = 5;
constexpr int kWordBitsPerComponent = 6;
constexpr int kWordVideoSizeLow = 9;
constexpr int kWordVideoSizeHigh = 10;
constexpr int kColourFormat422 = 2;

std::uint64_t now() { return win32::currentClock().now(); }

}  // namespace

int CAvPlayModel::FramesOf(const std::array<std::int32_t, 17>& config) {
    const std::int64_t width = config[kWordWidth];
    const std::int64_t height = config[kWordHeight];
    const std::int64_t bits = config[kWordBitsPerComponent];
    // Beyond these no picture exists; they also keep the product below in range.
    if (width <= 0 || height <= 0 || bits <= 0 || width > 65535 || height > 65535 || bits > 64) return 1;
    // 4:2:2 carries two samples a pixel, RGB and 4:4:4 three.
    const std::int64_t samples = config[kWordColourFormat] == kColourFormat422 ? 2 : 3;
    // 1920 x 1080 in 4:2:2 at 10 bits is 1920 * 1080 * 2 * 10 / 8 = 5184000 bytes, so a video size
    // of 51840000 holds 10 frames.
    const std::uint64_t frameBytes = static_cast<std::uint64_t>(width * height * samples * bits / 8);
    // Both words pass through uint32_t first; a low word with its top bit set would otherwise
    // sign-extend into the high half.
    const std::uint64_t videoSize = static_cast<std::uint32_t>(config[kWordVideoSizeLow]) |
                                    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(config[kWordVideoSizeHigh])) << 32);
    if (frameBytes == 0) return 1;
    const std::uint64_t frames = videoSize / frameBytes;
    return static_cast<int>(std::clamp<std::uint64_t>(frames, 1, std::numeric_limits<int>::max()));
}

void CAvPlayModel::Configure(const std::array<std::int32_t, 17>& config) {
    // Read under the old rate and window, then clamped because the new configuration may hold
    // fewer frames.
    const int current = CurrentFrame();
    m_iFrameCount = FramesOf(config);
    m_iRateMilliHz = std::max<std::int64_t>(config[kWordFrameRate], 0);
    m_iFirst = 1;
    m_iLast = m_iFrameCount;
    Anchor(Clamp(current));
}

void CAvPlayModel::Start() {
    // Anchored before the state changes: from a pause the held frame gets a fresh tick, so the
    // time spent held is not counted as play.
    Anchor(CurrentFrame());
    m_state = OrlixBoard::PlayState::Running;
}

void CAvPlayModel::Stop() {
    m_state = OrlixBoard::PlayState::Stopped;
    Anchor(m_iFirst);
}

int CAvPlayModel::Pause(bool bPause) {
    const int current = CurrentFrame();
    if (bPause && m_state == OrlixBoard::PlayState::Running) {
        Anchor(current);
        m_state = OrlixBoard::PlayState::Paused;
    } else if (!bPause && m_state == OrlixBoard::PlayState::Paused) {
        Anchor(current);
        m_state = OrlixBoard::PlayState::Running;
    }
    return current;
}

bool CAvPlayModel::WindowPlay(int iMode, int iFirst, int iLast) {
    if (iMode == 1) {
        const int first = Clamp(iFirst);
        const int last = Clamp(iLast);
        if (first > last) return false;
        m_iFirst = first;
        m_iLast = last;
        Anchor(first);
        return true;
    }
    if (iMode == 0) {
        // Taken before the window widens, since the wrap depends on it; an iFirst below 1 means
        // carry on from here.
        const int current = CurrentFrame();
        m_iFirst = 1;
        m_iLast = m_iFrameCount;
        Anchor(iFirst >= 1 ? Clamp(iFirst) : current);
        return true;
    }
    return false;
}

int CAvPlayModel::CurrentFrame() const {
    if (m_state != OrlixBoard::PlayState::Running || m_iRateMilliHz == 0) return m_iAnchorFrame;
    const std::uint64_t elapsedMs = now() - m_uAnchorTick;
    // The rate is in thousandths of a frame per second and the time in milliseconds: 2000 ms at
    // 25000 gives 50 frames.
    const std::uint64_t advanced = elapsedMs * static_cast<std::uint64_t>(m_iRateMilliHz) / 1000000;
    const std::uint64_t length = static_cast<std::uint64_t>(m_iLast - m_iFirst) + 1;
    // In a window of 1 to 10 with the anchor at 8, 5 more frames give (7 + 5) % 10 = 2, which is
    // frame 3.
    const std::uint64_t offset = (static_cast<std::uint64_t>(m_iAnchorFrame - m_iFirst) + advanced) % length;
    return m_iFirst + static_cast<int>(offset);
}

void CAvPlayModel::Anchor(int iFrame) {
    m_iAnchorFrame = iFrame;
    m_uAnchorTick = now();
}

int CAvPlayModel::Clamp(int iFrame) const {
    return std::clamp(iFrame, 1, m_iFrameCount);
}
