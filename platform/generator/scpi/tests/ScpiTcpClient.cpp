/*
 * Sends bytes to a server on the loopback address and reads its answers over one blocking socket.
 * Received bytes gather in m_received; the reading methods take from its front and call fill()
 * only when it holds too little, so reads by line and by count can be mixed without losing bytes.
 * A failed connect leaves the socket closed, which callers see through isConnected().
 */
#include "ScpiTcpClient.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace scpitest {

ScpiTcpClient::ScpiTcpClient(std::uint16_t port, int receiveBuffer, int sendBuffer)
    : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (!m_socket.isOpen()) return;
    // Set before connecting, because TCP agrees on the window scaling during the handshake.
    if (receiveBuffer > 0) ::setsockopt(m_socket.get(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (sendBuffer > 0) ::setsockopt(m_socket.get(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    // On Linux the send time-out also bounds the connect below. A send or receive that runs out of
    // time fails with EAGAIN, which the loops in this class do not retry.
    const timeval giveUp{kGiveUpSeconds, 0};
    ::setsockopt(m_socket.get(), SOL_SOCKET, SO_RCVTIMEO, &giveUp, sizeof giveUp);
    ::setsockopt(m_socket.get(), SOL_SOCKET, SO_SNDTIMEO, &giveUp, sizeof giveUp);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) m_socket.reset();
}

bool ScpiTcpClient::sendAll(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, sending to a connection the server has closed would raise SIGPIPE
        // and end the test process. A send may take only part of the bytes; the loop goes on with
        // the rest.
        const ssize_t sent = ::send(m_socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool ScpiTcpClient::sendInPieces(std::string_view bytes, std::size_t pieceSize) {
    const int on = 1;
    ::setsockopt(m_socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    while (!bytes.empty()) {
        // pieceSize must be at least 1 for the loop to advance. 10 bytes in pieces of 4 go out as
        // 4, 4 and 2.
        const std::size_t piece = std::min(pieceSize, bytes.size());
        if (!sendAll(bytes.substr(0, piece))) return false;
        bytes.remove_prefix(piece);
    }
    return true;
}

bool ScpiTcpClient::fill() {
    char chunk[65536];
    for (;;) {
        const ssize_t received = ::recv(m_socket.get(), chunk, sizeof chunk, 0);
        if (received < 0 && errno == EINTR) continue;
        // The end of the connection, an error and a time-out all give false; callers cannot tell
        // them apart.
        if (received <= 0) return false;
        m_received.append(chunk, static_cast<std::size_t>(received));
        return true;
    }
}

std::optional<std::string> ScpiTcpClient::readLine() {
    std::size_t lineFeed;
    while ((lineFeed = m_received.find('\n')) == std::string::npos) {
        // An unfinished line stays in m_received, where readBytes() can still fetch it.
        if (!fill()) return std::nullopt;
    }
    std::string line = m_received.substr(0, lineFeed);
    m_received.erase(0, lineFeed + 1);
    return line;
}

std::optional<std::string> ScpiTcpClient::readBytes(std::size_t count) {
    while (m_received.size() < count) {
        if (!fill()) return std::nullopt;
    }
    std::string bytes = m_received.substr(0, count);
    m_received.erase(0, count);
    return bytes;
}

std::vector<std::string> ScpiTcpClient::readLines(std::size_t count) {
    std::vector<std::string> lines;
    while (lines.size() < count) {
        std::optional<std::string> line = readLine();
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

std::size_t ScpiTcpClient::readUntilClosed(bool* pbClosed) {
    // Bytes received earlier but not yet taken by a read count too.
    std::size_t total = m_received.size();
    m_received.clear();
    char chunk[65536];
    for (;;) {
        const ssize_t received = ::recv(m_socket.get(), chunk, sizeof chunk, 0);
        if (received > 0) {
            total += static_cast<std::size_t>(received);
            continue;
        }
        // Past this line the receive has ended for good: 0 is an orderly close, ECONNRESET a
        // reset, and a time-out leaves *pbClosed false.
        if (received < 0 && errno == EINTR) continue;
        *pbClosed = received == 0 || errno == ECONNRESET;
        return total;
    }
}

void ScpiTcpClient::shutdownSending() {
    ::shutdown(m_socket.get(), SHUT_WR);
}

std::size_t ScpiTcpClient::unacknowledgedBytes() const {
    int queued = 0;
    // The largest value keeps a caller that waits for 0 from taking a failed query for "all
    // acknowledged".
    if (::ioctl(m_socket.get(), SIOCOUTQ, &queued) != 0) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(queued);
}

void ScpiTcpClient::reset() {
    // Lingering switched on with a time of 0 makes the close drop unsent data and send a reset, so
    // it must be set before the socket is closed.
    const linger abort{1, 0};
    ::setsockopt(m_socket.get(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    m_socket.reset();
}

}  // namespace scpitest
