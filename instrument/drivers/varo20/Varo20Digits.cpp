#include "Varo20Digits.h"

#include "DriverReply.h"

namespace zeltvaro20 {

namespace {

// Versions beyond 99.99 are no ROM version.
constexpr double kMaxRomNumber = 9999.0;
// The widest numbers the "%2d" and "%5d" fields of the instrument take.
constexpr int kMaxManualSeconds = 99;
constexpr int kMaxHundredthsHz = 99999;

constexpr int kSpeedNormal = 1;
constexpr int kSpeedFast = 2;
constexpr int kSpeedSlow = 4;
constexpr int kSpeedMiddle = 5;
constexpr int kSpeedSuperSlow = 6;
constexpr int kSpeedManual = 7;
constexpr int kSpeedAuto = 10;
constexpr int kSpeedNormalAuto = 11;
constexpr int kSyncInternal = 3;
constexpr int kSyncNone = 8;

int speedOfCommonDigit(int digit, int romNumber, int otherwise) {
    switch (digit) {
    case 0: return romNumber >= kRomAutoSpeeds ? kSpeedNormalAuto : kSpeedNormal;
    case 1: return kSpeedMiddle;
    case 2: return kSpeedFast;
    case 3: return kSpeedSlow;
    case 4: return kSpeedSuperSlow;
    case 5: return kSpeedManual;
    case 6: return kSpeedAuto;
    default: return otherwise;
    }
}

}  // namespace

int romNumberOf(const CString& version) {
    // The 0.01 keeps 1.10 from becoming 109 through the binary fraction.
    const double number = driver_reply::fieldDouble(version) * 100.0 + 0.01;
    if (!(number >= 0.0 && number <= kMaxRomNumber))
        return 0;
    return static_cast<int>(number);
}

int lensOfDigit(int digit) { return digit >= 0 && digit <= 4 ? digit + 1 : 6; }

int lensOfDataDigit(int digit) { return digit >= 1 && digit <= 5 ? digit + 1 : 1; }

std::optional<CString> lensText(int lens) {
    if (lens < 1 || lens > 6)
        return std::nullopt;
    CString text;
    text.Format("%d", lens - 1);
    return text;
}

int areaOfDigit(int digit) { return digit >= 0 && digit <= 2 ? 21 + digit : 24; }

int speedOfDigit(int digit, int romNumber) { return speedOfCommonDigit(digit, romNumber, kSpeedAuto); }

int speedOfDataDigit(int digit, int romNumber) { return speedOfCommonDigit(digit, romNumber, kSpeedManual); }

std::optional<CString> speedText(int speed, double manualSeconds) {
    switch (speed) {
    case kSpeedNormal:
    case kSpeedNormalAuto: return CString("0, 0");
    case kSpeedMiddle: return CString("1, 0");
    case kSpeedFast: return CString("2, 0");
    case kSpeedSlow: return CString("3, 0");
    case kSpeedSuperSlow: return CString("4, 0");
    case kSpeedAuto: return CString("6, 0");
    case kSpeedManual: {
        const auto seconds = driver_reply::roundedWithin(manualSeconds, kMaxManualSeconds);
        if (!seconds)
            return std::nullopt;
        CString text;
        text.Format("5,%2d", *seconds);
        return text;
    }
    default: return std::nullopt;
    }
}

int syncOfDigit(int digit) { return digit == 0 ? kSyncNone : kSyncInternal; }

std::optional<CString> syncText(int sync, double frequencyHz) {
    if (sync == kSyncNone)
        return CString("0,    0");
    if (sync != kSyncInternal)
        return std::nullopt;
    const auto hundredths = driver_reply::roundedWithin(frequencyHz * 100.0, kMaxHundredthsHz);
    if (!hundredths)
        return std::nullopt;
    CString text;
    text.Format("1,%5d", *hundredths);
    return text;
}

int observerOfDigit(int digit) {
    switch (digit) {
    case 1: return 10;
    case 2: return 90;
    case 3: return 91;
    default: return 2;
    }
}

int channelObserverOfDigit(int digit) { return digit >= 0 && digit <= 3 ? observerOfDigit(digit) : 0; }

int calibrationModeOfDigit(int digit) {
    switch (digit) {
    case 0: return 7;
    case 1: return 1;
    default: return 2;
    }
}

}  // namespace zeltvaro20
