#pragma once
// How the calibration dialogs show an X, Y, Z triple: in X, Y, Z, or as luminance with x, y or u', v';
// the luminance in foot-lamberts where the application asks for them. Also the colour-space list they offer.

#include <array>

#include "mfc/CComboBox.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CalculateColorControl;
class ZeltVaro20Pro;

namespace zeltvaro20 {

using DisplayTriple = std::array<double, 3>;

constexpr int kSpaceXYZ = 1000;
constexpr int kSpaceLvxy = 1300;
constexpr int kSpaceLvuv = 1500;
// cd/m2 in one foot-lambert.
constexpr double kFootLambert = 3.426;

// The colour-space list: "Lvxy", "Lvu'v'", "XYZ", each with its code as item data; the entry of `code` is
// selected (the first when none has it).
void fillColorSpaceList(CComboBox& list, int code);
// Selects the entry whose item data is `code`; false when none has it.
bool selectColorSpace(CComboBox& list, int code);
// The code of the selected entry, or `fallback` when none is selected.
int selectedColorSpace(const CComboBox& list, int fallback);

// The string ids of the three headings of a colour space.
std::array<UINT, 3> headingsOf(int code);

// The triple shown for X, Y, Z under the observer and illuminant C; the luminance divided by `divisor`.
DisplayTriple displayOf(CalculateColorControl& calc, int observer, int code, const double xyz[3], double divisor);
// X, Y, Z of a shown triple; the luminance of the two Lv spaces multiplied by `factor`. False when the
// conversion cannot be done.
bool xyzOf(CalculateColorControl& calc, int code, const DisplayTriple& shown, double factor, double xyz[3]);

// The divisor of a luminance shown in the application's unit: 3.426 for foot-lamberts with the 2-degree
// observer of the settings, else 1.
double luminanceDivisorOf(const ZeltVaro20Pro& sensor);
// "%.<decimals>lf" in the "C" conventions.
CString fixedText(double value, int decimals);
// The decimals of value `index` (0 to 2) of a triple shown in the colour space: two, and four for the
// chromaticities of the Lv spaces.
int decimalsOf(int code, int index);

}  // namespace zeltvaro20
