#pragma once
// Numbers and texts of the Varo-20 driver: error codes, string ids of its own table, commands, waits.

#include "win32/WinTypes.h"

namespace zeltvaro20 {

// Error codes kept in the InstrumentState besides the instrument's own "ER" numbers.
constexpr int kNoError = 200;        // 200 + nn is the warning "OK" nn
constexpr int kErrorBusy = 2;        // "ER02": measuring
constexpr int kErrorCommand = 16;    // "ER16": the instrument wants remote mode and the service command again
constexpr int kErrorReceive = 11;    // "ER11": a reply the driver cannot read
constexpr int kErrorNoData = 20;     // "ER20": nothing measured yet
constexpr int kErrorNoResponse = 99;

// The instrument's product code in its identification.
constexpr const char* kProductCode = "1892-100";
constexpr int kSerialLength = 7;

// The model's name, also the registry section of its settings.
constexpr const char* kModelName = "Varo-20";
constexpr const char* kApplicationKey = "Lumetra";
constexpr const char* kSectionCommon = "Common";
// The USB driver library under which Portavel lists the bodies.
constexpr const char* kUsbLibraryName = "zeltvaro20.dll";

// The service command the instrument needs after remote mode; a setting, so that it is not built in.
constexpr const char* kValueServiceCode = "ServiceCode";
constexpr const char* kDefaultServiceCode = "jig,7350";
constexpr int kMaxServiceCodeLength = 32;

// Commands, without their line end.
constexpr const char* kCommandRemote = "RMT,%d";
constexpr const char* kCommandIdentify = "IDR";
constexpr const char* kCommandLensRead = "LNR";
constexpr const char* kCommandLensWrite = "LNS,";
constexpr const char* kCommandSpeedRead = "SPR";
constexpr const char* kCommandSpeedWrite = "SPS,";
constexpr const char* kCommandSyncRead = "SCR";
constexpr const char* kCommandSyncWrite = "SCS,";
constexpr const char* kCommandChannelRead = "CHR,%02d";
constexpr const char* kCommandChannelSelect = "CHS,%2d";
constexpr const char* kCommandChannelId = "CIS,%02d,%9s";
// The adapter memories go in lower case; the upper-case "CNT" belongs to the calibration channels.
constexpr const char* kCommandAdapterRead = "alr,%d";
constexpr const char* kCommandAdapterWrite = "als,%d,%20s";
constexpr const char* kCommandAdapterContinue = "cnt";
constexpr const char* kCommandDateRead = "DTR";
constexpr const char* kCommandDateWrite = "DTS,";
constexpr const char* kCommandClearSamples = "MAD";
constexpr const char* kCommandClearTargets = "TAD";
constexpr const char* kCommandDeleteSample = "MDD,%3d";
constexpr const char* kCommandDeleteTarget = "TDD,%2d";
constexpr const char* kCommandMeasure = "MES,1";
constexpr const char* kCommandMeasureStop = "MES,0";
constexpr const char* kCommandDataRead = "MDR,3";
constexpr const char* kCommandKeyOn = "SWE,1";
constexpr const char* kCommandKeyOff = "SWE,0";
// The setting data of one point of a user calibration, and the calculation of the calibration. The
// instrument's name for the green point is not known; "UGR" stands in until a body says otherwise.
constexpr const char* kCommandPointWhite = "UWT,999,3,%s,%s,%s";
constexpr const char* kCommandPointRed = "URD,999,3,%s,%s,%s";
constexpr const char* kCommandPointGreen = "UGR,999,3,%s,%s,%s";
constexpr const char* kCommandPointBlue = "UBL,999,3,%s,%s,%s";
constexpr const char* kCommandCalculate = "ETR";
constexpr const char* kLineEnd = "\r\n";

// The options are read with their two letters and "R", written with "S", a comma and the digit.
constexpr const char* kOptionColorSpace = "CS";
constexpr const char* kOptionDisplayMode = "DM";
constexpr const char* kOptionProtectMode = "DP";
constexpr const char* kOptionFinderShutter = "FS";
constexpr const char* kOptionObserver = "OB";
constexpr const char* kOptionDigitMode = "SF";
constexpr const char* kOptionBackLight = "BL";
constexpr const char* kOptionSaveMode = "MM";
constexpr const char* kOptionMesMode = "MS";
constexpr const char* kOptionSleepMode = "SM";
constexpr const char* kOptionLuminanceUnit = "LU";

// The speed digit whose reply carries the manual time.
constexpr int kSpeedDigitManual = 5;
// The channels of the calibration-channel list, 0 to 20; 99 asks for the active one.
constexpr int kChannelCount = 21;
constexpr int kActiveChannel = 99;
// Characters of an ID "CIS" writes, right-aligned.
constexpr int kIdWidth = 9;
// Characters of an adapter memory's comment.
constexpr int kCommentWidth = 20;

// Every exchange is handed this time-out; the connection's own time-out is what applies.
constexpr int kTimeout = 10;

// Waits, in milliseconds.
constexpr DWORD kSettleAfterIndexMs = 200;   // after choosing a body, and after opening it
constexpr DWORD kRemoteSettleMs = 50;        // after re-entering remote mode
constexpr DWORD kBusyRetryMs = 100;          // between repetitions while the instrument measures
constexpr ULONGLONG kBusyLimitMs = 30000;    // how long an instrument may stay busy before it counts as failed
// A measurement lasts at most the longest manual time (60 s); with room for the transfer, an instrument
// still measuring after this counts as failed.
constexpr ULONGLONG kMeasuringLimitMs = 70000;
constexpr DWORD kMeasureRetryMs = 100;       // "MES,1" and the remote thread's data read, while measuring
constexpr DWORD kDataRetryMs = 300;          // "MDR,3" and "MES,0" of a measurement, while measuring
constexpr DWORD kWaitStepMs = 10;            // the measuring-time wait looks at the clock and a cancel this often
constexpr DWORD kMeasuringEarlyMs = 500;     // the data is asked for this long before the measuring time ends
constexpr DWORD kPollPauseMs = 100;          // between the remote thread's cycles

// Strings of the driver's own table.
constexpr UINT kStringLanguage = 11775;      // "Japan" forces the luminance unit to cd/m2 at connect
constexpr const char* kLanguageJapan = "Japan";
constexpr UINT kStringSetDateTime = 20550;
constexpr UINT kStringFailedToReceive = 20150;
constexpr UINT kStringMeasuringData = 20151;
constexpr UINT kStringOverRange = 16201;
constexpr UINT kStringUploadSamples = 20780;
constexpr UINT kStringUploadTargets = 20781;
constexpr UINT kStringClearSamples = 20790;
constexpr UINT kStringClearTargets = 20791;
constexpr UINT kStringObserverMismatch = 20801;
constexpr UINT kStringHeadingLv = 20400;
constexpr UINT kStringHeadingx = 20401;
constexpr UINT kStringHeadingy = 20402;
constexpr UINT kStringHeadingU = 20405;
constexpr UINT kStringHeadingV = 20406;
constexpr UINT kStringHeadingX = 20410;
constexpr UINT kStringHeadingY = 20411;
constexpr UINT kStringHeadingZ = 20412;
constexpr UINT kStringAskCalibrate = 20655;
constexpr UINT kStringNotMeasured = 20656;
constexpr UINT kStringMatrixCaption = 20657;
constexpr UINT kStringTooLarge = 20658;
constexpr UINT kStringIncorrectInput = 11774;
constexpr UINT kStringBadReference = 20898;

// The white reference's known X, Y, Z in the instrument's section: texts of at most 30 characters.
constexpr const char* kValueWhiteReference[3] = {"WhiteCal_X", "WhiteCal_Y", "WhiteCal_Z"};
constexpr const char* kDefaultWhiteReference = "100";
constexpr int kMaxWhiteReferenceLength = 30;

// Registry values of the calibration-channel editor: "ColorSpace" in "Common", the others in the
// instrument's own section.
constexpr const char* kValueColorSpace = "ColorSpace";
constexpr int kDefaultColorSpace = 1300;
constexpr const char* kValueSelectUserArea = "SelectUserArea";
constexpr const char* kValueLensCheck = "LensCheck";
constexpr const char* kValueLensPath = "LensPath";
constexpr const char* kValueNdCheck = "NdCheck";
constexpr const char* kValueNdPath = "NdPath";
constexpr const char* kDefaultPath = " ";
constexpr int kMaxPathLength = 260;

// Dialogs and their controls.
constexpr UINT kDialogSelectBody = 2401;
constexpr int kComboBody = 2402;
// The small dialogs the drivers share, with this library's templates.
constexpr UINT kDialogClearFormat = 2101;
constexpr UINT kDialogUploadProgress = 1401;

// Measurement methods.
constexpr int kMethodReflective = 1;
constexpr int kMethodTransmissive = 2;
constexpr int kMethodLightSource = 3;

// Warning ids of a result, from the warning of its data read.
constexpr int kWarningIdLevel = 10;   // 204, 205: low luminance
constexpr int kWarningIdRange = 9;    // 212, 213: display range over
// What a result holds where the instrument reported a negative value: the largest single.
constexpr double kOutOfRange = 3.4028235e38;
// An acknowledgement is "OK" and two digits; a longer reply carries data.
constexpr int kAcknowledgementLength = 5;
// "SWE" refused by the instrument is sent at most this often in all.
constexpr int kMaxKeyAttempts = 3;

// "Not available" in a value column.
constexpr UINT kStringNotAvailable = 20420;

// A calibration file that cannot be read.
constexpr UINT kStringFileFormat = 20156;

// The first of the upload list's column widths.
constexpr UINT kFirstWidth = 20720;

// The range of a typed chromaticity coordinate.
constexpr double kChromaticityLow = 0.0001;
constexpr double kChromaticityHigh = 1.0;

}  // namespace zeltvaro20
