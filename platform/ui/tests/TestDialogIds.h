#pragma once
// The ids of the dialogs in TestDialogs.txt that several tests open.

#include "win32/WinTypes.h"

constexpr UINT kSettingsDialog = 100;
constexpr int kCountEdit = 101;
constexpr int kColourCombo = 102;
constexpr int kAveragedCheck = 103;
constexpr UINT kLimitsDialog = 200;
constexpr int kLowEdit = 201;
constexpr int kNameEdit = 202;
constexpr int kSampleRadio = 203;
constexpr int kTargetRadio = 204;
