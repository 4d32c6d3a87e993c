#pragma once
// Numbers of the instrument control: instrument codes, property ids and the ids of its texts.

#include "win32/WinTypes.h"

namespace devolux_ids {

// The application's profile: the chosen instrument, and the serial settings of setComPort.
constexpr const char* kProfileInstrument = "Instrument";
constexpr const char* kProfileConnect = "Connect";
constexpr const char* kProfileInstrumentSetting = "InstrumentSetting";
constexpr const char* kProfileConnectMethod = "ConnectMethod";
constexpr const char* kProfileBaudrate = "Baudrate";
constexpr const char* kProfileByte = "Byte";
constexpr const char* kProfileStopBit = "StopBit";
constexpr const char* kProfileParityBit = "ParityBit";
constexpr const char* kProfileComPort = "ComPort";
// A serial setting missing from the profile.
constexpr int kProfileUnset = -100;
// setComPort accepts COM1 to COM10.
constexpr int kFirstComPort = 1;
constexpr int kLastComPort = 10;

// Results of the instrument control besides those of the drivers.
constexpr int kResultCancelled = -5;

// Instrument codes of the profile entry "Instrument"/"Connect".
constexpr int kInstrumentVaro20 = 150;
constexpr int kInstrumentVaro30 = 160;
constexpr int kInstrumentVaro10 = 170;
constexpr int kInstrumentVaro40 = 180;

// The measurement types handed to the driver: 1 for reflectance documents, 3 for everything else.
constexpr int kMeasurementTypeReflectance = 1;
constexpr int kMeasurementTypeLight = 3;

// Property ids of the rows of a measurement.
constexpr int kPropInstrumentName = 2000;
constexpr int kPropVariation = 2001;
constexpr int kPropSerialNo = 2002;
constexpr int kPropFirmware = 2003;
constexpr int kPropTimestamp = 2005;
constexpr int kPropGroup = 2010;
constexpr int kPropMeasurementType = 2011;
constexpr int kPropGeometry = 2012;
constexpr int kPropSpecular = 2013;
constexpr int kPropAngle = 2014;
constexpr int kPropUv = 2015;
constexpr int kPropSpeed = 2016;
constexpr int kPropMode = 2017;
constexpr int kPropCalChannel = 2020;
constexpr int kPropCalMode = 2021;
constexpr int kPropObserver = 2022;
constexpr int kPropIlluminant1 = 2023;
constexpr int kPropIlluminant2 = 2024;
constexpr int kPropLens = 2030;
constexpr int kPropIntegralTime = 2031;
constexpr int kPropMeasId = 2035;
constexpr int kPropNd = 2036;
constexpr int kPropBuiltInNd = 2037;
constexpr int kPropWarning = 2040;
constexpr int kPropColorSpace = 2050;

// The speed row's value carries the manual speed's time or a multi-integration count above these bases. A
// Varo-40 manual time goes in microseconds above kVaro40ManualBase as long as the 32-bit value holds it (up
// to 14.748364 s); a longer one, up to the instrument's 120 s, as the negative of the same code without the
// base, which no other speed value takes.
constexpr int kSpeedManual = 7;
constexpr int kVaro40ManualBase = 2000000000;
constexpr int kManualBase = 1000000000;
constexpr int kMultiIntegrationBase = 10000;

// The "Select Instrument" dialog and its controls.
constexpr UINT kDialogSelectInstrument = 1001;
constexpr int kButtonCheck = 1002;
constexpr int kButtonCommunication = 1003;
constexpr int kListInstrument = 1004;

// Messages of Devolux's own string table.
constexpr UINT kTextConnectionFailed = 10001;
constexpr UINT kTextNotConnected = 10002;
constexpr UINT kTextConnectionRetry = 10003;
constexpr UINT kTextObserverDisagree = 16200;
constexpr UINT kTextDownloadIncorrect = 16201;

// Texts of Devolux's own string table.
constexpr UINT kTextOver = 16100;
constexpr UINT kTextUnder = 16101;
constexpr UINT kTextLuminance = 16102;
constexpr UINT kTextChroma = 16103;
constexpr UINT kTextUnderexposed = 16104;
constexpr UINT kTextHertz = 16110;
constexpr UINT kTextSeconds = 16111;

// Vocabrix words of the bank ids 501 to 505.
constexpr UINT kWordFirstBank = 22900;
constexpr int kFirstBankId = 501;

// Observers 90 and 91 are user observers that a measurement reports as observer 2.
constexpr int kUserObserver1 = 90;
constexpr int kUserObserver2 = 91;

}  // namespace devolux_ids
