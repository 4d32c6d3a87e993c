#pragma once
// A client the SCPI TCP server does not serve: it is told so in one line, its sending direction is ended,
// and what it still sends is read and thrown away until it closes or kLinger has passed. Closing at once
// would answer bytes still on their way with a reset, which may throw the refusal away before the client
// has read it. Used on the server thread only.

#include <chrono>
#include <string>

#include "generator/scpi/CScpiFileDescriptor.h"

class CScpiTcpRefusedClient {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kLinger{2000};

    // Sends the line (with its line feed) on the non-blocking socket and ends the sending direction.
    CScpiTcpRefusedClient(CScpiFileDescriptor socket, const std::string& line, Clock::time_point now);

    int getSocket() const { return m_socket.get(); }
    bool isOpen() const { return m_socket.isOpen(); }
    void close() { m_socket.reset(); }
    Clock::time_point getDeadline() const { return m_deadline; }
    // Reads what arrived and throws it away; true once the client has closed or the socket failed.
    bool drain();

private:
    CScpiFileDescriptor m_socket;
    Clock::time_point m_deadline;
};
