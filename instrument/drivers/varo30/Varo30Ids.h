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

// Texts of the driver's own table.
constexpr UINT kTextNoResponse = 20099;
constexpr UINT kTextNoError = 20200;
constexpr UINT kTextUnderexposed = 20201;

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

// Registry: HKEY_LOCAL_MACHINE "SoftWare\Lumetra", section "Varo-30".
inline constexpr const char* kApplicationKey = "Lumetra";
inline constexpr const char* kSection = "Varo-30";
inline constexpr const char* kValuePort = "MeasurementCOM";
inline constexpr const char* kValueBaudRate = "MeasurementBaudrate";

}  // namespace zeltvaro30
