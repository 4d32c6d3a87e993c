#pragma once
// Ids of the ZeltLumetra texts that the item model shows.

#include "win32/WinTypes.h"

namespace ItemStrings {

constexpr UINT kDefaultText = 11515;       // wherever a value or a text is missing
constexpr UINT kFirstKind = 11408;          // kinds 0 .. 5
constexpr UINT kFirstLaterKind = 11427;     // kinds 8 .. 12
constexpr UINT kTarget = 11500;
constexpr UINT kAverage = 11503;            // kind 6 begins with it
constexpr UINT kSample = 11510;
constexpr UINT kDataSuffix = 11707;         // follows the captions of kinds 6 and 7
constexpr UINT kCopyPrompt = 57634;         // the Copy command's prompt; kind 7 takes its last line

}  // namespace ItemStrings
