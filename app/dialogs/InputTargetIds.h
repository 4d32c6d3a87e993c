#pragma once
// Resource, control and text ids of the two target input dialogs (typed colour values and spectra).

#include "win32/WinTypes.h"

namespace InputTargetIds {

constexpr UINT kValuesDialog = 1201;
constexpr UINT kSpectrumDialog = 1301;

// Colour values: the colour space, the labels and edits of the three values.
constexpr int kColorSpaceCombo = 1202;
constexpr int kFirstLabel = 1204;   // 1204 .. 1206
constexpr int kFirstValue = 1208;   // 1208 .. 1210
// Both dialogs: the bank on show.
constexpr int kBankCombo = 1303;
// Spectra: the grid, load and save, the name (label and edit) and the bank label.
constexpr int kSpectrumGrid = 1203;
constexpr int kLoadButton = 1305;
constexpr int kSaveButton = 1306;
constexpr int kNameLabel = 1307;
constexpr int kNameEdit = 1308;
constexpr int kBankLabel = 1309;
constexpr WORD kNumberControl = 11099;

// Colour-space codes (the item groups of the colour library).
constexpr int kSpaceXYZ = 1000;
constexpr int kSpaceLab = 1100;
constexpr int kSpaceYxy = 1300;
constexpr int kSpaceYuv = 1500;
constexpr int kSpaceHunterLab = 1600;

// Texts of ZeltLumetra.
constexpr UINT kTextLab = 11710;
constexpr UINT kTextXYZ = 11711;
constexpr UINT kTextYxy = 11712;
constexpr UINT kTextHunterLab = 11713;
constexpr UINT kTextYuv = 11716;
constexpr UINT kTextChromaticityTooLarge = 11774;
constexpr UINT kTextBadCurveFile = 11008;
constexpr UINT kTextNoName = 11043;
constexpr UINT kTextWavelengthHeader = 11706;
constexpr UINT kTextValueHeader = 11707;
constexpr UINT kTextCellRange = 11770;
constexpr UINT kTextCellSecond = 11773;
constexpr UINT kTextCellBelow = 11772;
constexpr UINT kTextCellAbove = 11771;

constexpr int kEntryCount = 5;
constexpr double kDefaultTristimulus = 80.0;
constexpr int kNameLength = 60;
// cd/m2 per foot-lambert, and its inverse as the conversion has always used it.
constexpr double kFootLambertToCandela = 3.426;
constexpr double kCandelaToFootLambert = 0.29188558085230587;

}  // namespace InputTargetIds
