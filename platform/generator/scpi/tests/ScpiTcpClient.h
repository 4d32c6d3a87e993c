#pragma once
// A plain blocking TCP client on the loopback address for the SCPI TCP server's tests and benchmark. Every
// wait is cut off after kGiveUpSeconds, so that a server that fails to answer fails the test instead of
// hanging it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/scpi/CScpiFileDescriptor.h"

namespace scpitest {

class ScpiTcpClient {
public:
    static constexpr int kGiveUpSeconds = 60;

    // Connects to 127.0.0.1:port. receiveBuffer, sendBuffer: the socket's buffers in bytes (0: the system's,
    // which grow as the system sees fit; a send buffer can grow to megabytes, which the system still sends
    // after the socket is closed).
    explicit ScpiTcpClient(std::uint16_t port, int receiveBuffer = 0, int sendBuffer = 0);

    bool isConnected() const { return m_socket.isOpen(); }
    bool sendAll(std::string_view bytes);
    // Sends the bytes in pieces of pieceSize, each in a send of its own that the system passes on at once
    // (no coalescing of small pieces).
    bool sendInPieces(std::string_view bytes, std::size_t pieceSize);
    // The next line without its line feed; nothing when the connection ends first.
    std::optional<std::string> readLine();
    // The next count bytes, line feeds included; nothing when the connection ends first.
    std::optional<std::string> readBytes(std::size_t count);
    // Up to count lines; fewer when the connection ends first.
    std::vector<std::string> readLines(std::size_t count);
    // Reads and throws away until the server closes the connection; the bytes read. *pbClosed: the end was
    // a close or reset by the server, not a give-up.
    std::size_t readUntilClosed(bool* pbClosed);

    // Ends the sending direction only; answers can still be read.
    void shutdownSending();
    // What the server's system has not yet acknowledged of what was sent, the end of sending counted as a
    // byte: 0 once everything, and the end after shutdownSending, has reached it; the largest size_t when the
    // system cannot say.
    std::size_t unacknowledgedBytes() const;
    // Closes at once with a reset instead of an orderly close.
    void reset();
    void close() { m_socket.reset(); }

private:
    bool fill();

    CScpiFileDescriptor m_socket;
    std::string m_received;
};

}  // namespace scpitest
