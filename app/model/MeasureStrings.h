#pragma once
// Ids of the ZeltLumetra texts, the commands and the window messages of the document's measuring.

#include "win32/WinTypes.h"

namespace MeasureStrings {

constexpr UINT kConditionsDiffer = 11034;   // a measurement's observer or illuminant is not the document's
constexpr UINT kTargetNameTaken = 11103;
constexpr UINT kSampleNameTaken = 11104;
constexpr UINT kTargetName = 11500;         // the base name of new targets
constexpr UINT kMeasuring = 12015;          // the status text while measuring
// The tree's texts of the three fixed list keys.
constexpr UINT kAllSamplesText = 11301;
constexpr UINT kAllTargetsText = 11302;
constexpr UINT kNoListText = 11304;
constexpr UINT kUploadedName = 11425;       // the prefix of uploaded data names
constexpr UINT kAverageName = 11503;        // the prefix of manually averaged data names
constexpr UINT kCalibrating = 12016;
constexpr UINT kUploading = 12018;
constexpr UINT kDownloading = 12019;

}  // namespace MeasureStrings

namespace MeasureCommands {

constexpr UINT kDisconnect = 10302;
constexpr int kMeasureTarget = 10305;
constexpr int kMeasureSample = 10306;
constexpr int kMeasureSelected = 10319;
constexpr int kRemoteSample = 10315;
constexpr int kCalibration = 10304;
constexpr int kMeasurementOptions = 10307;
constexpr int kAverageTarget = 10308;
constexpr int kAverageSample = 10309;
constexpr int kUploadTargets = 10310;
constexpr int kUploadSamples = 10311;
constexpr int kDownloadTargets = 10312;
constexpr int kRemoteTarget = 10314;
constexpr int kWhiteCalibrationData = 10316;
constexpr int kEditSpectrum = 10417;
// The kinds of uploaded records: spectra and colour values.
constexpr int kUploadedSpectrum = 11;
constexpr int kUploadedColour = 12;
// The kind of AddMeasurements that is decided by the data format and the demonstration mode.
constexpr int kMeasuredKind = -100;
// A measurement refused before it began: no instrument, no room in the list, no name.
constexpr int kRefused = 10;

}  // namespace MeasureCommands
