#include "generator/scpi/CScpiTcpRefusedClient.h"

#include <sys/socket.h>

#include <array>
#include <cerrno>

CScpiTcpRefusedClient::CScpiTcpRefusedClient(CScpiFileDescriptor socket, const std::string& line,
                                             Clock::time_point now)
    : m_socket(std::move(socket)), m_deadline(now + kLinger) {
    const std::string text = line + "\n";
    // A new connection's send buffer takes one short line whole; if it does not, the client gets less.
    ::send(m_socket.get(), text.data(), text.size(), MSG_NOSIGNAL);
    ::shutdown(m_socket.get(), SHUT_WR);
}

bool CScpiTcpRefusedClient::drain() {
    // A bounded read per wake, so that a client that keeps sending does not hold up the others.
    constexpr int kReadsAtOnce = 16;
    std::array<char, 4096> discarded;
    for (int read = 0; read < kReadsAtOnce; ++read) {
        const ssize_t received = ::recv(m_socket.get(), discarded.data(), discarded.size(), 0);
        if (received > 0 || (received < 0 && errno == EINTR)) continue;
        return !(received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }
    return false;
}
