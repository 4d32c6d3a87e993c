#pragma once
// Ids of the naming dialogs: their descriptions and controls in ZeltLumetra, their texts, and the commands
// that tell a target from a sample.

#include "win32/WinTypes.h"

namespace NamingIds {

constexpr UINT kCommentDialog = 1001;
constexpr UINT kAutoNamingDialog = 4501;

constexpr int kNameEdit = 1002;
constexpr int kCommentEdit = 1003;
constexpr int kTargetTemplateCombo = 1004;
constexpr int kSampleTemplateCombo = 1005;
constexpr int kTargetNumberEdit = 1006;
constexpr int kSampleNumberEdit = 1007;
constexpr int kTargetNumberSpin = 1008;
constexpr int kSampleNumberSpin = 1009;
constexpr int kTargetAutoNameCheck = 1010;
constexpr int kSampleAutoNameCheck = 1011;

constexpr UINT kEmptyTypedTemplate = 11171;
constexpr UINT kNameCut = 11172;
constexpr UINT kNoName = 11173;
constexpr UINT kFirstTargetTemplate = 11700;
constexpr UINT kFirstSampleTemplate = 11701;
constexpr UINT kSecondTemplate = 11702;

constexpr int kMeasureTarget = 10305;
constexpr int kMeasureSample = 10306;

// Naming options: the two fixed templates and the typed one.
constexpr int kFirstTemplateOption = 1;
constexpr int kSecondTemplateOption = 2;
constexpr int kTypedTemplateOption = 3;

constexpr int kMaxNameLength = 64;
constexpr int kMaxCommentLength = 256;
constexpr int kMaxTypedTemplateLength = 40;
constexpr int kMaxCounter = 999;
constexpr int kCounterDigits = 3;

}  // namespace NamingIds
