#pragma once
// Ids of the multi-point and the attribute measurement: their descriptions and controls in ZeltLumetra and
// their texts.

#include "win32/WinTypes.h"

namespace MultiPointIds {

constexpr UINT kMultiDialog = 6001;
constexpr int kFirstPointButton = 6002;
constexpr int kLastPointButton = 6026;
constexpr int kMultiFirstRadio = 6027;
constexpr int kMultiMeasureButton = 6032;
constexpr int kMultiResultGrid = 6033;
constexpr int kMultiColorSpaceCombo = 6034;

constexpr UINT kAttributeDialog = 6101;
constexpr int kAttributeFirstRadio = 6102;
constexpr int kAttributeMeasureButton = 1602;
constexpr int kAttributeResultGrid = 1203;
constexpr int kAttributeColorSpaceCombo = 1202;

constexpr int kRadioCount = 5;
constexpr int kSetupInstrumentButton = 6107;

constexpr UINT kTextSettingUp = 12017;
constexpr UINT kTextAttributeTitle = 12360;
constexpr UINT kTextContrastTitle = 11732;
constexpr UINT kTextRgbTitle = 11733;
constexpr UINT kTextRgbContrastTitle = 11734;

// Where the averaged measurement keeps the attribute dialog's colour space.
constexpr const char* kAttributeColorEntry = "MesAttribColor";
constexpr int kAttributeColorDefault = 1300;

}  // namespace MultiPointIds
