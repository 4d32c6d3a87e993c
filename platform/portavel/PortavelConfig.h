#pragma once
// Where the connections find their devices. Settings under HKEY_LOCAL_MACHINE "SOFTWARE\Portavel":
//   subkey "Ports", value "COMn" (REG_SZ): the device that stands for the Windows port COMn, e.g.
//       "COM3" = "/dev/ttyUSB0". Without the value COMn is the n-th built-in port, /dev/ttyS<n-1>.
//   subkey "USB\<library name>", value "Devices" (REG_SZ): the terminal devices under which the USB
//       instruments of that kind appear, separated by ";", e.g. for "zeltvaro20.dll"
//       "/dev/serial/by-id/usb-Zelt_Varo-20_0001-if00;/dev/ttyACM1". Only these are ever opened.
//   value "Timeout" (REG_DWORD): the time-out of a new connection in seconds (default 10).

#include <string>
#include <vector>

namespace portavel {

constexpr int kDefaultTimeoutSeconds = 10;
constexpr int kMaxTimeoutSeconds = 3600;

// An absolute device path stays as it is; "COMn" (also "\\.\COMn", any letter case, n from 1 to 256) is
// looked up; anything else is refused with a TtyError.
std::string devicePathOf(const std::string& portName);

// The configured devices of a USB instrument kind, in the configured order (missing ones included).
std::vector<std::string> configuredUsbDevices(const std::string& libraryName);

int defaultTimeoutSeconds();
// A time-out the connections accept: 1 s to an hour.
int boundedTimeout(int seconds);

}  // namespace portavel
