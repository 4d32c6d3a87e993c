#pragma once
// The serial port's own settings dialog: port name, baud rate, byte size, parity and stop bits, offering
// the values the port was given as available. The port name may also be typed: "COMn" or a device path.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace portavel {

// The dialog and its controls, as the operator meets them.
constexpr UINT kDialogPortSettings = 9100;
constexpr int kComboPortName = 9101;
constexpr int kComboBaudRate = 9102;
constexpr int kComboByteSize = 9103;
constexpr int kComboParity = 9104;
constexpr int kComboStopBits = 9105;
// Message shown when the typed port name names no port.
constexpr UINT kTextBadPortName = 9150;

struct PortSettings {
    std::string portName;
    int baudRate = 9600;
    int byteSize = 8;
    int parity = 0;
    int stopBits = 0;
};

struct PortChoices {
    const std::vector<int>& baudRates;
    const std::vector<int>& byteSizes;
    const std::vector<int>& parities;
    const std::vector<int>& stopBits;
};

// True when the operator accepted; `settings` then holds the choice. False (cancelled) leaves it alone.
// flag 0 means an instrument is connected over the link: the dialog then shows the settings but offers no
// change, since a change would reach the device only at the next open while the caller would already
// report it as the link's.
bool runPortSettingsDialog(HWND parent, int flag, const PortChoices& choices, PortSettings& settings);

// The connection library reaches the dialog through this slot, which the dialog's library fills when it is
// loaded; without it a set-up is cancelled.
using PortSettingsDialogRunner = bool (*)(HWND parent, int flag, const PortChoices& choices, PortSettings& settings);
void setPortSettingsDialogRunner(PortSettingsDialogRunner runner);
PortSettingsDialogRunner portSettingsDialogRunner();

}  // namespace portavel
