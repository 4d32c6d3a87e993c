#pragma once
// Ids of the ZeltLumetra texts and the commands of the document.

#include "win32/WinTypes.h"

namespace DocumentStrings {

constexpr UINT kOtherFileKind = 11014;       // File Save of a file that is no document
constexpr UINT kTooManyDocuments = 11071;
constexpr UINT kReplaceUnpacked = 11076;     // "%1": the document a package unpacks to exists
constexpr UINT kSavedOverOpenDocument = 11084;  // "%1": a save under the file of another window's document
constexpr UINT kUnpackedDocumentOpen = 11085;  // "%1": the document a package unpacks to is open
constexpr UINT kTargetNameTaken = 11103;
constexpr UINT kSampleNameTaken = 11104;
constexpr UINT kDropOnMultiPoint = 11182;
// Names of the fixed columns 1000 .. 1005 and 1011 .. 1015.
constexpr UINT kFirstColumn = 11400;
constexpr UINT kFirstLaterColumn = 11440;
// Follow the names of the first and the second derived column of a colour item.
constexpr UINT kFirstDerived = 11417;
constexpr UINT kSecondDerived = 11418;
constexpr UINT kIlluminant = 11421;
constexpr UINT kDefaultText = 11515;
constexpr UINT kObserver = 11762;

}  // namespace DocumentStrings

namespace DocumentCommands {

constexpr UINT kExportGridText = 10020;
constexpr UINT kDeleteData = 10101;
constexpr UINT kInputTarget = 10405;
constexpr UINT kGroupCommand = 10501;

}  // namespace DocumentCommands
