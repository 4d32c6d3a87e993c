#pragma once
// The calls the calibration dialogs make on their spectral graph control, by dispatch id: one redraw is
// clearAll, setWaveLength, then the target and the sample curve when there are any, then Invalidate. A
// graph without a control, or one that refuses a call, leaves the dialog's data as it is.

#include <optional>
#include <vector>

#include "win32/WinTypes.h"

class CWnd;

namespace calibration_graph {

constexpr long kDispSetWaveLength = 52;
constexpr long kDispInvalidate = 53;
constexpr long kDispSetTarget = 54;
constexpr long kDispAddData = 55;
constexpr long kDispClearAll = 56;

constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kBlack = 0x000000;

struct Curve {
    std::vector<float> values;
    COLORREF colour = kBlack;
};

void redraw(CWnd& graph, std::vector<float> wavelengths, std::optional<Curve> target, std::optional<Curve> sample);

// The axes and looks the calibration dialogs give their graph when it is made; the wavelength calibration
// shows percentages on a fixed 0..100 axis.
void applyInitialProperties(CWnd& graph, bool percentAxis);

}  // namespace calibration_graph
