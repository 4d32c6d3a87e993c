#pragma once
// One client connection of the SCPI TCP server: a non-blocking socket, the client context its program
// messages execute in, and the responses the socket has not taken yet. Used on the server thread only.

#include <chrono>
#include <cstddef>
#include <string>

#include "generator/CSmartPtr.h"
#include "generator/scpi/CScpiFileDescriptor.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

class CScpiTcpConnection {
public:
    // Responses a client leaves unread take at most this much; past it the client is dropped.
    static constexpr std::size_t kMaxPendingOutput = 1u << 20;

    using Clock = std::chrono::steady_clock;

    CScpiTcpConnection(CScpiFileDescriptor socket, CSmartPtr<IBTScpiClientContext> context, std::string peer);

    int getSocket() const { return m_socket.get(); }
    const std::string& getPeer() const { return m_peer; }
    // The poll events the connection waits for.
    short getWantedEvents() const;

    // Whether the bytes just read hold a line feed, on a connection that has sent none before: its first
    // program message is about to execute.
    bool startsFirstMessage(const char* pData, std::size_t length) const;

    // Reads once into the buffer; false when nothing was read (the peer closed or the read failed, in which
    // case the connection may have finished).
    bool read(char* pBuffer, std::size_t capacity, std::size_t* pLength);
    // Executes the bytes read, takes their responses and sends what the socket takes now.
    void execute(const char* pData, std::size_t length);
    // Sends what waits, as far as the socket takes it.
    void send();

    // When the client last sent something or took some of its responses.
    Clock::time_point getLastActivity() const { return m_lastActivity; }
    // Ends a session that has been idle too long; the reason names the time.
    void closeIdle(std::chrono::milliseconds idleTime);

    // The connection is to be closed; getCloseReason says why when it was not the peer's doing.
    bool isFinished() const { return m_bFinished; }
    const std::string& getCloseReason() const { return m_closeReason; }

private:
    void acknowledgeNow();
    void finish(std::string reason);
    std::size_t pendingBytes() const { return m_output.size() - m_sent; }

    CScpiFileDescriptor m_socket;
    CSmartPtr<IBTScpiClientContext> m_pContext;
    std::string m_peer;
    std::string m_output;
    std::size_t m_sent = 0;
    Clock::time_point m_lastActivity = Clock::now();
    bool m_bSentMessage = false;
    bool m_bInputClosed = false;
    bool m_bFinished = false;
    std::string m_closeReason;
};
