/*
 * Hands each exchange of lines to the terminal channel that the connection owns, adding the
 * current time-out to every send and receive. Both run inside guarded(), which catches a TtyError
 * and passes its text to raise(), so the caller sees the exception of the derived connection.
 */
#include "TtyConnection.h"

#include <utility>

#include "portavel/PortavelConfig.h"
#include "portavel/TtyChannel.h"

TtyConnection::TtyConnection()
    : m_channel(std::make_unique<portavel::TtyChannel>()), m_timeoutSeconds(portavel::defaultTimeoutSeconds()) {}

// Defined here because destroying the unique_ptr needs the complete TtyChannel, which the header
// merely declares.
TtyConnection::~TtyConnection() = default;

void TtyConnection::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const portavel::TtyError& e) {
        raise(e.what());
    }
}

void TtyConnection::close() {
    m_channel->close();
}

bool TtyConnection::isOpen() const {
    return m_channel->isOpen();
}

int TtyConnection::setTimeout(int seconds) {
    return std::exchange(m_timeoutSeconds, portavel::boundedTimeout(seconds));
}

int TtyConnection::getTimeout() const {
    return m_timeoutSeconds;
}

int TtyConnection::sendString(const char* text, int length) {
    // A length of 0 passes, and that send still clears a cancellation and drops unread input.
    if (text == nullptr || length < 0)
        raise("nothing to send");
    guarded([&] { m_channel->sendCommand(text, static_cast<std::size_t>(length), timeout()); });
    return length;
}

int TtyConnection::recvString(CString& line) {
    std::string received;
    guarded([&] { received = m_channel->receiveLine(timeout()); });
    // Reached after a successful receive; on a failure the caller's line keeps its old content.
    line = CString(std::move(received));
    return line.GetLength();
}

void TtyConnection::cancel() {
    m_channel->cancel();
}

bool TtyConnection::isCanceled() const {
    return m_channel->isCanceled();
}
