#include "Varo20DisplayTriple.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "CalculateColorControl.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "FrameworkIds.h"

namespace zeltvaro20 {

namespace {

using framework_ids::kIlluminantC;
constexpr int kObserverTwoDegrees = 2;

struct Space {
    const char* name;
    int code;
};
constexpr Space kSpaces[] = {{"Lvxy", kSpaceLvxy}, {"Lvu'v'", kSpaceLvuv}, {"XYZ", kSpaceXYZ}};

// Positions in the fifteen standard values: X, Y, Z; then Y, x, y at 9; Y, u', v' at 12.
constexpr std::size_t kStandardX = 0;
constexpr std::size_t kStandardYxy = 9;
constexpr std::size_t kStandardYuv = 12;
constexpr std::size_t kStandardCount = 15;

}  // namespace

void fillColorSpaceList(CComboBox& list, int code) {
    list.ResetContent();
    for (const Space& space : kSpaces) {
        const int item = list.AddString(space.name);
        list.SetItemData(item, static_cast<DWORD_PTR>(space.code));
    }
    if (!selectColorSpace(list, code))
        list.SetCurSel(0);
}

bool selectColorSpace(CComboBox& list, int code) {
    for (int item = 0; item < list.GetCount(); ++item) {
        if (static_cast<int>(list.GetItemData(item)) == code) {
            list.SetCurSel(item);
            return true;
        }
    }
    return false;
}

int selectedColorSpace(const CComboBox& list, int fallback) {
    const int item = list.GetCurSel();
    return item >= 0 ? static_cast<int>(list.GetItemData(item)) : fallback;
}

std::array<UINT, 3> headingsOf(int code) {
    switch (code) {
    case kSpaceXYZ: return {kStringHeadingX, kStringHeadingY, kStringHeadingZ};
    case kSpaceLvuv: return {kStringHeadingLv, kStringHeadingU, kStringHeadingV};
    default: return {kStringHeadingLv, kStringHeadingx, kStringHeadingy};
    }
}

double luminanceDivisorOf(const ZeltVaro20Pro& sensor) {
    const bool footLambert = sensor.getApplicationLuminance() != 0;
    return footLambert && sensor.getObserverOfSettings() == kObserverTwoDegrees ? kFootLambert : 1.0;
}

CString fixedText(double value, int decimals) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? CString(std::string_view(text, static_cast<std::size_t>(end - text))) : CString();
}

int decimalsOf(int code, int index) { return code != kSpaceXYZ && index > 0 ? 4 : 2; }

DisplayTriple displayOf(CalculateColorControl& calc, int observer, int code, const double xyz[3], double divisor) {
    calc.setObsIll(observer, kIlluminantC);
    double values[3] = {xyz[0], xyz[1], xyz[2]};
    calc.setDataForCalculate(values);
    std::vector<double> standard;
    calc.getCalculateData(standard);
    if (standard.size() < kStandardCount)
        return {0.0, 0.0, 0.0};
    const std::size_t first = code == kSpaceXYZ ? kStandardX : code == kSpaceLvuv ? kStandardYuv : kStandardYxy;
    DisplayTriple shown{standard[first], standard[first + 1], standard[first + 2]};
    if (code != kSpaceXYZ)
        shown[0] /= divisor;
    return shown;
}

bool xyzOf(CalculateColorControl& calc, int code, const DisplayTriple& shown, double factor, double xyz[3]) {
    double in[3] = {shown[0], shown[1], shown[2]};
    if (code == kSpaceXYZ) {
        for (int i = 0; i < 3; ++i)
            xyz[i] = in[i];
        return true;
    }
    const bool converted = code == kSpaceLvuv ? calc.convertYuvToXYZ(in, xyz) : calc.convertYxyToXYZ(in, xyz);
    if (!converted)
        return false;
    for (int i = 0; i < 3; ++i)
        xyz[i] *= factor;
    return true;
}

}  // namespace zeltvaro20
