#pragma once
// Numbers of the measurement dialog: its controls, timers and messages, the texts it shows, and the
// statistics slots it averages in.

#include "win32/Messages.h"
#include "win32/WinTypes.h"

namespace devolux_ids {

// The "Measurement" dialog and its controls.
constexpr UINT kDialogMeasurement = 5301;
constexpr int kStaticIntervalTime = 1702;
constexpr int kStaticStatus = 1703;
constexpr int kStaticSeries = 1704;
constexpr int kProgressSeries = 1705;
constexpr int kStaticAverage = 1706;
constexpr int kProgressAverage = 1707;
constexpr int kStaticMeasuringTime = 1708;
constexpr int kProgressMeasuring = 1709;
constexpr int kStaticRestTime = 1710;

// The dialog's timers: the next measurement of the series, and the remaining-time display.
constexpr UINT_PTR kTimerInterval = 1224;
constexpr UINT_PTR kTimerClock = 1225;
constexpr UINT kClockPeriodMs = 100;

// The series is complete (the dialog to itself).
constexpr UINT kMessageMeasureEnd = WM_USER + 202;
// The driver to the window it measures for: the measuring time as a progress range in 1/100 s, then
// the progress position.
constexpr UINT kMessageProgressRange = WM_USER + 500;
constexpr UINT kMessageProgressPosition = WM_USER + 501;
// The dialog to the main window: a measurement of the series is finished and can be fetched.
constexpr UINT kMessageMeasurementFinished = WM_USER + 502;

// Texts of Devolux's own string table.
constexpr UINT kTextObserverOrIlluminantDisagree = 10004;
constexpr UINT kTextMeasuring = 11000;
constexpr UINT kTextWaitingForMeasurement = 11001;
constexpr UINT kTextMeasuringSkip = 11002;

// Averaging uses the statistics slots 6 to 10, one per output of the data format.
constexpr int kFirstAveragingSlot = 6;
constexpr int kAveragingSlots = 5;
// Values added for averaging carry no pass or fail judgement.
constexpr int kJudgementNone = 2;
// Colour values (X, Y, Z) are averaged as if they stood at the positions 310, 320 and 330.
constexpr int kColourValuesFirstPosition = 310;
constexpr int kColourValuesLastPosition = 330;
constexpr int kColourValuesPitch = 10;

// The instrument whose driver reports no progress before it measures.
constexpr const char* kInstrumentNameVaro10 = "Varo-10A";

}  // namespace devolux_ids
