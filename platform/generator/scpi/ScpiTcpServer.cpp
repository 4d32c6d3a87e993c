#include "generator/scpi/ScpiTcpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <cerrno>
#include <new>
#include <system_error>

#include "generator/BtLogSink.h"
#include "generator/scpi/CScpiTcpConnection.h"
#include "generator/scpi/ScpiTcpListener.h"

namespace {

// A peer that vanished without a word (power gone, cable pulled) is found by keep-alive probes, so that
// its slot frees: silent for a minute, then three probes ten seconds apart.
constexpr int kKeepAliveIdleSeconds = 60;
constexpr int kKeepAliveIntervalSeconds = 10;
constexpr int kKeepAliveProbes = 3;
// How long the listener rests after the system ran out of descriptors or memory for a new connection.
constexpr int kListenerPauseMilliseconds = 1000;
// Connections taken from the backlog at one wake, so that the clients already served are not held up.
constexpr int kMaxAcceptsAtOnce = 16;

void setOption(int socket, int level, int option, int value) {
    ::setsockopt(socket, level, option, &value, sizeof value);
}

bool isShortOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

}  // namespace

ScpiTcpServer::ScpiTcpServer(IBTScpiParserManagement* pService) : m_pService(pService) {}

ScpiTcpServer::~ScpiTcpServer() {
    stop();
}

HRESULT ScpiTcpServer::start(const Settings& settings) {
    std::lock_guard stopLock(m_stopLock);
    {
        std::lock_guard lock(m_lock);
        if (m_thread.joinable()) {
            m_lastError = "the server runs already";
            return E_UNEXPECTED;
        }
    }
    if (!m_pService) return fail(E_POINTER, "there is no SCPI parser service to serve");
    ScpiTcpListening listening;
    std::string error;
    const HRESULT listened = ScpiTcpListen(settings.bindAddress, settings.port, &listening, &error);
    if (FAILED(listened)) return fail(listened, error);
    CScpiFileDescriptor wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (!wake.isOpen()) return fail(E_FAIL, "cannot make the server's wake-up event: " + std::system_category().message(errno));

    std::lock_guard lock(m_lock);
    m_lastError.clear();
    try {
        m_thread = std::thread(&ScpiTcpServer::run, this, listening.socket.get(), wake.get());
    } catch (const std::system_error& failure) {
        m_lastError = std::string("cannot start the server thread: ") + failure.what();
        return E_FAIL;
    }
    m_listener = std::move(listening.socket);
    m_wake = std::move(wake);
    m_port = listening.port;
    if (!listening.bLoopback) {
        BtErrorLog().Write(BtLogTimeStamp() + " SCPI-TCP listening on " + settings.bindAddress + ":" +
                           std::to_string(m_port) +
                           " beyond this machine; the control port asks for no login, so every host that "
                           "reaches it controls the instrument");
    }
    return S_OK;
}

void ScpiTcpServer::stop() {
    std::lock_guard stopLock(m_stopLock);
    {
        std::lock_guard lock(m_lock);
        if (!m_thread.joinable()) return;
        const eventfd_t one = 1;
        ::eventfd_write(m_wake.get(), one);
    }
    m_thread.join();
    std::lock_guard lock(m_lock);
    m_listener.reset();
    m_wake.reset();
    m_port = 0;
}

bool ScpiTcpServer::isRunning() const {
    std::lock_guard lock(m_lock);
    return m_thread.joinable();
}

std::uint16_t ScpiTcpServer::getPort() const {
    std::lock_guard lock(m_lock);
    return m_port;
}

std::string ScpiTcpServer::getLastError() const {
    std::lock_guard lock(m_lock);
    return m_lastError;
}

HRESULT ScpiTcpServer::fail(HRESULT result, const std::string& text) {
    std::lock_guard lock(m_lock);
    m_lastError = text;
    return result;
}

void ScpiTcpServer::report(const std::string& text) {
    BtErrorLog().Write(BtLogTimeStamp() + " SCPI-TCP " + text);
    std::lock_guard lock(m_lock);
    m_lastError = text;
}

void ScpiTcpServer::run(int listener, int wake) {
    std::vector<std::unique_ptr<CScpiTcpConnection>> connections;
    std::vector<pollfd> polled;
    std::vector<char> buffer(kReadBytes);
    bool bListenerPaused = false;
    for (;;) {
        polled.clear();
        polled.push_back({wake, POLLIN, 0});
        polled.push_back({bListenerPaused ? -1 : listener, POLLIN, 0});
        for (const auto& connection : connections)
            polled.push_back({connection->getSocket(), connection->getWantedEvents(), 0});
        const int ready = ::poll(polled.data(), polled.size(), bListenerPaused ? kListenerPauseMilliseconds : -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            report("waiting for clients failed: " + std::system_category().message(errno) + "; the server stops");
            break;
        }
        if (polled[0].revents != 0) break;
        bListenerPaused = false;

        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (polled[i + 2].revents != 0) serve(*connections[i], buffer);
        }
        const std::size_t before = connections.size();
        std::erase_if(connections, [this](const std::unique_ptr<CScpiTcpConnection>& connection) {
            if (!connection->isFinished()) return false;
            noteClosed(*connection);
            return true;
        });
        if (connections.size() < before) returnToLocalIfIdle(connections.size());
        if ((polled[1].revents & POLLIN) != 0) acceptClients(listener, connections, &bListenerPaused);
    }
    connections.clear();
    returnToLocalIfIdle(0);
}

void ScpiTcpServer::serve(CScpiTcpConnection& connection, std::vector<char>& buffer) {
    connection.send();
    std::size_t length = 0;
    if (!connection.read(buffer.data(), buffer.size(), &length)) return;
    if (connection.startsFirstMessage(buffer.data(), length)) {
        m_pService->GotoRemote();
        m_bRemote = true;
    }
    connection.execute(buffer.data(), length);
}

void ScpiTcpServer::noteClosed(const CScpiTcpConnection& connection) {
    if (!connection.getCloseReason().empty())
        report("client " + connection.getPeer() + " " + connection.getCloseReason());
}

void ScpiTcpServer::returnToLocalIfIdle(std::size_t connectionCount) {
    if (connectionCount > 0 || !m_bRemote) return;
    m_pService->GotoLocal();
    m_bRemote = false;
}

void ScpiTcpServer::acceptClients(int listener, std::vector<std::unique_ptr<CScpiTcpConnection>>& connections,
                                  bool* pbPauseListener) {
    for (int accepted = 0; accepted < kMaxAcceptsAtOnce; ++accepted) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        CScpiFileDescriptor socket(
            ::accept4(listener, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket.isOpen()) {
            const int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK) return;
            if (error == EINTR || error == ECONNABORTED || error == EPROTO) continue;
            report("accepting a client failed: " + std::system_category().message(error));
            if (isShortOfResources(error)) *pbPauseListener = true;
            return;
        }
        const std::string peer = ScpiTcpAddressText(&address);
        if (connections.size() >= kMaxConnections) {
            report("client " + peer + " refused: " + std::to_string(kMaxConnections) + " clients are connected");
            continue;
        }
        setOption(socket.get(), IPPROTO_TCP, TCP_NODELAY, 1);
        setOption(socket.get(), SOL_SOCKET, SO_KEEPALIVE, 1);
        setOption(socket.get(), IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds);
        setOption(socket.get(), IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds);
        setOption(socket.get(), IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
        CSmartPtr<IBTScpiClientContext> context;
        if (FAILED(m_pService->CreateClientContext(&context)) || !context) {
            report("client " + peer + " refused: the instrument gave no client context");
            continue;
        }
        try {
            connections.push_back(std::make_unique<CScpiTcpConnection>(std::move(socket), std::move(context), peer));
        } catch (const std::bad_alloc&) {
            report("client " + peer + " refused: out of memory");
        }
    }
}
