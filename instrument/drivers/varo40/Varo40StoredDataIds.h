#pragma once
// Controls and texts of the upload (7101) and download (8001) dialogs of stored data.

#include <cfloat>

#include "win32/WinTypes.h"

namespace varo40 {

// The upload dialog.
constexpr UINT kDialogUpload = 7101;
constexpr int kUploadList = 7102;
constexpr int kUploadSelectAll = 7103;
constexpr int kUploadUnselectAll = 7104;
constexpr int kUploadColorSpace = 7105;

// The download dialog.
constexpr UINT kDialogDownload = 8001;
constexpr int kDownloadColorSpace = 8002;
constexpr int kDownloadValues[3] = {8003, 8004, 8005};
constexpr int kDownloadLabels[3] = {8008, 8009, 8010};
constexpr int kSlotLabels[3] = {8011, 8012, 8013};
constexpr int kSlotValues[3] = {8014, 8015, 8016};
constexpr int kTargetNumber = 8017;
constexpr int kTargetSpin = 8018;
constexpr int kTargetName = 6246;

// Colour spaces of both dialogs.
constexpr int kColorSpaceXyz = 1000;
constexpr int kColorSpaceLvxy = 1300;
constexpr int kColorSpaceLvuv = 1500;

// Column titles and widths of the upload list: each title string is followed by its width string.
constexpr UINT kColumnNumber = 20700;
constexpr UINT kColumnDataType = 20702;
constexpr UINT kColumnDataName = 20704;
constexpr UINT kColumnObserver = 20706;
constexpr UINT kColumnLens = 20708;
constexpr UINT kColumnsLvxy = 20710;  // Lv, x, y
constexpr UINT kColumnsLvuv = 20716;  // Lv, u', v'
constexpr UINT kColumnsXyz = 20722;   // X, Y, Z
constexpr UINT kColumnNd = 20728;
constexpr UINT kColumnIntegralTime = 20730;
constexpr UINT kColumnSpeed = 20732;
constexpr UINT kColumnMode = 20734;

constexpr UINT kTextColorimetric = 20740;
constexpr UINT kTextSpectral = 20741;
constexpr UINT kTextSeconds = 20742;
constexpr UINT kTextNotAvailable = 20743;  // "------"
constexpr UINT kTextUploaded = 20744;
constexpr UINT kTextNoData = 20745;
constexpr UINT kTextNothingSelected = 20746;
constexpr UINT kTextClearTargets = 20747;
constexpr UINT kTextClearSamples = 20748;
constexpr UINT kTextLvxy = 20749;
constexpr UINT kTextLvuv = 20750;
constexpr UINT kTextXyz = 20751;
constexpr UINT kTextOverwrite = 20752;
constexpr UINT kTextBadName = 20753;

// Reading the stored records was cancelled in the progress window.
constexpr int kReadingCancelled = -5;
// Data-format types of stored records.
constexpr int kTypeColorimetric = 2;
constexpr int kTypeSpectral = 3;
constexpr int kObserver10 = 10;
// The colour values are shown under illuminant C.
constexpr int kIlluminantC = 2;
// Luminance in foot-lamberts is the one in cd/m2 divided by this.
constexpr double kCandelaPerFootLambert = 3.426;

// Items the calculation is to fill are preset to the smallest single; it gives the largest single to an
// item it has no value for.
constexpr double kItemToCalculate = static_cast<double>(FLT_MIN);
constexpr double kItemNotAvailable = static_cast<double>(FLT_MAX);
// The three colour values of a colour space.
constexpr int kColorColumns = 3;

// The error the upload leaves in the InstrumentState when the instrument holds nothing of the kind.
constexpr int kErrorNothingStored = 150;

}  // namespace varo40
