#pragma once
// The Varo-30's measurement settings as the framework codes them and as the instrument's commands carry
// them: "STR" reads mode, frequency, integration time and lens; "MMS" writes the mode with its value; "SPS"
// (second model only) writes the speed of an automatic integration; "MES,1" answers the measuring time.

#include <optional>

#include "mfc/CString.h"

namespace zeltvaro30 {

// Commands, each with its line end.
inline constexpr const char* kCommandReadSettings = "STR\r\n";
inline constexpr const char* kCommandReadSpeed = "SPR\r\n";
inline constexpr const char* kCommandSpeedSlow = "SPS,0\r\n";
inline constexpr const char* kCommandSpeedFast = "SPS,1\r\n";
inline constexpr const char* kCommandStartMeasurement = "MES,1\r\n";
inline constexpr const char* kCommandStopMeasurement = "MES,0\r\n";
// Data number, observer flag (0 for the 2-degree observer), format (1 binary, 0 text).
inline constexpr const char* kCommandReadMeasurement2Degree = "BDR,%d,0,%d\r\n";
inline constexpr const char* kCommandReadMeasurementOther = "BDR,%d,1,%d\r\n";

// Measurement methods (codes of the mode list): the first two refer to a white calibration.
constexpr int kMethodReflection = 1;
constexpr int kMethodTransmission = 2;
constexpr int kMethodLightSource = 3;

// Speeds: an automatic integration (9 on the instrument's "SPS,0", 8 on "SPS,1") or a manual time (7).
constexpr int kSpeedManual = 7;
constexpr int kSpeedAutoFast = 8;
constexpr int kSpeedAutoSlow = 9;

// Syncs: none (8), internal at a frequency (3), external (2); 1 is an older code for none.
constexpr int kSyncNone = 8;
constexpr int kSyncInternal = 3;
constexpr int kSyncExternal = 2;
constexpr int kSyncOldNone = 1;

constexpr int kLensStandard = 1;

// What field 2 of the "STR" reply, the instrument's measurement mode, means to the settings.
struct ModeSettings {
    int sync;
    bool manualTime;  // the speed becomes 7
};
ModeSettings settingsOfMode(int mode);
// Field 8 of the "STR" reply: the lens code of the settings.
int lensOfCode(int code);

// The "MMS" line for the settings; the values are written in the "C" conventions.
CString measurementModeCommand(int sync, int speed, double frequency, double manualTime);

// The number the reply carries from its fourth character on (the measuring time of "MES,1", the speed flag
// of "SPR"), read in the "C" conventions; 0 when there is none.
double valueFromFourthCharacter(const CString& reply);

// The wait for a measurement of `seconds`, in 1/100 s: (2 T + 3) × 100. A time that is not a number, or
// below zero, counts as 0; one above an hour as an hour.
int measuringTicks(double seconds);

// Calibration modes of the user corrections, coded as wavelength 1 + ND 2 + level 4.
int calibrationModeOf(bool wavelength, bool nd, bool level);
bool correctsWavelength(int calibrationMode);
bool correctsNd(int calibrationMode);
bool correctsLevel(int calibrationMode);

}  // namespace zeltvaro30
