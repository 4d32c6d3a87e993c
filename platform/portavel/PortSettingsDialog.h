#pragma once
// The serial port's own settings dialog: port name, baud rate, byte size, parity and stop bits, offering
// the values the port was given as available.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace portavel {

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
bool runPortSettingsDialog(HWND parent, int flag, const PortChoices& choices, PortSettings& settings);

}  // namespace portavel
