#pragma once
// The AV generator's play model: stopped, running or paused over a window of the loaded frames. While it
// runs the frame advances with the platform clock (win32/Clock.h) at the configured frame rate and wraps
// within the window; nothing runs in the background, the frame is worked out when it is asked for.

#include <array>
#include <cstdint>

#include "OrlixBoard.h"

class CAvPlayModel {
public:
    // Takes the frame count and rate from a generator configuration; the window becomes all frames.
    void Configure(const std::array<std::int32_t, 17>& config);
    void Start();
    void Stop();
    // The current frame after holding (bPause) or releasing the picture.
    int Pause(bool bPause);
    // False, and nothing changed, for an unknown mode or a window that is empty.
    bool WindowPlay(int iMode, int iFirst, int iLast);

    OrlixBoard::PlayState State() const { return m_state; }
    int CurrentFrame() const;
    int FrameCount() const { return m_iFrameCount; }
    int WindowFirst() const { return m_iFirst; }
    int WindowLast() const { return m_iLast; }

    // The frames one configuration's video size holds (at least 1).
    static int FramesOf(const std::array<std::int32_t, 17>& config);

private:
    // Holds the frame reached now as the new starting point.
    void Anchor(int iFrame);
    int Clamp(int iFrame) const;

    OrlixBoard::PlayState m_state = OrlixBoard::PlayState::Stopped;
    int m_iFrameCount = 1;
    int m_iFirst = 1;
    int m_iLast = 1;
    std::int64_t m_iRateMilliHz = 0;
    int m_iAnchorFrame = 1;            // the frame at m_uAnchorTick, or the held frame
    std::uint64_t m_uAnchorTick = 0;
};
