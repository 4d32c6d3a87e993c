/*
 * Translates between the driver's setting codes and the instrument's command values, in both
 * directions. The functions keep no state and answer unknown modes and lens codes with a default
 * instead of an error. Numbers are written and read in the "C" locale, so the user's decimal
 * separator cannot alter a command or a reply.
 */
#include "Varo30Settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "win32/Locale.h"

namespace zeltvaro30 {

namespace {

// "MMS" modes: automatic or no synchronisation, internal, external, manual integration time.
constexpr int kModeAuto = 0;
constexpr int kModeInternal = 1;
constexpr int kModeExternal = 2;
constexpr int kModeManual = 3;

// The time is written to 1 ms after adding 0.2 ms, less than the rounding can carry past a millisecond.
constexpr double kTimeNudge = 0.0002;

constexpr std::size_t kValueStart = 3;
constexpr double kLongestMeasurementSeconds = 3600.0;

// The calibration mode of each switch combination, by wavelength 1 + ND 2 + level 4.
constexpr std::array<int, 8> kModeOfSwitches = {0, 5, 9, 21, 4, 22, 23, 24};

bool isOneOf(int mode, std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

}  // namespace

// The default covers manual mode 3 and every unknown mode alike.
ModeSettings settingsOfMode(int mode) {
    switch (mode) {
    case kModeAuto: return {kSyncNone, false};
    case kModeInternal: return {kSyncInternal, false};
    case kModeExternal: return {kSyncExternal, false};
    default: return {kSyncNone, true};
    }
}

int lensOfCode(int code) {
    switch (code) {
    case 1: return 8;
    case 2: return 0;
    case 3: return 9;
    case 4: return 10;
    default: return kLensStandard;
    }
}

CString measurementModeCommand(int sync, int speed, double frequency, double manualTime) {
    std::string line;
    // The sync is decided before the speed: with internal, external or the older none, a manual
    // time is not sent at all. The speed counts only for the remaining syncs, where any speed
    // other than the two automatic ones means manual.
    if (sync == kSyncOldNone)
        line = formatInCLocale("MMS,%d,0\r\n", kModeAuto);
    else if (sync == kSyncInternal)
        // Rounded to 1/100 Hz as it stands: adding 0.005 first would send 60.01 for 60 Hz.
        line = formatInCLocale("MMS,%d,%.2f\r\n", kModeInternal, frequency);
    else if (sync == kSyncExternal)
        line = formatInCLocale("MMS,%d,0\r\n", kModeExternal);
    else if (speed == kSpeedAutoSlow || speed == kSpeedAutoFast)
        line = formatInCLocale("MMS,%d,0\r\n", kModeAuto);
    else
        line = formatInCLocale("MMS,%d,%.3f\r\n", kModeManual, manualTime + kTimeNudge);
    return CString(line);
}

double valueFromFourthCharacter(const CString& reply) {
    // Keeps the pointer below from starting past the end of a short reply; "OK0" has three
    // characters and gives 0.
    if (static_cast<std::size_t>(reply.GetLength()) <= kValueStart)
        return 0.0;
    const char* text = reply.GetString() + kValueStart;
    char* end = nullptr;
    const double value = parseDoubleInCLocale(text, &end);
    // The parser leaves the end at the start when it found no number.
    return end == text ? 0.0 : value;
}

int measuringTicks(double seconds) {
    // Tested before the clamp, because a NaN passes through clamp unchanged and its conversion to
    // int would be undefined. The upper bound keeps the result within int: 3600 s gives 720300.
    const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongestMeasurementSeconds) : 0.0;
    // For 1.5 s this is (3 + 3) × 100 = 600; even 0 s waits 300.
    return static_cast<int>((2.0 * bounded + 3.0) * 100.0);
}

int calibrationModeOf(bool wavelength, bool nd, bool level) {
    // Wavelength and level without ND give index 1 + 4 = 5 and so mode 22.
    return kModeOfSwitches[static_cast<std::size_t>((wavelength ? 1 : 0) + (nd ? 2 : 0) + (level ? 4 : 0))];
}

// These three lists undo the table of switch combinations and must change together with it: mode
// 22 stands in the wavelength and level lists but not in the ND list.
bool correctsWavelength(int calibrationMode) { return isOneOf(calibrationMode, {5, 21, 22, 24}); }

bool correctsNd(int calibrationMode) { return isOneOf(calibrationMode, {9, 21, 23, 24}); }

bool correctsLevel(int calibrationMode) { return isOneOf(calibrationMode, {4, 22, 23, 24}); }

}  // namespace zeltvaro30
