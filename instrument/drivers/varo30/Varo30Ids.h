#pragma once
// Numbers and names of the Varo-30 driver: its string table, its error codes and its registry values.

#include "win32/WinTypes.h"

namespace zeltvaro30 {

// The model's name.
inline constexpr const char* kModelName = "Varo-30";

// Error codes of the InstrumentState besides the instrument's own numbers.
constexpr int kNoError = 200;          // 200 + nn is the warning "OK" nn
constexpr int kWarningUnderexposed = 216;
constexpr int kErrorNoResponse = 99;
// A measurement that the white calibration cannot turn into a spectrum reads as the instrument's "no data".
constexpr int kErrorNoData = 20;

// Texts of the driver's own table.
constexpr UINT kTextNoResponse = 20099;
constexpr UINT kTextNoError = 20200;
constexpr UINT kTextUnderexposed = 20201;
constexpr UINT kTextFirstModel = 16120;
constexpr UINT kTextSecondModel = 16121;
constexpr UINT kTextLevelFileFailed = 20904;
constexpr UINT kTextWavelengthFileFailed = 20905;
constexpr UINT kTextNdFileFailed = 20908;

// The variation codes of the two models: the second answers "SPR".
constexpr int kVariationFirstModel = 1000;
constexpr int kVariationSecondModel = 1001;

// Vocabrix messages of the port.
constexpr UINT kMessagePortNotOpened = 23001;
constexpr UINT kMessagePortNotClosed = 23002;

// The link: RS-232C, 8 data bits, no parity, one stop bit, at one of three baud rates.
constexpr int kMethodRs232c = 2;
constexpr int kBaudRates[] = {4800, 9600, 19200};
constexpr int kDefaultBaudRate = 9600;
constexpr int kByteSize = 8;
constexpr int kParityNone = 0;
constexpr int kOneStopBit = 0;
inline constexpr const char* kDefaultPort = "COM1";
constexpr DWORD kPortNameLength = 30;

// Leaving remote mode waits no longer than this for its answer: the instrument may already be gone.
constexpr int kLeaveRemoteTimeoutSeconds = 1;
// The time-outs the exchanges are asked for; the link keeps its own (see doCommunication).
constexpr int kTimeoutCommand = 10;
constexpr int kTimeoutTransfer = 3;

// The instrument needs a moment after the last exchange before it takes the settings read.
constexpr DWORD kSettleBeforeSetupMs = 400;
// A measurement being stopped needs this long before it takes "MES,0".
constexpr DWORD kSettleBeforeStopMs = 800;
// The wait for the measuring time looks at the clock (and at a cancel request) this often.
constexpr DWORD kWaitStepMs = 10;

// The driver's folder, its INI file and its three correction files.
inline constexpr const char* kSystemFolder = "Varo30/";
inline constexpr const char* kIniFile = "Varo30.ini";
inline constexpr const char* kWavelengthFile = "cor_wl.qzd";
inline constexpr const char* kNdFile = "cor_nd.qzd";
inline constexpr const char* kLevelFile = "cor_lv.qzd";
// The INI file's sections and keys.
inline constexpr const char* kSectionWhite = "WhiteCalb";
inline constexpr const char* kKeyWhiteStandard = "Standard";
inline constexpr const char* kKeyWhiteUser = "User";
inline constexpr const char* kKeyWhiteUserOn = "UserOn";
inline constexpr const char* kSectionUser = "UserCalb";
inline constexpr const char* kKeyWavelength = "Wavelen";
inline constexpr const char* kKeyNd = "ND";
inline constexpr const char* kKeyLevel = "Level";

// The stored samples and targets.
constexpr int kStoredSamples = 30;
constexpr int kStoredTargets = 20;
// The instrument's "no data" for an empty slot.
constexpr int kErrorEmptySlot20 = 20;
constexpr int kErrorEmptySlot21 = 21;
constexpr int kWarningRecordFlag = 16;
// The error the upload leaves in the InstrumentState when the instrument holds nothing of the kind.
constexpr int kErrorNothingStored = 150;
// Colour spaces of the data dialogs, and where the last one chosen is kept.
constexpr int kColorSpaceXyz = 1000;
constexpr int kColorSpaceLvxy = 1300;
constexpr int kColorSpaceLvuv = 1500;
inline constexpr const char* kSectionCommon = "Common";
inline constexpr const char* kValueColorSpace = "ColorSpace";

// Texts of the stored data.
constexpr UINT kTextSeconds = 16111;          // "(s)"
constexpr UINT kTextUploadSamples = 20780;
constexpr UINT kTextUploadTargets = 20781;
constexpr UINT kTextUploaded = 20782;
constexpr UINT kTextNothingSelected = 20783;
constexpr UINT kTextNoDataAvailable = 20784;
constexpr UINT kTextClearSamplesTitle = 20790;
constexpr UINT kTextClearTargetsTitle = 20791;
constexpr UINT kTextClearSelectedTargets = 20564;
constexpr UINT kTextClearSelectedSamples = 20565;
constexpr UINT kTextColorimetric = 20740;
constexpr UINT kTextSpectral = 20741;
constexpr UINT kTextNotAvailable = 20420;     // "------"
constexpr UINT kTextLvxy = 20500;
constexpr UINT kTextLvuv = 20501;
constexpr UINT kTextXyz = 20503;
constexpr UINT kTextOverRange = 16201;
constexpr UINT kTextOverwrite = 20800;

// Registry: HKEY_LOCAL_MACHINE "SoftWare\Lumetra", section "Varo-30".
inline constexpr const char* kApplicationKey = "Lumetra";
inline constexpr const char* kSection = "Varo-30";
inline constexpr const char* kValuePort = "MeasurementCOM";
inline constexpr const char* kValueBaudRate = "MeasurementBaudrate";

}  // namespace zeltvaro30
