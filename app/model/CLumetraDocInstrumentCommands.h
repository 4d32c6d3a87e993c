/*
 * Connects the calibration, measuring, transfer and remote commands to the document's handlers, as
 * a macro expanded inside its message map. Single entries tie one id to one handler, and range
 * entries send a whole span of ids to a shared one. The handlers must be members of the class
 * whose map expands it.
 */
#pragma once
// The message-map entries of the document's instrument and measuring commands, placed inside the
// document's message map.

#include "MeasureStrings.h"

// A range covers every id from its first to its last, so the first must not be the larger and no
// unrelated command may have an id between them. OnMeasureAverage receives the chosen id and can
// tell target from sample by it. The two uploads run separate handlers but share one update
// handler. Measuring a target or sample, the white calibration data and spectrum editing have only
// update entries here, so this macro sets their state without running them.
#define LUMETRA_DOC_INSTRUMENT_COMMANDS()                                                                      \
    ON_COMMAND(MeasureCommands::kCalibration, OnCalibration)                                                   \
    ON_UPDATE_COMMAND_UI(MeasureCommands::kCalibration, OnUpdateCalibration)                                   \
    ON_UPDATE_COMMAND_UI_RANGE(MeasureCommands::kMeasureTarget, MeasureCommands::kMeasureSample, OnUpdateMeasure) \
    ON_COMMAND(MeasureCommands::kMeasureSelected, OnMeasureSelected)                                           \
    ON_UPDATE_COMMAND_UI(MeasureCommands::kMeasureSelected, OnUpdateMeasureSelected)                           \
    ON_COMMAND_RANGE(MeasureCommands::kAverageTarget, MeasureCommands::kAverageSample, OnMeasureAverage)       \
    ON_UPDATE_COMMAND_UI_RANGE(MeasureCommands::kAverageTarget, MeasureCommands::kAverageSample,               \
                               OnUpdateMeasureAverage)                                                         \
    ON_COMMAND(MeasureCommands::kMeasurementOptions, OnMeasurementOptions)                                     \
    ON_COMMAND(MeasureCommands::kUploadTargets, OnUploadTargets)                                               \
    ON_COMMAND(MeasureCommands::kUploadSamples, OnUploadSamples)                                               \
    ON_UPDATE_COMMAND_UI_RANGE(MeasureCommands::kUploadTargets, MeasureCommands::kUploadSamples, OnUpdateUpload) \
    ON_COMMAND(MeasureCommands::kDownloadTargets, OnDownloadTargets)                                           \
    ON_UPDATE_COMMAND_UI(MeasureCommands::kDownloadTargets, OnUpdateDownloadTargets)                           \
    ON_COMMAND(MeasureCommands::kRemoteTarget, OnRemoteMeasureTarget)                                          \
    ON_UPDATE_COMMAND_UI(MeasureCommands::kRemoteTarget, OnUpdateRemoteMeasureTarget)                          \
    ON_COMMAND(MeasureCommands::kRemoteSample, OnRemoteMeasureSample)                                          \
    ON_UPDATE_COMMAND_UI(MeasureCommands::kRemoteSample, OnUpdateRemoteMeasureSample)                          \
    ON_UPDATE_COMMAND_UI(MeasureCommands::kWhiteCalibrationData, OnUpdateWhiteCalibrationData)                 \
    ON_UPDATE_COMMAND_UI(MeasureCommands::kEditSpectrum, OnUpdateEditSpectrum)
