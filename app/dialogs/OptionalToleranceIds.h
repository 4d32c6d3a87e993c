/*
 * Gives the polygon editor and its point dialog one set of numbers for their descriptions,
 * controls, texts and graph calls. It holds constants only, and they must agree with the dialog
 * resources and with the graph control's own numbering.
 */
#pragma once
// The controls and texts of the optional tolerance polygon editor and its point dialog.

namespace OptionalToleranceIds {

inline constexpr unsigned kEditorDialog = 6401;
inline constexpr unsigned kPointDialog = 6501;

inline constexpr int kSaveButton = 6402;
inline constexpr int kOpenButton = 6403;
inline constexpr int kNameEdit = 6404;
inline constexpr int kAddPointButton = 6405;
inline constexpr int kAddLocusButton = 6406;
inline constexpr int kPointList = 6407;
inline constexpr int kDeleteButton = 6409;
inline constexpr int kSpin1 = 6410;
inline constexpr int kSpin2 = 6411;
inline constexpr int kGraph = 6412;
inline constexpr int kEditButton = 6413;
// The five checks are addressed by offset, so their ids must stay consecutive: group 503 is 6414 +
// 2 = 6416.
inline constexpr int kFirstGroupCheck = 6414;  // .. 6418, groups 501 .. 505
inline constexpr int kXEdit = 6430;
inline constexpr int kWavelength1Edit = 6431;
inline constexpr int kWavelength2Edit = 6432;
inline constexpr int kYEdit = 6440;

inline constexpr unsigned kBadFileText = 11008;
// The same text number as NamingIds::kNoName, so a change of that text shows in both places.
inline constexpr unsigned kNoNameText = 11173;
inline constexpr unsigned kWavelengthColumnText = 12350;
inline constexpr unsigned kTooFewPointsText = 12351;
inline constexpr unsigned kCrossingText = 12352;

// Dispatch ids of the chromaticity graph control.
inline constexpr long kDispSetItemNames = 46;
inline constexpr long kDispSetDecimalDigit = 47;
inline constexpr long kDispSetTemplateNo = 49;
inline constexpr long kDispSetScdTrdDefaultVal = 63;
inline constexpr long kDispAddTolerance = 68;
inline constexpr long kDispClearTolerance = 69;
inline constexpr long kDispSetGraphMode = 74;
inline constexpr long kDispSetObserver = 75;

}  // namespace OptionalToleranceIds
