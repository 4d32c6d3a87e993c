/*
 * Opens a pseudo-terminal master, unlocks and opens its slave, then sets the slave raw and the
 * master non-blocking. A constructor that throws runs no destructor, so each failing step closes
 * the master itself.
 */
#include "instrumentkit/PtyPair.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace instrumentkit {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

PtyPair::PtyPair() {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        fail("posix_openpt");
    char name[128];
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0 || ::ptsname_r(m_master, name, sizeof name) != 0) {
        // close() may change errno, which fail() turns into the message.
        const int saved = errno;
        ::close(m_master);
        errno = saved;
        fail("pseudo-terminal slave");
    }
    m_slavePath = name;
    m_slaveKeeper = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveKeeper < 0) {
        const int saved = errno;
        ::close(m_master);
        errno = saved;
        fail("open pseudo-terminal slave");
    }
    termios tio{};
    ::tcgetattr(m_slaveKeeper, &tio);
    cfmakeraw(&tio);
    // Ignores modem control lines and enables the receiver.
    tio.c_cflag |= CLOCAL | CREAD;
    ::tcsetattr(m_slaveKeeper, TCSANOW, &tio);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair() { close(); }

void PtyPair::close() {
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    if (m_master >= 0)
        ::close(m_master);
    // Marks both as closed, so the destructor after an explicit close() cannot close a descriptor
    // number that has since been reused.
    m_slaveKeeper = -1;
    m_master = -1;
}

}  // namespace instrumentkit
