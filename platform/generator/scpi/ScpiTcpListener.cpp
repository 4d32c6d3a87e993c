#include "generator/scpi/ScpiTcpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

#include "generator/scpi/ScpiTcpServer.h"

namespace {

// Connections the system completes before the server thread takes them. A client that connects again
// right after closing, or several that start together, would otherwise meet a full queue whenever the
// thread is held up for a moment, and the system drops the connection attempt: the client waits a second
// before it tries again. As many as the system allows.
constexpr int kBacklog = SOMAXCONN;

HRESULT resultOf(int error) {
    switch (error) {
    case EADDRINUSE:
        return kScpiTcpAddressInUse;
    case EADDRNOTAVAIL:
        return kScpiTcpAddressNotAvailable;
    case EACCES:
    case EPERM:
        return kScpiTcpAccessDenied;
    case ENOMEM:
    case ENOBUFS:
        return E_OUTOFMEMORY;
    default:
        return E_FAIL;
    }
}

}  // namespace

std::string ScpiTcpAddressText(const void* pSockaddrIn) {
    const auto* address = static_cast<const sockaddr_in*>(pSockaddrIn);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    return std::string(text) + ':' + std::to_string(ntohs(address->sin_port));
}

HRESULT ScpiTcpListen(const std::string& bindAddress, std::uint16_t port, ScpiTcpListening* pListening,
                      std::string* pError) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, bindAddress.c_str(), &address.sin_addr) != 1) {
        *pError = "\"" + bindAddress.substr(0, 64) + "\" is not an IPv4 address to listen on";
        return E_INVALIDARG;
    }
    const std::string where = ScpiTcpAddressText(&address);
    const auto failure = [&](const char* step) {
        const int error = errno;
        *pError = error == EADDRINUSE ? "cannot listen on " + where + ": the port is in use by another program"
                                      : std::string("cannot listen on ") + where + ": " + step + " failed: " +
                                            std::system_category().message(error);
        return resultOf(error);
    };

    CScpiFileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.isOpen()) return failure("socket");
    const int on = 1;
    if (::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) return failure("SO_REUSEADDR");
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return failure("bind");
    if (::listen(socket.get(), kBacklog) != 0) return failure("listen");
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&bound), &length) != 0) return failure("getsockname");

    pListening->socket = std::move(socket);
    pListening->port = ntohs(bound.sin_port);
    pListening->bLoopback = (ntohl(address.sin_addr.s_addr) >> 24) == 127;
    return S_OK;
}
