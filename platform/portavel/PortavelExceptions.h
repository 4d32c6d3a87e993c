#pragma once
// What the connections throw. Thrown by value; the text says what failed, for the drivers' message boxes.

#include <stdexcept>
#include <string>

#include "mfc/CString.h"

class PortavelException : public std::runtime_error {
public:
    explicit PortavelException(const std::string& message) : std::runtime_error(message) {}
    ~PortavelException() override;
    CString getMessage() const { return CString(what()); }
};

class SerialPortException : public PortavelException {
public:
    using PortavelException::PortavelException;
    ~SerialPortException() override;
};

class UnivSerialBusException : public PortavelException {
public:
    using PortavelException::PortavelException;
    ~UnivSerialBusException() override;
};
