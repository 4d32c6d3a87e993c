/*
 * Maps a wavelength to a colour by linear ramps between fixed limits, with constant colours below
 * 380 and from 780 up. Neighbouring ramps meet at their limits, so moving a limit means changing
 * its factor too.
 */
#include "framework/WavelengthToColor.h"

#include "framework/PixelMath.h"

namespace graphfw {
namespace {

// Each channel is the truncated value of which only the low 8 bits count.
BYTE channel(float value) {
    return static_cast<BYTE>(static_cast<unsigned>(truncToPixel(value)) & 0xFFu);
}

}  // namespace

COLORREF WavelengthToColor(float nm) {
    // Single-precision factors: 155/65, 255/45, 255/55, 255/15, 75/220 and 255/90.
    constexpr float kBlueRise = 2.3846154f;
    constexpr float kGreenRise = 5.6666665f;
    constexpr float kBlueFall = 4.6363635f;
    constexpr float kRedRise = 17.0f;
    constexpr float kRedFall = 0.34090909f;
    constexpr float kGreenFall = 2.8333333f;
    if (nm < 380.0f) return RGB(0, 0, 100);
    if (nm < 445.0f) return RGB(0, 0, channel(100.0f + (nm - 380.0f) * kBlueRise));
    if (nm < 490.0f) return RGB(0, channel((nm - 445.0f) * kGreenRise), 255);
    if (nm < 545.0f) return RGB(0, 255, channel(255.0f - (nm - 490.0f) * kBlueFall));
    if (nm < 560.0f) return RGB(channel((nm - 545.0f) * kRedRise), 255, 0);
    // At 600, red is 255 - 40 * 0.3409 = 241 and green 255 - 40 * 2.8333 = 141, both truncated.
    if (nm < 650.0f) return RGB(channel(255.0f - (nm - 560.0f) * kRedFall), channel(255.0f - (nm - 560.0f) * kGreenFall), 0);
    // Red continues the same ramp from 560 and reaches 180 at 780, where the constant takes over.
    if (nm < 780.0f) return RGB(channel(255.0f - (nm - 560.0f) * kRedFall), 0, 0);
    return RGB(180, 0, 0);
}

}  // namespace graphfw
