#pragma once
// Ids of the document's editing and view commands, the ZeltLumetra texts they show and the profile values
// they keep.

#include "win32/WinTypes.h"

namespace EditCommands {

constexpr UINT kToggleTreeList = 10201;
constexpr UINT kZoomIn = 10205;
constexpr UINT kZoomOut = 10206;
constexpr UINT kZoomReset = 10207;
constexpr UINT kJudgeSetting = 10401;
constexpr UINT kToleranceSetting = 10402;
constexpr UINT kAutoNaming = 10403;
constexpr UINT kInputTargetSpectrum = 10404;
constexpr UINT kInputTarget = 10405;
constexpr UINT kObserverIlluminant = 10406;
constexpr UINT kSelectItems = 10407;
constexpr UINT kSignificantFigures = 10408;
constexpr UINT kDataProperty = 10411;
constexpr UINT kCreateFolder = 10413;
constexpr UINT kRenameFolder = 10414;
constexpr UINT kDeleteFolder = 10415;
constexpr UINT kEditSpectrum = 10417;
constexpr UINT kSelectTarget = 10501;
constexpr UINT kCopyToTargets = 10502;
constexpr UINT kAverageData = 10503;
constexpr UINT kSort = 10504;
constexpr UINT kScreenSetting = 10505;
constexpr UINT kToggleEditMode = 10506;
constexpr UINT kDefaultTolerance = 10508;

// Grid zoom in percent.
constexpr int kZoomStep = 10;
constexpr int kZoomMinimum = 50;
constexpr int kZoomMaximum = 200;

}  // namespace EditCommands

namespace EditStrings {

constexpr UINT kDeleteList = 11080;        // Yes / No
constexpr UINT kCopyToTargets = 11105;     // OK / Cancel
constexpr UINT kConfirmAverage = 11160;    // Yes / No
constexpr UINT kMixedDataTypes = 11161;
constexpr UINT kScreenSettingTitle = 12152;
constexpr UINT kSheet1Title = 11520;
constexpr UINT kSheet2Title = 11521;
constexpr UINT kJudgeSettingTitle = 12300;

}  // namespace EditStrings

namespace EditProfile {

constexpr const char* kViewEditMode = "ViewEditMode";
// The colour spaces first offered by the tolerance and target input dialogs: L*a*b* for object colours,
// Yxy for everything else.
constexpr int kReflectanceSpaceDefault = 1100;
constexpr int kLightSpaceDefault = 1300;
constexpr const char* kToleranceColorRef = "ToleranceColorRef";
constexpr const char* kToleranceColorRad = "ToleranceColorRad";
constexpr const char* kInputTargetColorRef = "InputTargetColorRef";
constexpr const char* kInputTargetColorRad = "InputTargetColorRad";
constexpr const char* kInputTargetColor = "InputTargetColor";
constexpr const char* kWhitePoint[3] = {"Ill-WP_X", "Ill-WP_Y", "Ill-WP_Z"};
constexpr const char* kWhitePointDefault = "100";
constexpr const char* kObserver = "Observer";
constexpr const char* kFirstIlluminant = "Illuminant - 01";

}  // namespace EditProfile
