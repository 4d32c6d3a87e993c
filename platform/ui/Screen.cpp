#include "ui/Screen.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <netdb.h>
#include <unistd.h>

#include <QGuiApplication>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/ScreenSession.h"

namespace ui {

namespace {

// The base of the TCP ports of X displays on a host.
constexpr int kX11TcpPort = 6000;

bool connects(int family, const sockaddr* address, socklen_t length) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, address, length) == 0;
    ::close(fd);
    return ok;
}

bool unixSocketAnswers(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool tcpAnswers(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool ok = false;
    for (const addrinfo* a = found; a && !ok; a = a->ai_next) ok = connects(a->ai_family, a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return ok;
}

// DISPLAY is [host]:number[.screen]; a local display listens on /tmp/.X11-unix/X<number> (also in the
// abstract namespace), a remote one on TCP port 6000 + number.
bool x11Answers() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    const std::string name(display);
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = name.substr(0, colon);
    const std::string rest = name.substr(colon + 1);
    const std::string number = rest.substr(0, rest.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 5) return false;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        return unixSocketAnswers(path, false) || unixSocketAnswers(path, true);
    }
    return tcpAnswers(host, kX11TcpPort + std::stoi(number));
}

bool waylandAnswers() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const std::string name = display && *display ? display : "wayland-0";
    if (name.front() == '/') return unixSocketAnswers(name, false);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && unixSocketAnswers(std::string(runtime) + "/" + name, false);
}

// The platform asked for, without its options; empty for Qt's default.
std::string platformAskedFor() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform) return {};
    const std::string name(platform);
    return name.substr(0, name.find(':'));
}

bool isScreenPlatform(const std::string& name) { return name == "xcb" || name.rfind("wayland", 0) == 0; }

}  // namespace

bool displayAvailable() {
    const std::string platform = platformAskedFor();
    if (platform.empty() || platform == "xcb") return x11Answers();
    if (platform.rfind("wayland", 0) == 0) return waylandAnswers();
    return false;
}

bool startScreen(const char* programName) {
    if (detail::ScreenSession::current()) return true;
    if (QCoreApplication::instance()) {
        if (!isScreenPlatform(QGuiApplication::platformName().toStdString())) return false;
    } else {
        if (!displayAvailable()) return false;
        // The windows are laid out in the screen's own pixels.
        if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        static std::string name;
        name = programName && *programName ? programName : "lumetra";
        static int argc = 1;
        static char* argv[] = {name.data(), nullptr};
        // Kept for the life of the process, as the drawing side keeps the one it makes; the process keeps
        // its locale, which Qt would set from the environment.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        new QGuiApplication(argc, argv);
        std::setlocale(LC_ALL, locale.c_str());
    }
    detail::ScreenSession::start();
    return true;
}

bool screenRunning() { return detail::ScreenSession::current() != nullptr; }

void stopScreen() { detail::ScreenSession::stop(); }

}  // namespace ui
