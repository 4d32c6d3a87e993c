#pragma once
// Ids of the measurement dialogs: their descriptions and controls in ZeltLumetra, their texts, the grid's
// message to its owner and the check-box cell control.

#include "win32/WinTypes.h"

namespace MeasureIds {

constexpr UINT kAverageDialog = 1601;

constexpr int kColorSpaceCombo = 1202;
constexpr int kGridControl = 1203;
constexpr int kMeasureButton = 1602;
constexpr int kCheckAllButton = 1603;
constexpr int kUncheckAllButton = 1604;
constexpr int kStoreSinglesCheck = 1702;

// A grid cell changed or is being validated; wParam the row, lParam the column.
constexpr UINT kCellChanged = 38000;
// The check-box cell control the measurement grids register.
constexpr WORD kCheckBoxControl = 52516;

constexpr UINT kTextNoMeasurementChecked = 11162;
constexpr UINT kTextBankHeader = 11404;
constexpr UINT kTextAverage = 11503;
constexpr UINT kTextDeviation = 11504;
constexpr UINT kTextNoValue = 11515;
constexpr UINT kTextMeasuring = 12015;

// Devolux::doMeasurement: the instrument was lost.
constexpr int kInstrumentLost = -10;

}  // namespace MeasureIds
