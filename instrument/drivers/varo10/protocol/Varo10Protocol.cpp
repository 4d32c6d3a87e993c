/*
 * Builds the meter's settings commands and turns its replies into results, codes and numbers,
 * without touching the port or the driver's state. A reply is first judged by evaluateReply; the
 * fields of an accepted measurement then go through readMeasuredValue, and classifyReading decides
 * whether the three numbers can be converted. The functions keep no state between calls.
 */
#include "Varo10Protocol.h"

#include <cmath>
#include <string>

#include "win32/Locale.h"

namespace varo10 {

namespace {

// The colour library leaves X, Y, Z unset below this y.
constexpr double kSmallestY = 1e-37;

constexpr std::size_t kStatusLength = 2;
constexpr std::size_t kNumberLength = 2;
constexpr int kWarningBase = 200;
constexpr int kStatusErrorBase = 100;
// "OK" numbers that are warnings; every other one is an error.
constexpr int kNoWarning = 0;
constexpr int kRangeUnder = 13;
// The ROM version's three digits follow "OKnn,".
constexpr std::size_t kVersionStart = 5;
constexpr std::size_t kVersionLength = 3;

bool beginsOk(std::string_view reply) { return reply.starts_with("OK"); }

CString settingsCommand(const char* parameter) { return CString("MDS,") + parameter + "\r\n"; }

}  // namespace

std::optional<CString> speedCommand(int speed) {
    switch (speed) {
    case kSpeedFast: return settingsCommand("06");
    case kSpeedSlow: return settingsCommand("07");
    default: return std::nullopt;
    }
}

std::optional<CString> calibrationCommand(int calibrationMode) {
    switch (calibrationMode) {
    case kCalibrationNone: return settingsCommand("00");
    case kCalibrationUser: return settingsCommand("01");
    default: return std::nullopt;
    }
}

int statusNumber(std::string_view reply) {
    // Also keeps substr from throwing, which it does when the start lies beyond the end.
    if (reply.size() <= kStatusLength)
        return 0;
    // At most two characters count: "OK13,1" gives 13 and "ER1" gives 1.
    std::string_view digits = reply.substr(kStatusLength, kNumberLength);
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
        digits.remove_prefix(1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
    }
    return negative ? -number : number;
}

ReplyVerdict evaluateReply(std::string_view reply) {
    const int number = statusNumber(reply);
    if (!beginsOk(reply))
        return {10, number, false};
    // The bases keep the kinds apart: "OK13" is warning 213, "OK11" is error 111 and "ER11" is
    // error 11.
    if (number == kNoWarning || number == kRangeUnder)
        return {0, kWarningBase + number, true};
    return {10, kStatusErrorBase + number, false};
}

bool isAcceptedReply(std::string_view reply) { return evaluateReply(reply).result == 0; }

CString romVersionOf(std::string_view reply) {
    if (reply.size() <= kVersionStart)
        return CString();
    const std::string_view digits = reply.substr(kVersionStart, kVersionLength);
    return CString(std::string(digits.substr(0, 1)) + "." + std::string(digits.substr(1)));
}

double readMeasuredValue(std::string_view field) {
    const std::string text(field);
    return parseDoubleInCLocale(text.c_str());
}

Reading classifyReading(double lv, double x, double y) {
    for (const double value : {lv, x, y}) {
        // NaN needs the isfinite test, as it would pass the comparison with 0.
        if (!std::isfinite(value) || value < 0.0)
            return Reading::Refused;
    }
    // An Lv of 0 passes when x and y are large enough: the conversion to X, Y, Z divides by y
    // alone.
    if (x == 0.0 || y < kSmallestY)
        return Reading::NotPositive;
    return Reading::Usable;
}

}  // namespace varo10
