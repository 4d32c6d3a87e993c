#pragma once
// Numbers of the Varo-40 driver: result and error codes, string ids of its own table, time-outs.

#include "win32/WinTypes.h"

namespace varo40 {

// Error codes kept in the InstrumentState besides the instrument's own "ER" numbers.
constexpr int kNoError = 200;           // 200 + nn is the warning "OK" nn
constexpr int kErrorBusy = 2;           // measuring
constexpr int kErrorNoData5 = 5;
constexpr int kErrorNoData20 = 20;
constexpr int kErrorNoData21 = 21;
constexpr int kErrorBadData = 41;       // a value of the spectrum is not a number
constexpr int kErrorWhiteAngle = 42;    // no white calibration at this angle
constexpr int kErrorNotReceived = 43;   // data did not arrive whole
constexpr int kErrorNoResponse = 99;

// A spectrum block held fewer values than it carries; never leaves the driver.
constexpr int kResultBlockCutShort = -43;

// Time-outs of the exchanges, in seconds.
constexpr int kTimeoutShort = 1;        // entering remote mode, the active channel, a channel's ID
constexpr int kTimeoutData = 3;         // measurement data and correction-table reads
constexpr int kTimeoutSettings = 10;    // identification and every settings read and write
constexpr int kTimeoutMeasure = 15;     // the start of a measurement
constexpr int kTimeoutCompletion = 20;  // the line that ends a measurement

// Strings of the driver's own table.
constexpr UINT kStringLowModel = 16120;
constexpr UINT kStringNormalModel = 16121;
constexpr UINT kStringFailedToReceive = 20150;
constexpr UINT kStringNoError = 20200;
constexpr UINT kStringUnderexposed = 20201;
constexpr UINT kStringNoResponse = 20099;
constexpr UINT kStringOverRange = 16201;
constexpr UINT kStringMeasuringData = 20151;
constexpr UINT kStringUploadSamples = 20780;
constexpr UINT kStringUploadTargets = 20781;
constexpr UINT kStringClearSamples = 20790;
constexpr UINT kStringClearTargets = 20791;
constexpr UINT kStringChangeLens = 20850;

// Vocabrix messages of the port.
constexpr UINT kMessagePortNotOpened = 23001;
constexpr UINT kMessagePortNotClosed = 23002;

// Variation codes of the identification.
constexpr int kVariationNormal = 2000;
constexpr int kVariationLow = 2001;

// The integration time of a measurement header ("MEDR,0,0,001") is in microseconds.
constexpr double kMicroseconds = 1e-6;

// Stored data: samples 0 to 99, targets 1 to 20.
constexpr int kLastSample = 99;
constexpr int kFirstTarget = 1;
constexpr int kLastTarget = 20;

// The colour space of the upload and download dialogs, in the registry: Lv x y unless chosen otherwise.
constexpr const char* kSectionCommon = "Common";
constexpr const char* kValueColorSpace = "ColorSpace";
constexpr int kDefaultColorSpace = 1300;

// ROM versions from 1.10 on have the second multi-integration speed and the built-in ND.
constexpr int kRomBuiltInNd = 110;

// The measurement methods: 1 reflective, 2 transmissive, 3 light source.
constexpr int kMethodReflective = 1;
constexpr int kMethodTransmissive = 2;
constexpr int kMethodLightSource = 3;

// Capability codes of this model.
constexpr int kSpeedNormal = 3;
constexpr int kSpeedFast = 2;
constexpr int kSpeedManual = 7;
constexpr int kSpeedMulti = 12;         // ROM before 1.10
constexpr int kSpeedMultiA = 14;        // ROM 1.10 and later
constexpr int kSpeedMultiB = 13;        // ROM 1.10 and later
constexpr int kSyncInternal = 3;
constexpr int kSyncExternal = 2;
constexpr int kSyncNone = 8;
constexpr int kLensStandard = 1;
constexpr int kLensCloseUp = 11;
constexpr int kAreaWide = 21;           // instrument angle 2
constexpr int kAreaMiddle = 22;         // instrument angle 1
constexpr int kAreaNarrow = 23;         // instrument angle 0
constexpr int kNdNone = 0;
constexpr int kNdFilter1 = 15;
constexpr int kNdFilter2 = 16;

// Calibration modes of a user-calibration channel.
constexpr int kCalNone = 0;
constexpr int kCalWavelength = 5;
constexpr int kCalNd = 9;
constexpr int kCalLevel = 4;
constexpr int kCalWavelengthNd = 21;
constexpr int kCalWavelengthLevel = 22;
constexpr int kCalLevelNd = 23;
constexpr int kCalAll = 24;

// User-calibration channels 0 to 10; 99 asks for the active one.
constexpr int kLastChannel = 10;
constexpr int kActiveChannel = 99;

}  // namespace varo40
