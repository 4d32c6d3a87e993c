#include "PortavelConfig.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "portavel/TtyChannel.h"
#include "win32/RegistryKey.h"
#include "win32/WinError.h"

namespace portavel {

namespace {

constexpr const char* kRootKey = "SOFTWARE\\Portavel";
constexpr const char* kPortsKey = "SOFTWARE\\Portavel\\Ports";
constexpr const char* kUsbKey = "SOFTWARE\\Portavel\\USB\\";
// Longer texts are not a device path or a device list anyone configured.
constexpr DWORD kMaxSettingBytes = 4096;
constexpr int kMaxComNumber = 256;

// Settings are read from HKEY_LOCAL_MACHINE only.
RegistryKey readKey(const std::string& path) { return RegistryKey(HKEY_LOCAL_MACHINE, path.c_str()); }

// "COM3", "com3" or "\\.\COM3" -> 3; 0 for anything else.
int comNumberOf(std::string name) {
    if (name.rfind("\\\\.\\", 0) == 0)
        name.erase(0, 4);
    if (name.size() < 4 || name.size() > 6)
        return 0;
    std::string prefix = name.substr(0, 3);
    std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](unsigned char c) { return std::toupper(c); });
    if (prefix != "COM" || name[3] == '0')
        return 0;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number <= kMaxComNumber ? number : 0;
}

}  // namespace

std::string devicePathOf(const std::string& portName) {
    if (!portName.empty() && portName.front() == '/')
        return portName;
    const int number = comNumberOf(portName);
    if (number == 0)
        throw TtyError("unknown port name \"" + portName + "\"");
    const std::string canonical = "COM" + std::to_string(number);
    std::string path;
    if (readKey(kPortsKey).readString(canonical.c_str(), path, kMaxSettingBytes)) {
        // Only a device path: a relative name would open whatever lies in the working folder.
        if (path.empty() || path.front() != '/')
            throw TtyError(canonical + " is set to \"" + path + "\", which is not a device path");
        return path;
    }
    return "/dev/ttyS" + std::to_string(number - 1);
}

std::vector<std::string> configuredUsbDevices(const std::string& libraryName) {
    std::string list;
    std::vector<std::string> devices;
    if (libraryName.empty() || !readKey(kUsbKey + libraryName).readString("Devices", list, kMaxSettingBytes))
        return devices;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string path = list.substr(start, end - start);
        if (!path.empty() && path.front() == '/')
            devices.push_back(path);
        start = end + 1;
    }
    return devices;
}

int defaultTimeoutSeconds() {
    DWORD seconds = 0;
    if (!readKey(kRootKey).readDword("Timeout", seconds) || seconds == 0)
        return kDefaultTimeoutSeconds;
    return boundedTimeout(static_cast<int>(std::min<DWORD>(seconds, kMaxTimeoutSeconds)));
}

int boundedTimeout(int seconds) {
    return std::clamp(seconds, 1, kMaxTimeoutSeconds);
}

}  // namespace portavel
