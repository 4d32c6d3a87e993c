#pragma once
// Ids of the ZeltLumetra texts and the window messages of the application shell.

#include "win32/Messages.h"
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
// Start-up.
constexpr UINT kVersionMissing = 10;     // the version text when the version block has none
constexpr UINT kOleFailed = 100;
constexpr UINT kMainFrame = 128;         // the main frame's resources (title text)
constexpr UINT kAlreadyRunning = 11070;
// The data folder cannot be used: "%1" the folder, "%2" the system's reason.
constexpr UINT kDataFolderUnusable = 11077;
// A measurement result arrived while no document fits it.
constexpr UINT kNoDocumentForResult = 11761;
// Status texts of the connect and disconnect routines.
constexpr UINT kConnecting = 12020;
constexpr UINT kDisconnecting = 12023;

}  // namespace ShellStrings

namespace ShellMessages {

// Posted to the main window when a document has closed: the group combo is filled again.
constexpr UINT kRefillGroupCombo = WM_USER + 102;
// Posted to the main window by the instrument control: a remote result waits, an interval measurement
// has a result.
constexpr UINT kRemoteDataReady = 5000;
constexpr UINT kIntervalDataReady = 1526;

}  // namespace ShellMessages

namespace ShellCommands {

constexpr UINT kConnect = 10301;
constexpr UINT kDisconnect = 10302;
// File New, File Open, close the active document, open the first recent file.
constexpr UINT kFileNew = 57600;
constexpr UINT kFileOpen = 57601;
constexpr UINT kFileClose = 57602;
constexpr UINT kFirstRecentFile = 57616;

}  // namespace ShellCommands
