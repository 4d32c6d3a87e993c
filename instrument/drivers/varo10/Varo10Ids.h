#pragma once
// Numbers and names of the Varo-10A driver: its string table, its dialogs and its registry values.

#include "win32/WinTypes.h"

namespace varo10 {

// Texts of the driver's table.
constexpr UINT kTextNoResponse = 20099;
constexpr UINT kTextNoError = 20200;
constexpr UINT kTextRangeUnder = 20210;
constexpr UINT kTextCannotCalibrate = 20224;
constexpr UINT kTextXyz = 20212;
constexpr UINT kTextLvxy = 20213;
constexpr UINT kTextLvuv = 20214;
constexpr UINT kTextX = 20215;
constexpr UINT kTextY = 20216;
constexpr UINT kTextZ = 20217;
constexpr UINT kTextSmallX = 20218;
constexpr UINT kTextSmallY = 20219;
constexpr UINT kTextU = 20220;
constexpr UINT kTextV = 20221;
constexpr UINT kTextLv = 20222;

// Error numbers the driver gives itself.
constexpr int kErrorNoResponse = 99;
constexpr int kErrorRangeUnder = 113;
// Warnings of "OK00" and "OK13".
constexpr int kWarningNone = 200;
constexpr int kWarningRangeUnder = 213;
// The warning id a measurement record carries when the meter reported "range under".
constexpr int kRecordWarningRangeUnder = 10;

// Vocabrix messages of the port.
constexpr UINT kMessagePortNotOpened = 23001;
constexpr UINT kMessagePortNotClosed = 23002;

// Dialog "Instrument Settings".
constexpr UINT kDialogSettings = 2001;
constexpr int kComboMode = 2002;
constexpr int kComboSpeed = 2003;
constexpr int kComboCalibrationMode = 2004;

// Dialog "White Calibration".
constexpr UINT kDialogCalibration = 2101;
constexpr int kComboMethod = 2102;
constexpr int kComboObserver = 2103;
constexpr int kComboIlluminant = 2104;
constexpr int kComboColorSpace = 2105;
constexpr int kLabelFirst = 2109;
constexpr int kEditFirst = 2110;
constexpr int kLabelSecond = 2111;
constexpr int kEditSecond = 2112;
constexpr int kLabelThird = 2113;
constexpr int kEditThird = 2114;

// Colour-space codes of the registry and the colour library.
constexpr int kColorSpaceXyz = 1000;
constexpr int kColorSpaceLvxy = 1300;
constexpr int kColorSpaceLvuv = 1500;

// Registry: HKEY_LOCAL_MACHINE "SoftWare\Lumetra", section "Varo-10A" unless named otherwise.
inline constexpr const char* kApplicationKey = "Lumetra";
inline constexpr const char* kSection = "Varo-10A";
inline constexpr const char* kSectionCommon = "Common";
inline constexpr const char* kValuePort = "MeasurementCOM";
inline constexpr const char* kValueMode = "MeasurementMode";
inline constexpr const char* kValueSpeed = "MeasurementSpeed";
inline constexpr const char* kValueCalibrationMode = "CalibrationMode";
inline constexpr const char* kValueColorSpace = "ColorSpace";
// "0CalibWhite", "1CalibWhite", "2CalibWhite": the white's three values in the chosen colour space.
inline constexpr const char* kValueWhite[3] = {"0CalibWhite", "1CalibWhite", "2CalibWhite"};

}  // namespace varo10
