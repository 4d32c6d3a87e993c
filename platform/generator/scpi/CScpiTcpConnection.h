#pragma once
// One client connection of the SCPI TCP server: a non-blocking socket, the client context its program
// messages wait and execute in, and the responses the socket has not taken yet. The server runs one
// message of a connection at its turn; the connection reads its socket only when none of its messages
// waits and the socket has taken all its responses, so a client that sends faster than it is served, or
// does not read its answers, is held back by the system's flow control on its own connection. Used on the
// server thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "win32/WinTypes.h"
#include "generator/CSmartPtr.h"
#include "generator/scpi/CScpiFileDescriptor.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

class CScpiTcpConnection {
public:
    // Responses a client leaves unread take at most this much; past it the client is dropped.
    static constexpr std::size_t kMaxPendingOutput = 1u << 20;
    // Responses of a client whose further messages wait are sent once they come to this much, and
    // whatever there is when its last waiting message has run.
    static constexpr std::size_t kSendChunk = 16 * 1024;
    // Of what a client sent, the server reads at most this much more once it knows the client has closed
    // (the largest line a client may send): a client that sends its lines and leaves has them run, and
    // one that was flooding stops soon. The rest is read away without running.
    static constexpr std::size_t kMaxInputAfterLeaving = 64 * 1024;

    using Clock = std::chrono::steady_clock;

    // number: the connection's place in the order the server took its clients. bPeerLeft: the client has
    // already closed its sending side.
    CScpiTcpConnection(CScpiFileDescriptor socket, CSmartPtr<IBTScpiClientContext> context, std::string peer,
                       std::uint64_t number, bool bPeerLeft);

    int getSocket() const { return m_socket.get(); }
    const std::string& getPeer() const { return m_peer; }
    std::uint64_t getNumber() const { return m_number; }
    // The poll events the connection waits for.
    short getWantedEvents() const;
    // Acts on what the poll reported: sends what the socket now takes, reads once (the complete messages
    // go to the context to wait for their turn) and notes a close.
    void handleEvents(short events, char* pBuffer, std::size_t capacity);

    bool hasWaitingMessage() const { return !m_bFinished && m_waiting > 0; }
    // The client's first program message is the next to run.
    bool isBeforeFirstMessage() const { return hasWaitingMessage() && !m_bExecuted; }
    // Executes the first waiting message as a whole and takes its responses.
    void executeNext();

    // The client can send no more (it closed, or shut its sending side): it no longer holds a place,
    // though what it sent before still runs, up to kMaxInputAfterLeaving beyond what was read then, and its
    // answers still go out.
    bool hasPeerLeft() const { return m_bPeerLeft; }
    void notePeerLeft() { m_bPeerLeft = true; }

    // When the client last sent something, took some of its responses or had a line run: a client whose
    // lines wait behind a slow one is not idle.
    Clock::time_point getLastActivity() const { return m_lastActivity; }
    // Ends a session that has been idle too long; the reason names the time.
    void closeIdle(std::chrono::milliseconds idleTime);

    // The connection is to be closed; getCloseReason says why when it was not the peer's doing.
    bool isFinished() const { return m_bFinished; }
    const std::string& getCloseReason() const { return m_closeReason; }

private:
    void read(char* pBuffer, std::size_t capacity);
    void send();
    void acknowledgeNow();
    void finishIfDone();
    void finish(std::string reason);
    // Why a connection whose peer closed ends, when it did not run all the client sent.
    std::string unrunReason(const char* how) const;
    std::size_t pendingBytes() const { return m_output.size() - m_sent; }

    CScpiFileDescriptor m_socket;
    CSmartPtr<IBTScpiClientContext> m_pContext;
    std::string m_peer;
    std::uint64_t m_number;
    std::string m_output;
    std::size_t m_sent = 0;
    ULONG m_waiting = 0;  // messages waiting in the context
    std::size_t m_readAfterLeaving = 0;  // bytes read since the peer left
    std::size_t m_dropped = 0;           // bytes read away unrun after kMaxInputAfterLeaving
    Clock::time_point m_lastActivity = Clock::now();
    bool m_bExecuted = false;
    bool m_bSendBlocked = false;  // the socket took less than was sent
    bool m_bInputClosed = false;
    bool m_bPeerLeft = false;
    bool m_bFinished = false;
    std::string m_closeReason;
};
