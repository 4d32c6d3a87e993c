#include "generator/scpi/CScpiTcpConnection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>

CScpiTcpConnection::CScpiTcpConnection(CScpiFileDescriptor socket, CSmartPtr<IBTScpiClientContext> context,
                                       std::string peer, std::uint64_t number, bool bPeerLeft)
    : m_socket(std::move(socket)),
      m_pContext(std::move(context)),
      m_peer(std::move(peer)),
      m_number(number),
      m_bPeerLeft(bPeerLeft) {}

short CScpiTcpConnection::getWantedEvents() const {
    if (m_bFinished) return 0;
    short events = 0;
    if (!m_bInputClosed && m_waiting == 0 && pendingBytes() == 0) events |= POLLIN;
    // Heard also while the input is not read, so that a client that has gone frees its place at once.
    if (!m_bPeerLeft) events |= POLLRDHUP;
    if (m_bSendBlocked) events |= POLLOUT;
    return events;
}

void CScpiTcpConnection::handleEvents(short events, char* pBuffer, std::size_t capacity) {
    if (m_bFinished) return;
    if ((events & (POLLERR | POLLHUP)) != 0) {
        // Reset, or closed both ways: nothing can reach the client any more, and nothing it sent still runs.
        finish(unrunReason("reset"));
        return;
    }
    if ((events & POLLRDHUP) != 0) m_bPeerLeft = true;
    if ((events & POLLOUT) != 0) send();
    if ((events & POLLIN) != 0) read(pBuffer, capacity);
}

void CScpiTcpConnection::read(char* pBuffer, std::size_t capacity) {
    if (m_bFinished || m_bInputClosed) return;
    const bool bDropping = m_bPeerLeft && m_readAfterLeaving >= kMaxInputAfterLeaving;
    if (m_bPeerLeft && !bDropping) capacity = std::min(capacity, kMaxInputAfterLeaving - m_readAfterLeaving);
    const ssize_t received = ::recv(m_socket.get(), pBuffer, capacity, 0);
    if (received > 0) {
        m_lastActivity = Clock::now();
        if (bDropping) {
            m_dropped += static_cast<std::size_t>(received);
            return;
        }
        if (m_bPeerLeft) m_readAfterLeaving += static_cast<std::size_t>(received);
        acknowledgeNow();
        ULONG waiting = 0;
        if (FAILED(m_pContext->Queue(static_cast<ULONG>(received), reinterpret_cast<const BYTE*>(pBuffer), &waiting))) {
            finish("the instrument could not take the client's input");
            return;
        }
        m_waiting = waiting;
        return;
    }
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (received < 0 && errno != ECONNRESET) {
        finish("reading failed: " + std::system_category().message(errno));
        return;
    }
    if (received < 0) {
        finish(unrunReason("reset"));
        return;
    }
    // The peer has closed its side; what it asked for before still runs and goes out, if it can.
    m_bInputClosed = true;
    m_bPeerLeft = true;
    finishIfDone();
}

void CScpiTcpConnection::acknowledgeNow() {
    // Once answers have flowed, the system holds back the acknowledgement of what a client sends, hoping to
    // carry it on the answer, for up to 40 ms. A setting has no answer, and a client that waits for the
    // acknowledgement before it sends more (Nagle's algorithm, on by default) would wait out that delay
    // before its next query reaches us. Quick-acknowledge mode does not last, so it is asked for after
    // every read; asking sends an acknowledgement that is due at once.
    const int on = 1;
    ::setsockopt(m_socket.get(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

void CScpiTcpConnection::executeNext() {
    if (!hasWaitingMessage()) return;
    try {
        ULONG waiting = 0;
        if (FAILED(m_pContext->ExecuteNext(&waiting))) {
            finish("the instrument could not take the client's input");
            return;
        }
        m_waiting = waiting;
        m_bExecuted = true;
        m_lastActivity = Clock::now();
        ULONG answered = 0;
        m_pContext->GetResponseLength(&answered);
        if (answered > 0) {
            if (m_sent > 0) {
                m_output.erase(0, m_sent);
                m_sent = 0;
            }
            const std::size_t start = m_output.size();
            m_output.resize(start + answered);
            ULONG taken = 0;
            m_pContext->ReadResponse(answered, reinterpret_cast<BYTE*>(m_output.data() + start), &taken);
            m_output.resize(start + taken);
        }
    } catch (const std::bad_alloc&) {
        finish("out of memory for the client's responses");
        return;
    }
    if (m_waiting == 0 || pendingBytes() >= kSendChunk) send();
    if (!m_bFinished && pendingBytes() > kMaxPendingOutput) {
        // Reset rather than close: what the system still holds for a client that does not read is thrown
        // away at once instead of waiting there for it.
        const linger abort{1, 0};
        ::setsockopt(m_socket.get(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        finish("dropped: the client leaves more than 1 MiB of responses unread");
        return;
    }
    finishIfDone();
}

void CScpiTcpConnection::send() {
    while (!m_bFinished && pendingBytes() > 0) {
        const ssize_t sent = ::send(m_socket.get(), m_output.data() + m_sent, pendingBytes(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                m_bSendBlocked = true;
                return;
            }
            finish(errno == EPIPE || errno == ECONNRESET ? std::string()
                                                         : "sending failed: " + std::system_category().message(errno));
            return;
        }
        m_sent += static_cast<std::size_t>(sent);
        m_lastActivity = Clock::now();
    }
    m_bSendBlocked = false;
    m_output.clear();
    m_sent = 0;
    finishIfDone();
}

void CScpiTcpConnection::finishIfDone() {
    if (!m_bFinished && m_bInputClosed && m_waiting == 0 && pendingBytes() == 0) finish(unrunReason("closed"));
}

std::string CScpiTcpConnection::unrunReason(const char* how) const {
    std::string unrun;
    if (m_dropped > 0)
        unrun = "; the last " + std::to_string(m_dropped) + " bytes it sent were not run (" +
                std::to_string(kMaxInputAfterLeaving / 1024) + " KiB at most is read once a client has closed)";
    if (m_waiting > 0) unrun += "; " + std::to_string(m_waiting) + " lines it sent were not run";
    return unrun.empty() ? std::string() : how + unrun;
}

void CScpiTcpConnection::closeIdle(std::chrono::milliseconds idleTime) {
    const long long milliseconds = idleTime.count();
    finish("closed: idle for " + (milliseconds % 1000 == 0 ? std::to_string(milliseconds / 1000) + " s"
                                                           : std::to_string(milliseconds) + " ms"));
}

void CScpiTcpConnection::finish(std::string reason) {
    m_bFinished = true;
    m_closeReason = std::move(reason);
}
