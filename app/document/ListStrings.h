#pragma once
// Ids of the ZeltLumetra texts that the list manager shows.

#include "win32/WinTypes.h"

namespace ListStrings {

constexpr UINT kNotAllSpectral = 11033;       // a target or sample carries no spectrum
constexpr UINT kTargetsFull = 11072;          // "%1": the maximum number of data
constexpr UINT kSamplesFull = 11073;          // "%1": the maximum number of data
constexpr UINT kDeleteSamples = 11101;        // Yes / No
constexpr UINT kDeleteTargets = 11102;        // Yes / No
constexpr UINT kBankTargetToSample = 11130;   // a bank target cannot become a sample
constexpr UINT kTargetsOnlyToAbs = 11131;     // targets become samples only in the list of no target
constexpr UINT kMoveTargets = 11132;          // Yes / No
constexpr UINT kNameTaken = 11170;
constexpr UINT kLayoutEntry1 = 11305;         // tree entries that are no data lists; their texts are
constexpr UINT kLayoutEntry2 = 11307;         // their keys
// The texts the tree and the group box show for the fixed keys.
constexpr UINT kAllSamplesText = 11301;       // "TREE_ALLSAMPLE"
constexpr UINT kAllTargetsText = 11302;       // "TREE_ALLTARGET"
constexpr UINT kNoListText = 11304;           // "TREE_ABS"

}  // namespace ListStrings
