/*
 * Connects menu and toolbar command ids to the document's handlers, as one macro that expands
 * between the begin and end of the document's message map. An ON_COMMAND entry runs its handler
 * when the command is chosen, while an ON_UPDATE_COMMAND_UI entry lets the document enable or
 * check the item before it is shown. The handlers are named without a class, so they must be
 * members of the class whose map expands the macro: void functions without parameters for
 * commands, and with a CCmdUI pointer for updates. A command with no update entry here isn't
 * greyed by this table.
 */
#pragma once
// The message-map entries of the document's editing and view commands, target input and averaging,
// placed inside the document's message map.

#include "EditCommandIds.h"

// Every line except the last must end in a backslash, so an entry added at the end needs one on
// the line before it, and a line comment inside would swallow the entries after it. Renaming and
// deleting a folder share one update handler, which enables them only while a named list is
// current; creating one has no such condition. Copying to targets and averaging need a selection
// and a multi-point setting of at most 1, while sorting needs entries in the current list and a
// setting of exactly 1. Selecting a target is enabled through IsGroupListWithEntries.
#define LUMETRA_DOC_EDIT_COMMANDS()                                                                            \
    ON_COMMAND(EditCommands::kToggleTreeList, OnToggleTreeList)                                               \
    ON_UPDATE_COMMAND_UI(EditCommands::kToggleTreeList, OnUpdateToggleTreeList)                               \
    ON_COMMAND(EditCommands::kZoomIn, OnZoomIn)                                                               \
    ON_UPDATE_COMMAND_UI(EditCommands::kZoomIn, OnUpdateZoomIn)                                               \
    ON_COMMAND(EditCommands::kZoomOut, OnZoomOut)                                                             \
    ON_UPDATE_COMMAND_UI(EditCommands::kZoomOut, OnUpdateZoomOut)                                             \
    ON_COMMAND(EditCommands::kZoomReset, OnZoomReset)                                                         \
    ON_UPDATE_COMMAND_UI(EditCommands::kZoomReset, OnUpdateZoomReset)                                         \
    ON_COMMAND(EditCommands::kJudgeSetting, OnJudgeSetting)                                                   \
    ON_COMMAND(EditCommands::kToleranceSetting, OnToleranceSetting)                                           \
    ON_UPDATE_COMMAND_UI(EditCommands::kToleranceSetting, OnUpdateToleranceSetting)                           \
    ON_COMMAND(EditCommands::kAutoNaming, OnAutoNaming)                                                       \
    ON_COMMAND(EditCommands::kInputTargetSpectrum, OnInputTargetSpectrum)                                     \
    ON_COMMAND(EditCommands::kInputTarget, OnInputTarget)                                                     \
    ON_COMMAND(EditCommands::kObserverIlluminant, OnObserverIlluminant)                                       \
    ON_COMMAND(EditCommands::kSelectItems, OnSelectItems)                                                     \
    ON_COMMAND(EditCommands::kSignificantFigures, OnSignificantFigures)                                       \
    ON_COMMAND(EditCommands::kDataProperty, OnDataProperty)                                                   \
    ON_UPDATE_COMMAND_UI(EditCommands::kDataProperty, OnUpdateDataProperty)                                   \
    ON_COMMAND(EditCommands::kCreateFolder, OnCreateFolder)                                                   \
    ON_COMMAND(EditCommands::kRenameFolder, OnRenameFolder)                                                   \
    ON_UPDATE_COMMAND_UI(EditCommands::kRenameFolder, OnUpdateFolderCommand)                                  \
    ON_COMMAND(EditCommands::kDeleteFolder, OnDeleteFolder)                                                   \
    ON_UPDATE_COMMAND_UI(EditCommands::kDeleteFolder, OnUpdateFolderCommand)                                  \
    ON_COMMAND(EditCommands::kEditSpectrum, OnEditSpectrum)                                                   \
    ON_COMMAND(EditCommands::kSelectTarget, OnSelectTarget)                                                   \
    ON_UPDATE_COMMAND_UI(EditCommands::kSelectTarget, IsGroupListWithEntries)                                 \
    ON_COMMAND(EditCommands::kCopyToTargets, OnCopyToTargets)                                                 \
    ON_UPDATE_COMMAND_UI(EditCommands::kCopyToTargets, OnUpdateCopyToTargets)                                 \
    ON_COMMAND(EditCommands::kAverageData, OnAverageData)                                                     \
    ON_UPDATE_COMMAND_UI(EditCommands::kAverageData, OnUpdateAverage)                                         \
    ON_COMMAND(EditCommands::kSort, OnSort)                                                                   \
    ON_UPDATE_COMMAND_UI(EditCommands::kSort, OnUpdateSort)                                                   \
    ON_COMMAND(EditCommands::kScreenSetting, OnScreenSetting)                                                 \
    ON_COMMAND(EditCommands::kToggleEditMode, OnToggleEditMode)                                               \
    ON_UPDATE_COMMAND_UI(EditCommands::kToggleEditMode, OnUpdateToggleEditMode)                               \
    ON_COMMAND(EditCommands::kDefaultTolerance, OnDefaultTolerance)
