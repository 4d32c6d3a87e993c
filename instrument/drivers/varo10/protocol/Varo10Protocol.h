#pragma once
// The Varo-10A's text protocol: three commands ("IDR", "MDS," with two digits, "MES"), each one line ending
// in CR LF, and one reply line each that begins with a two-letter status and two digits. Replies are read
// in the "C" conventions whatever the locale of the calling thread.

#include <optional>
#include <string_view>

#include "mfc/CString.h"

namespace varo10 {

inline constexpr const char* kCommandIdentify = "IDR\r\n";
inline constexpr const char* kCommandMeasure = "MES\r\n";

// Time-outs in seconds: a speed change is answered at once, anything else may take a measurement's time.
constexpr int kTimeoutSpeed = 2;
constexpr int kTimeoutCommand = 10;

// Measurement methods (codes of the mode list): the first two are corrected by a white calibration.
constexpr int kMethodReflection = 1;
constexpr int kMethodTransmission = 2;
constexpr int kMethodLightSource = 3;

// Speeds and calibration modes of the capability lists.
constexpr int kSpeedFast = 2;
constexpr int kSpeedSlow = 4;
constexpr int kCalibrationNone = 7;
constexpr int kCalibrationUser = 8;

// "MDS," with the parameter of the speed (or calibration mode) and the line end; nothing for a code the
// meter does not know.
std::optional<CString> speedCommand(int speed);
std::optional<CString> calibrationCommand(int calibrationMode);

// The number in characters 3 and 4 of a reply, read as atoi reads it (blanks, a sign, digits); 0 when
// there is none.
int statusNumber(std::string_view reply);

// What a reply means to the driver.
struct ReplyVerdict {
    int result;     // 0, or 10 for an error
    int code;       // 200 or 213 for a warning, else the error number
    bool warning;   // the code is a warning: stored without a message box
};

// "OK" with 00 or 13: warning 200 or 213, result 0. "OK" with any other number n: error 100 + n, result 10.
// Anything else: error n, result 10.
ReplyVerdict evaluateReply(std::string_view reply);
// The status test of an unevaluated exchange: "OK" with 00 or 13.
bool isAcceptedReply(std::string_view reply);

// The ROM version in reply characters 6 to 8 with a point after the first: "OK00,110" gives "1.10". Empty
// when the reply has none.
CString romVersionOf(std::string_view reply);

// A field of a measurement reply as atof reads it in the "C" conventions: unreadable text reads as 0.
double readMeasuredValue(std::string_view field);

// Whether Lv, x and y of a reading can be used.
enum class Reading {
    Usable,
    Refused,       // a negative or non-finite value
    NotPositive,   // x or y is 0 (or y too small to divide by): the meter's "range under"
};
Reading classifyReading(double lv, double x, double y);

}  // namespace varo10
