#pragma once
// SCPI over TCP: the instrument's LAN front end. One server thread listens and serves up to
// kMaxConnections clients at once, each with a client context of the SCPI parser management service; all
// share the instrument's error queue and status. A client's first program message puts the instrument
// into remote state; when the last client has gone it returns to local. A client beyond the limit is told
// in one line, an SCPI error entry, that it is refused, and is closed. Only clients that can still send
// count: one that has closed (or shut its sending side), whether it waits in the system's queue of new
// connections or for its turn, leaves its place, though what it sent before still runs (once its close has
// reached the server, CScpiTcpConnection::kMaxInputAfterLeaving more at most). A session that
// has been idle for the idle timeout is closed, so that clients that went away without a word do not hold
// the places.
//
// Clients are served in turns: the thread runs one program message (one line, its units together) of
// each client that has one waiting, in the order the clients came, so a client with many lines queued or
// with a long line delays the others by one of its lines at most. A client's socket is read only when
// none of its messages waits and all its responses have gone, so the system's flow control holds back a
// client that sends faster than it is served or does not read its answers, and no other.
//
// Everything a client sends is bounded: program messages by the service's framer, reads by kReadBytes,
// responses left unread by CScpiTcpConnection::kMaxPendingOutput (the client is dropped). Sockets never
// block the thread, so a slow or vanished client holds up neither the others nor the instrument.
//
// The control port asks for no login: it listens on the loopback address unless told otherwise, and any
// other address is written to the error log when the server starts.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "com/HResults.h"
#include "generator/CSmartPtr.h"
#include "generator/scpi/CScpiFileDescriptor.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

class CScpiTcpConnection;

// The Winsock errors the server reports, as HRESULTs.
constexpr HRESULT kScpiTcpAddressInUse = HRESULT_FROM_WIN32(10048);          // WSAEADDRINUSE
constexpr HRESULT kScpiTcpAddressNotAvailable = HRESULT_FROM_WIN32(10049);   // WSAEADDRNOTAVAIL
constexpr HRESULT kScpiTcpAccessDenied = HRESULT_FROM_WIN32(10013);          // WSAEACCES

class ScpiTcpServer {
public:
    static constexpr std::uint16_t kDefaultPort = 5025;
    static constexpr const char* kDefaultBindAddress = "127.0.0.1";
    static constexpr std::size_t kMaxConnections = 8;
    static constexpr std::size_t kReadBytes = 64 * 1024;
    static constexpr std::chrono::milliseconds kDefaultIdleTimeout = std::chrono::minutes(10);

    struct Settings {
        std::string bindAddress = kDefaultBindAddress;  // an IPv4 address in dotted form
        std::uint16_t port = kDefaultPort;              // 0: a free port, see getPort
        // A session from which nothing came and which took none of its responses for this long is closed;
        // 0 keeps sessions open for ever.
        std::chrono::milliseconds idleTimeout = kDefaultIdleTimeout;
    };

    // What a client beyond the limit reads before the server closes its connection.
    static std::string refusalLine(const std::string& reason);

    explicit ScpiTcpServer(IBTScpiParserManagement* pService);
    ~ScpiTcpServer();
    ScpiTcpServer(const ScpiTcpServer&) = delete;
    ScpiTcpServer& operator=(const ScpiTcpServer&) = delete;

    // Listens and starts the server thread. On failure nothing runs and getLastError has the reason:
    // kScpiTcpAddressInUse for a port in use, E_INVALIDARG for an address that is not IPv4, E_UNEXPECTED
    // when the server runs already, another HRESULT for other failures of the socket layer.
    HRESULT start(const Settings& settings);
    // Closes the listener and every connection (the instrument returns to local) and joins the thread.
    void stop();

    bool isRunning() const;
    // The port listened on (the one chosen for port 0); 0 while stopped.
    std::uint16_t getPort() const;
    // The last failure of the socket layer or refused client, in words (also in the error log while the
    // server runs); empty when there was none.
    std::string getLastError() const;

private:
    struct Clients;
    void run(int listener, int wake, std::chrono::milliseconds idleTimeout);
    void acceptClients(int listener, Clients& clients, bool* pbPauseListener);
    void executeTurn(Clients& clients);
    void dropFinished(Clients& clients);
    void refuse(CScpiFileDescriptor socket, const std::string& peer, const std::string& reason, Clients& clients);
    void noteClosed(const CScpiTcpConnection& connection);
    void returnToLocalIfIdle(std::size_t connectionCount);
    HRESULT fail(HRESULT result, const std::string& text);
    void report(const std::string& text);

    CSmartPtr<IBTScpiParserManagement> m_pService;
    mutable std::mutex m_lock;  // guards what follows, except where noted
    std::thread m_thread;
    CScpiFileDescriptor m_listener;
    CScpiFileDescriptor m_wake;  // readable when the thread is to end
    std::uint16_t m_port = 0;
    std::string m_lastError;
    std::mutex m_stopLock;  // one stop at a time
    bool m_bRemote = false;  // server thread only
};
