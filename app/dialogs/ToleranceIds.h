#pragma once
// Ids of the per-target and the default tolerance dialogs: their descriptions and controls in ZeltLumetra,
// their texts and the grid's cell controls and notifications.

#include "win32/WinTypes.h"

namespace ToleranceIds {

constexpr UINT kSettingDialog = 3901;
constexpr UINT kDefaultDialog = 5801;

constexpr int kTargetNameText = 3903;
constexpr int kFirstLabelText = 3904;  // .. 3906
constexpr int kFirstValueText = 3907;  // .. 3909
constexpr int kRecordCombo = 3402;     // the bank combo of the default dialog
constexpr int kColorSpaceCombo = 1202;
constexpr int kGridControl = 1203;

// Polygon slot k (0..4): in use 5802 + 4k, name 5803 + 4k, edit 5804 + 4k, clear 5805 + 4k.
constexpr int kPolygonSlots = 5;
constexpr int kFirstPolygonControl = 5802;
constexpr int kLastPolygonControl = 5821;
constexpr int polygonCheck(int slot) { return kFirstPolygonControl + 4 * slot; }
constexpr int polygonName(int slot) { return kFirstPolygonControl + 1 + 4 * slot; }
constexpr int polygonEdit(int slot) { return kFirstPolygonControl + 2 + 4 * slot; }
constexpr int polygonClear(int slot) { return kFirstPolygonControl + 3 + 4 * slot; }

constexpr WORD kNumberControl = 11099;
constexpr WORD kCheckBoxControl = 52516;

// A cell changed (check box toggled, or a limit cell being validated); wParam row, lParam column.
constexpr UINT kCellChanged = 38000;
// The number cell was left with an accepted value, or after it refused one.
constexpr UINT kCellEditEnd = 47250;
constexpr UINT kCellEditRefused = 47200;

constexpr UINT kTextUpperHeader = 11417;
constexpr UINT kTextLowerHeader = 11418;
constexpr UINT kTextUseHeader = 11419;
constexpr UINT kTextNoLimit = 11515;
constexpr UINT kTextRange = 11770;
constexpr UINT kTextAbove = 11771;
constexpr UINT kTextBelow = 11772;
constexpr UINT kTextCaption = 11773;
// The same texts for each limit column, naming the limit: below the minimum, above the maximum.
constexpr UINT kTextUpperBelow = 11790;
constexpr UINT kTextUpperAbove = 11791;
constexpr UINT kTextLowerBelow = 11792;
constexpr UINT kTextLowerAbove = 11793;
// A limit typed past the other one of its row: %1 the limit typed, %2 the other.
constexpr UINT kTextUpperBelowLower = 11794;
constexpr UINT kTextLowerAboveUpper = 11795;

// Group of a record (the record combo's value and text).
constexpr int kGroupProperty = 2010;

}  // namespace ToleranceIds
