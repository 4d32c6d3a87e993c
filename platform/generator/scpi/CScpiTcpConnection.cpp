#include "generator/scpi/CScpiTcpConnection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

CScpiTcpConnection::CScpiTcpConnection(CScpiFileDescriptor socket, CSmartPtr<IBTScpiClientContext> context,
                                       std::string peer)
    : m_socket(std::move(socket)), m_pContext(std::move(context)), m_peer(std::move(peer)) {}

short CScpiTcpConnection::getWantedEvents() const {
    short events = 0;
    if (!m_bInputClosed) events |= POLLIN;
    if (pendingBytes() > 0) events |= POLLOUT;
    return events;
}

bool CScpiTcpConnection::startsFirstMessage(const char* pData, std::size_t length) const {
    return !m_bSentMessage && std::memchr(pData, '\n', length) != nullptr;
}

bool CScpiTcpConnection::read(char* pBuffer, std::size_t capacity, std::size_t* pLength) {
    *pLength = 0;
    if (m_bFinished || m_bInputClosed) return false;
    const ssize_t received = ::recv(m_socket.get(), pBuffer, capacity, 0);
    if (received > 0) {
        *pLength = static_cast<std::size_t>(received);
        m_lastActivity = Clock::now();
        acknowledgeNow();
        return true;
    }
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    if (received < 0 && errno != ECONNRESET) {
        finish("reading failed: " + std::system_category().message(errno));
        return false;
    }
    // The peer has closed (or reset) its side; what it asked for before still goes out, if it can be.
    m_bInputClosed = true;
    if (received < 0 || pendingBytes() == 0) finish({});
    return false;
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

void CScpiTcpConnection::execute(const char* pData, std::size_t length) {
    if (m_bFinished || length == 0) return;
    if (std::memchr(pData, '\n', length) != nullptr) m_bSentMessage = true;
    try {
        if (FAILED(m_pContext->Input(static_cast<ULONG>(length), reinterpret_cast<const BYTE*>(pData)))) {
            finish("the instrument could not take the client's input");
            return;
        }
        ULONG waiting = 0;
        m_pContext->GetResponseLength(&waiting);
        if (waiting > 0) {
            if (m_sent > 0) {
                m_output.erase(0, m_sent);
                m_sent = 0;
            }
            const std::size_t start = m_output.size();
            m_output.resize(start + waiting);
            ULONG taken = 0;
            m_pContext->ReadResponse(waiting, reinterpret_cast<BYTE*>(m_output.data() + start), &taken);
            m_output.resize(start + taken);
        }
    } catch (const std::bad_alloc&) {
        finish("out of memory for the client's responses");
        return;
    }
    send();
    if (!m_bFinished && pendingBytes() > kMaxPendingOutput) {
        // Reset rather than close: what the system still holds for a client that does not read is thrown
        // away at once instead of waiting there for it.
        const linger abort{1, 0};
        ::setsockopt(m_socket.get(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        finish("dropped: the client leaves more than 1 MiB of responses unread");
    }
}

void CScpiTcpConnection::send() {
    while (!m_bFinished && pendingBytes() > 0) {
        const ssize_t sent = ::send(m_socket.get(), m_output.data() + m_sent, pendingBytes(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            finish(errno == EPIPE || errno == ECONNRESET ? std::string()
                                                         : "sending failed: " + std::system_category().message(errno));
            return;
        }
        m_sent += static_cast<std::size_t>(sent);
        m_lastActivity = Clock::now();
    }
    m_output.clear();
    m_sent = 0;
    if (m_bInputClosed) finish({});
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
