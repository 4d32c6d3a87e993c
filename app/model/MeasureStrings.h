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

}  // namespace MeasureStrings

namespace MeasureCommands {

constexpr UINT kDisconnect = 10302;
constexpr int kMeasureTarget = 10305;
constexpr int kMeasureSample = 10306;
constexpr int kMeasureSelected = 10319;
constexpr int kRemoteSample = 10315;
// The kind of AddMeasurements that is decided by the data format and the demonstration mode.
constexpr int kMeasuredKind = -100;

}  // namespace MeasureCommands
