#include "PortavelExceptions.h"

// Out of line, so that the type information lives in this library alone and a catch in a driver matches it.
PortavelException::~PortavelException() = default;
SerialPortException::~SerialPortException() = default;
UnivSerialBusException::~UnivSerialBusException() = default;
