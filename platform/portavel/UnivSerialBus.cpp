/*
 * Finds the terminal devices configured for one kind of instrument and opens the one picked by
 * index. Presence is checked afresh by each count and each open, so the index counts present
 * devices: with three configured and the first unplugged, index 0 is the second.
 */
#include "UnivSerialBus.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "portavel/PortavelConfig.h"
#include "portavel/TtyChannel.h"

namespace {

std::vector<std::string> attachedDevices(const std::string& name) {
    std::vector<std::string> attached;
    for (const auto& path : portavel::configuredUsbDevices(name)) {
        struct stat st {};
        // stat() follows symbolic links, so a link to a character device counts; a missing path or
        // a regular file is skipped.
        if (::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode))
            attached.push_back(path);
    }
    return attached;
}

}  // namespace

UnivSerialBus::UnivSerialBus(const CString& name) : m_name(name) {}

UnivSerialBus::~UnivSerialBus() = default;

void UnivSerialBus::raise(const std::string& message) const {
    throw UnivSerialBusException(message);
}

int UnivSerialBus::setupPort(HWND /*parent*/, int /*flag*/) {
    // Nothing to choose for a USB link: the bodies are found, not set up.
    return 0;
}

void UnivSerialBus::open() {
    guarded([this] {
        const auto attached = attachedDevices(m_name.str());
        // Thrown as a TtyError inside guarded(), so it leaves as a UnivSerialBusException. With
        // two bodies attached, 0 and 1 pass.
        if (m_usbIndex < 0 || m_usbIndex >= static_cast<int>(attached.size()))
            throw portavel::TtyError("no " + m_name.str() + " instrument number " + std::to_string(m_usbIndex) +
                                     " is attached");
        // CDC devices ignore the line settings; the simulators' pseudo-terminals store them.
        portavel::LineSettings line;
        line.baudRate = 115200;
        channel().open(attached[static_cast<std::size_t>(m_usbIndex)], line);
    });
}

bool UnivSerialBus::setAvailableMethod(int method) {
    // Accepts 1 to 3, each once; a repeat returns false and leaves the list as it was.
    if (method < 1 || method > 3 || std::find(m_methods.begin(), m_methods.end(), method) != m_methods.end())
        return false;
    m_methods.push_back(method);
    return true;
}

int UnivSerialBus::getConnectTotalNumber() const {
    return static_cast<int>(attachedDevices(m_name.str()).size());
}
