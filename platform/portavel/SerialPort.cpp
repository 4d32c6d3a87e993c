#include "SerialPort.h"

#include <algorithm>
#include <string>

#include "portavel/PortSettingsDialog.h"
#include "portavel/PortavelConfig.h"
#include "portavel/TtyChannel.h"

namespace {

bool addOnce(std::vector<int>& list, int value, bool valid) {
    if (!valid || std::find(list.begin(), list.end(), value) != list.end())
        return false;
    list.push_back(value);
    return true;
}

constexpr std::size_t kMaxPortNameLength = 255;

}  // namespace

SerialPort::SerialPort(bool rtsCtsHandshake, bool hangUpOnClose)
    : m_rtsCtsHandshake(rtsCtsHandshake), m_hangUpOnClose(hangUpOnClose) {}

SerialPort::~SerialPort() = default;

void SerialPort::raise(const std::string& message) const {
    throw SerialPortException(message);
}

int SerialPort::setupPort(HWND parent, int flag) {
    portavel::PortSettings settings{getPortName(), m_baudRate, m_byteSize, m_parity, m_stopBits};
    const portavel::PortChoices choices{m_baudRates, m_byteSizes, m_parities, m_stopBitsList};
    const portavel::PortSettingsDialogRunner run = portavel::portSettingsDialogRunner();
    if (!run || !run(parent, flag, choices, settings))
        return 0;
    setPortName(settings.portName.c_str());
    m_baudRate = settings.baudRate;
    m_byteSize = settings.byteSize;
    m_parity = settings.parity;
    m_stopBits = settings.stopBits;
    return 1;
}

void SerialPort::open() {
    guarded([this] {
        portavel::LineSettings line;
        line.baudRate = m_baudRate;
        line.byteSize = m_byteSize;
        line.parity = m_parity;
        line.stopBits = m_stopBits;
        line.rtsCtsHandshake = m_rtsCtsHandshake;
        line.hangUpOnClose = m_hangUpOnClose;
        channel().open(portavel::devicePathOf(m_portName.str()), line);
    });
}

int SerialPort::recvBinary(unsigned char* buffer, unsigned int length) {
    if (buffer == nullptr && length > 0)
        raise("no buffer to receive into");
    guarded([&] { channel().receiveExact(buffer, length, timeout()); });
    return static_cast<int>(length);
}

bool SerialPort::setAvailableMethod(int method) {
    return addOnce(m_methods, method, method >= 1 && method <= 3);
}

bool SerialPort::setAvailableBaudRate(int baudRate) {
    return addOnce(m_baudRates, baudRate, portavel::isSupportedBaudRate(baudRate));
}

bool SerialPort::setAvailableByteSize(int byteSize) {
    return addOnce(m_byteSizes, byteSize, byteSize >= 5 && byteSize <= 8);
}

bool SerialPort::setAvailableParity(int parity) {
    return addOnce(m_parities, parity, parity >= 0 && parity <= 4);
}

bool SerialPort::setAvailableStopBits(int stopBits) {
    return addOnce(m_stopBitsList, stopBits, stopBits == 0 || stopBits == 2);
}

bool SerialPort::setPortName(const char* name) {
    if (name == nullptr || *name == '\0' || std::char_traits<char>::length(name) > kMaxPortNameLength)
        return false;
    m_portName = name;
    return true;
}
