#include "generator/scpi/ScpiTcpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <new>
#include <system_error>

#include "generator/BtLogSink.h"
#include "generator/scpi/CScpiTcpConnection.h"
#include "generator/scpi/CScpiTcpRefusedClient.h"
#include "generator/scpi/ScpiErrors.h"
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
// Refused clients whose last bytes are still read away; one more is closed right after its refusal.
constexpr std::size_t kMaxLingeringRefusals = 16;
// Sessions of clients that have closed but whose messages still run or whose answers still go out. While
// this many are held, new clients wait in the system's queue: a client that sends a batch of lines and
// closes, again and again, cannot make the server hold more than this.
constexpr std::size_t kMaxLeavingSessions = ScpiTcpServer::kMaxConnections;
// The error entry a refused client reads.
constexpr int kRefusalError = -310;

using Clock = std::chrono::steady_clock;

// Reads away what the refused clients sent (pWaited: their entries of the poll) and closes those that
// have closed or whose time is up.
void finishRefusals(std::vector<CScpiTcpRefusedClient>& refusals, const pollfd* pWaited, Clock::time_point now) {
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        CScpiTcpRefusedClient& refused = refusals[i];
        if ((pWaited[i].revents != 0 && refused.drain()) || refused.getDeadline() <= now) refused.close();
    }
    std::erase_if(refusals, [](const CScpiTcpRefusedClient& refused) { return !refused.isOpen(); });
}

// The poll time-out until the earliest of the deadlines; -1 without one.
int millisecondsUntil(const std::vector<Clock::time_point>& deadlines, Clock::time_point now) {
    if (deadlines.empty()) return -1;
    const Clock::time_point first = *std::min_element(deadlines.begin(), deadlines.end());
    if (first <= now) return 0;
    // Rounded up, so that the wake does not come just before the deadline.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(first - now).count();
    return static_cast<int>(std::min<long long>(wait, INT_MAX));
}

void setOption(int socket, int level, int option, int value) {
    ::setsockopt(socket, level, option, &value, sizeof value);
}

bool isShortOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

enum class NewPeer { Open, LeftAfterSending, LeftWithoutSending, Broken };

// Whether a client just taken from the queue of new connections has closed already, and whether it sent
// anything before it did.
NewPeer newPeerState(int socket) {
    pollfd polled{socket, POLLIN | POLLRDHUP, 0};
    int ready = 0;
    do {
        ready = ::poll(&polled, 1, 0);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return NewPeer::Open;
    if ((polled.revents & (POLLERR | POLLHUP)) != 0) return NewPeer::Broken;
    if ((polled.revents & POLLRDHUP) == 0) return NewPeer::Open;
    char first = 0;
    const ssize_t peeked = ::recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0) return NewPeer::LeftAfterSending;
    return peeked == 0 ? NewPeer::LeftWithoutSending : NewPeer::Broken;
}

}  // namespace

struct ScpiTcpServer::Clients {
    std::vector<std::unique_ptr<CScpiTcpConnection>> served;  // in the order they came
    std::vector<CScpiTcpRefusedClient> refused;
    std::uint64_t taken = 0;     // the number of the last connection taken
    std::uint64_t lastTurn = 0;  // the number of the connection whose message ran last

    std::size_t countOpen() const {
        return static_cast<std::size_t>(std::count_if(served.begin(), served.end(), [](const auto& connection) {
            return !connection->isFinished() && !connection->hasPeerLeft();
        }));
    }
    std::size_t countLeaving() const {
        return static_cast<std::size_t>(std::count_if(served.begin(), served.end(), [](const auto& connection) {
            return !connection->isFinished() && connection->hasPeerLeft();
        }));
    }
    // Asks the system which served clients have closed since the last wait, though their sockets are not
    // read: the close of a client whose messages wait for their turn is heard too.
    void notePeersLeft() {
        std::array<pollfd, kMaxConnections> polled{};
        std::array<CScpiTcpConnection*, kMaxConnections> asked{};
        std::size_t count = 0;
        for (const auto& connection : served) {
            if (connection->isFinished() || connection->hasPeerLeft() || count == polled.size()) continue;
            polled[count] = {connection->getSocket(), POLLRDHUP, 0};
            asked[count++] = connection.get();
        }
        int ready = 0;
        do {
            ready = ::poll(polled.data(), count, 0);
        } while (ready < 0 && errno == EINTR);
        for (std::size_t i = 0; ready > 0 && i < count; ++i) {
            if (polled[i].revents != 0) asked[i]->notePeerLeft();
        }
    }
};

ScpiTcpServer::ScpiTcpServer(IBTScpiParserManagement* pService) : m_pService(pService) {}

std::string ScpiTcpServer::refusalLine(const std::string& reason) {
    return std::to_string(kRefusalError) + ",\"" + std::string(ScpiErrorText(kRefusalError)) + ";" + reason + "\"";
}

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
        m_thread = std::thread(&ScpiTcpServer::run, this, listening.socket.get(), wake.get(),
                               std::max(settings.idleTimeout, std::chrono::milliseconds(0)));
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

void ScpiTcpServer::run(int listener, int wake, std::chrono::milliseconds idleTimeout) {
    Clients clients;
    std::vector<pollfd> polled;
    std::vector<Clock::time_point> deadlines;
    std::vector<char> buffer(kReadBytes);
    bool bListenerPaused = false;
    for (;;) {
        polled.clear();
        deadlines.clear();
        const Clock::time_point before = Clock::now();
        const bool bTakesClients = !bListenerPaused && clients.countLeaving() < kMaxLeavingSessions;
        polled.push_back({wake, POLLIN, 0});
        polled.push_back({bTakesClients ? listener : -1, POLLIN, 0});
        if (bListenerPaused) deadlines.push_back(before + std::chrono::milliseconds(kListenerPauseMilliseconds));
        bool bMessageWaits = false;
        for (const auto& connection : clients.served) {
            polled.push_back({connection->getSocket(), connection->getWantedEvents(), 0});
            if (idleTimeout.count() > 0) deadlines.push_back(connection->getLastActivity() + idleTimeout);
            bMessageWaits = bMessageWaits || connection->hasWaitingMessage();
        }
        for (const CScpiTcpRefusedClient& refused : clients.refused) {
            polled.push_back({refused.getSocket(), POLLIN, 0});
            deadlines.push_back(refused.getDeadline());
        }
        // With a message waiting, the wait only looks at the sockets: whatever arrived meanwhile is taken
        // before the next turn, so that a client that has just sent comes next.
        const int timeout = bMessageWaits ? 0 : millisecondsUntil(deadlines, before);
        const int ready = ::poll(polled.data(), polled.size(), timeout);
        if (ready < 0) {
            if (errno == EINTR) continue;
            report("waiting for clients failed: " + std::system_category().message(errno) + "; the server stops");
            break;
        }
        if (polled[0].revents != 0) break;
        bListenerPaused = false;

        const std::size_t servedCount = clients.served.size();
        for (std::size_t i = 0; i < servedCount; ++i) {
            const short events = polled[i + 2].revents;
            if (events != 0) clients.served[i]->handleEvents(events, buffer.data(), buffer.size());
        }
        // Taken after the reads and sends, which count as activity.
        const Clock::time_point now = Clock::now();
        finishRefusals(clients.refused, polled.data() + 2 + servedCount, now);
        if (idleTimeout.count() > 0) {
            for (const auto& connection : clients.served) {
                if (!connection->isFinished() && now - connection->getLastActivity() >= idleTimeout)
                    connection->closeIdle(idleTimeout);
            }
        }
        dropFinished(clients);
        if ((polled[1].revents & POLLIN) != 0) acceptClients(listener, clients, &bListenerPaused);
        executeTurn(clients);
        dropFinished(clients);
    }
    clients = Clients{};
    returnToLocalIfIdle(0);
}

// One message of the first client after the one served last that has a message waiting.
void ScpiTcpServer::executeTurn(Clients& clients) {
    CScpiTcpConnection* pFirstWaiting = nullptr;
    CScpiTcpConnection* pNext = nullptr;
    for (const auto& connection : clients.served) {
        if (!connection->hasWaitingMessage()) continue;
        if (pFirstWaiting == nullptr) pFirstWaiting = connection.get();
        if (connection->getNumber() > clients.lastTurn) {
            pNext = connection.get();
            break;
        }
    }
    if (pNext == nullptr) pNext = pFirstWaiting;
    if (pNext == nullptr) return;
    clients.lastTurn = pNext->getNumber();
    if (pNext->isBeforeFirstMessage()) {
        m_pService->GotoRemote();
        m_bRemote = true;
    }
    pNext->executeNext();
}

void ScpiTcpServer::dropFinished(Clients& clients) {
    const std::size_t servedBefore = clients.served.size();
    std::erase_if(clients.served, [this](const std::unique_ptr<CScpiTcpConnection>& connection) {
        if (!connection->isFinished()) return false;
        noteClosed(*connection);
        return true;
    });
    if (clients.served.size() < servedBefore) returnToLocalIfIdle(clients.served.size());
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

void ScpiTcpServer::refuse(CScpiFileDescriptor socket, const std::string& peer, const std::string& reason,
                           Clients& clients) {
    report("client " + peer + " refused: " + reason);
    CScpiTcpRefusedClient refused(std::move(socket), refusalLine("refused: " + reason), Clock::now());
    if (clients.refused.size() < kMaxLingeringRefusals) clients.refused.push_back(std::move(refused));
}

void ScpiTcpServer::acceptClients(int listener, Clients& clients, bool* pbPauseListener) {
    for (int accepted = 0; accepted < kMaxAcceptsAtOnce && clients.countLeaving() < kMaxLeavingSessions; ++accepted) {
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
        const NewPeer state = newPeerState(socket.get());
        // A client that has gone again without a word has nothing to be served.
        if (state == NewPeer::LeftWithoutSending || state == NewPeer::Broken) continue;
        const std::string peer = ScpiTcpAddressText(&address);
        const bool bPeerLeft = state == NewPeer::LeftAfterSending;
        if (!bPeerLeft && clients.countOpen() >= kMaxConnections) clients.notePeersLeft();
        if (!bPeerLeft && clients.countOpen() >= kMaxConnections) {
            refuse(std::move(socket), peer, std::to_string(kMaxConnections) + " clients are connected", clients);
            continue;
        }
        setOption(socket.get(), IPPROTO_TCP, TCP_NODELAY, 1);
        setOption(socket.get(), SOL_SOCKET, SO_KEEPALIVE, 1);
        setOption(socket.get(), IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds);
        setOption(socket.get(), IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds);
        setOption(socket.get(), IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
        CSmartPtr<IBTScpiClientContext> context;
        if (FAILED(m_pService->CreateClientContext(&context)) || !context) {
            refuse(std::move(socket), peer, "the instrument gave no client context", clients);
            continue;
        }
        try {
            clients.served.push_back(std::make_unique<CScpiTcpConnection>(std::move(socket), std::move(context), peer,
                                                                          ++clients.taken, bPeerLeft));
        } catch (const std::bad_alloc&) {
            report("client " + peer + " refused: out of memory");
        }
    }
}
