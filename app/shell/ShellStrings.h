#pragma once
// Ids of the ZeltLumetra texts and the window messages of the application shell.

#include "win32/WinTypes.h"

namespace ShellStrings {

constexpr UINT kDefaultText = 11515;
constexpr UINT kFirstModeText = 11730;   // measurement types 2 .. 6
// Tree texts of the fixed list keys and of the tree's own items.
constexpr UINT kListRoot = 11300;
constexpr UINT kAllSamples = 11301;      // "TREE_ALLSAMPLE"
constexpr UINT kAllTargets = 11302;      // "TREE_ALLTARGET"
constexpr UINT kGroupRoot = 11303;
constexpr UINT kNoList = 11304;          // "TREE_ABS"

}  // namespace ShellStrings

namespace ShellMessages {

// Posted to the main window when a document has closed: the group combo is filled again.
constexpr UINT kRefillGroupCombo = WM_USER + 102;

}  // namespace ShellMessages
