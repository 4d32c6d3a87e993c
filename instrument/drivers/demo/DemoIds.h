#pragma once
// Numbers of the simulated instrument.

#include "win32/WinTypes.h"

namespace demo_ids {

// Texts of the driver's string table.
constexpr UINT kTextZeroNotDone = 25011;
constexpr UINT kTextWhiteNotDone = 25012;
constexpr UINT kTextCalibrationNotDone = 25013;
constexpr UINT kTextZeroNotDoneBox = 25014;

// The connection dialog and its model list.
constexpr UINT kDialogConnection = 4000;
constexpr int kComboModel = 4001;

// Progress messages to the progress window (WM_USER + 500 and + 501).
constexpr UINT kMessageProgressRange = 1524;
constexpr UINT kMessageProgressPosition = 1525;

// A simulated measurement takes this long; progress runs in hundredths of a second.
constexpr DWORD kMeasuringTimeMs = 100;
constexpr DWORD kProgressStepMs = 10;

// Simulated models.
constexpr int kModelNone = 0;
constexpr int kModelVaro20 = 1;
constexpr int kModelVaro10 = 2;
constexpr int kModelVaro30 = 3;

// Measurement colours: 0 to 3 select a stored spectrum, 4 the white one dimmed.
constexpr int kColourDimmedWhite = 4;
constexpr double kDimFactor = 0.00625;

}  // namespace demo_ids
