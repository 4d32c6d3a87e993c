#pragma once
// The listening socket of the SCPI TCP server.

#include <cstdint>
#include <string>

#include "com/HResults.h"
#include "generator/scpi/CScpiFileDescriptor.h"

struct ScpiTcpListening {
    CScpiFileDescriptor socket;  // non-blocking
    std::uint16_t port = 0;      // the port bound, also when 0 was asked for
    bool bLoopback = false;      // the address reaches this machine only
};

// Binds bindAddress (dotted IPv4) and port with SO_REUSEADDR and listens. On failure *pError says why in
// words and the HRESULT is one of those ScpiTcpServer::start gives.
HRESULT ScpiTcpListen(const std::string& bindAddress, std::uint16_t port, ScpiTcpListening* pListening,
                      std::string* pError);

// "127.0.0.1:5025" for an IPv4 socket address.
std::string ScpiTcpAddressText(const void* pSockaddrIn);
