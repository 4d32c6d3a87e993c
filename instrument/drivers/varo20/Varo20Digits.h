#pragma once
// The instrument reports and takes its settings as digits; these are the capability codes they stand for,
// both ways. The "data" variants read the fields of a measurement's data reply, which number some settings
// differently.

#include <optional>

#include "mfc/CString.h"

namespace zeltvaro20 {

// The ROM version from which speed digit 0 is speed 11 and the speed list begins with 10 and 11.
constexpr int kRomAutoSpeeds = 110;

// The ROM version text ("1.10") as a number (110): read in "C", x 100, + 0.01, truncated; 0 when the text
// holds no sensible version.
int romNumberOf(const CString& version);

int lensOfDigit(int digit);
int lensOfDataDigit(int digit);
// "0" to "5" for lens codes 1 to 6.
std::optional<CString> lensText(int lens);

int areaOfDigit(int digit);

int speedOfDigit(int digit, int romNumber);
int speedOfDataDigit(int digit, int romNumber);
// The text after "SPS,": "0, 0" and the like; for speed 7 "5," and the manual seconds rounded, "%2d".
std::optional<CString> speedText(int speed, double manualSeconds);

int syncOfDigit(int digit);
// The text after "SCS,": "0,    0" for sync 8, "1," and the frequency in hundredths of a hertz rounded,
// "%5d", for sync 3.
std::optional<CString> syncText(int sync, double frequencyHz);

// 0 -> 2, 1 -> 10, 2 -> 90, 3 -> 91; any other digit gives 2, or 0 in a calibration-channel reply.
int observerOfDigit(int digit);
int channelObserverOfDigit(int digit);

// 0 -> 7 (none), 1 -> 1 (single), any other -> 2 (matrix).
int calibrationModeOfDigit(int digit);

}  // namespace zeltvaro20
