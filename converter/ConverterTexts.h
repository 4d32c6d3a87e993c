#pragma once
// Texts of the application's resource library that converted documents carry, looked up by number in
// the current resource module (the application makes its own library current).

#include "win32/WinTypes.h"

namespace converter {

constexpr UINT kRecordNamePrefixText = 11432;
constexpr UINT kPassJudgeText = 11508;
constexpr UINT kFailJudgeText = 11509;
constexpr UINT kWarningJudgeText = 11511;

}  // namespace converter
