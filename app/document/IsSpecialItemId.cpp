#include "IsSpecialItemId.h"

namespace {

enum : unsigned char {
    kDisplayColour = 1,
    kUnjudgedDifferences = 2,
    kMunsell = 4,
    kUserFormulas = 8,
    kItem42120 = 16,
    kSpectral = 32,
    kOtherDifferences = 64,
    kOtherValues = 128,
};

bool IsDisplayColour(int code) { return code == 12110 || code == 22110 || code == 32110; }

bool IsUnjudgedDifference(int code) {
    for (int slot = 1; slot <= 3; ++slot) {
        const int item = -code - slot * 10000;
        if ((item >= 1651 && item <= 1653) || item == 1661 || item == 1662) return true;
    }
    return false;
}

bool IsMunsell(int code) {
    for (int slot = 1; slot <= 4; ++slot) {
        const int item = code - slot * 10000;
        if (item >= 1701 && item <= 1703) return true;
    }
    return false;
}

bool IsUserFormula(int code) { return code >= 42501 && code <= 42503; }

}  // namespace

bool IsSpecialItemId(int code, unsigned char mask) {
    if (IsDisplayColour(code)) return (mask & kDisplayColour) != 0;
    if (IsUnjudgedDifference(code)) return (mask & kUnjudgedDifferences) != 0;
    if (IsMunsell(code)) return (mask & kMunsell) != 0;
    if (IsUserFormula(code)) return (mask & kUserFormulas) != 0;
    if (code == 42120) return (mask & kItem42120) != 0;
    if (code >= 301 && code <= 799) return (mask & kSpectral) != 0;
    if (code < -10000) return (mask & kOtherDifferences) != 0;
    if (code >= 10001 && code <= 49998) return (mask & kOtherValues) != 0;
    return false;
}
