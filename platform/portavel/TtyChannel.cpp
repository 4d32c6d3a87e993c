#include "TtyChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace portavel {

TtyError::~TtyError() = default;

namespace {

struct BaudRate {
    int rate;
    speed_t speed;
};

constexpr BaudRate kBaudRates[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

bool speedOf(int rate, speed_t& speed) {
    const auto it = std::find_if(std::begin(kBaudRates), std::end(kBaudRates),
                                 [rate](const BaudRate& b) { return b.rate == rate; });
    if (it == std::end(kBaudRates))
        return false;
    speed = it->speed;
    return true;
}

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Closes a descriptor that has not yet been handed over.
class FdGuard {
public:
    explicit FdGuard(int fd) : m_fd(fd) {}
    ~FdGuard() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

}  // namespace

bool isSupportedBaudRate(int baudRate) {
    speed_t speed;
    return speedOf(baudRate, speed);
}

std::string composeTermios(const LineSettings& settings, termios& tio) {
    speed_t speed;
    if (!speedOf(settings.baudRate, speed))
        return "unsupported baud rate " + std::to_string(settings.baudRate);
    tcflag_t size = 0;
    switch (settings.byteSize) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default: return "unsupported byte size " + std::to_string(settings.byteSize);
    }
    tcflag_t parity = 0;
    switch (settings.parity) {
    case 0: break;
    case 1: parity = PARENB | PARODD; break;
    case 2: parity = PARENB; break;
    case 3: parity = PARENB | CMSPAR | PARODD; break;  // mark
    case 4: parity = PARENB | CMSPAR; break;           // space
    default: return "unsupported parity " + std::to_string(settings.parity);
    }
    tcflag_t stopBits = 0;
    switch (settings.stopBits) {
    case 0: break;
    case 2: stopBits = CSTOPB; break;
    default: return "unsupported stop bits " + std::to_string(settings.stopBits);
    }

    // No echo, no line editing, no CR/LF translation, no software flow control: bytes pass as they are,
    // which the binary blocks need (they carry 0x0A, 0x0D, 0x11 and 0x13 like any other byte).
    cfmakeraw(&tio);
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL);
    tio.c_cflag |= CLOCAL | CREAD | size | parity | stopBits;
    if (settings.rtsCtsHandshake)
        tio.c_cflag |= CRTSCTS;
    if (settings.hangUpOnClose)
        tio.c_cflag |= HUPCL;
    // The descriptor is non-blocking; VMIN 1 makes an empty read mean EAGAIN, so that 0 means a hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    return {};
}

// Without the cancel event (no descriptors left) the channel refuses to open, so that the failure reaches
// the caller as the connection's own exception rather than from a constructor.
TtyChannel::TtyChannel() : m_cancelFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

TtyChannel::~TtyChannel() {
    close();
    if (m_cancelFd >= 0)
        ::close(m_cancelFd);
}

void TtyChannel::open(const std::string& devicePath, const LineSettings& settings) {
    close();
    if (m_cancelFd < 0)
        throw TtyError("cannot open " + devicePath + ": no cancel event");
    FdGuard fd(::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        throw TtyError(systemError("cannot open " + devicePath));
    if (!::isatty(fd.get()))
        throw TtyError(devicePath + " is not a terminal device");
    // The lock keeps out every other program that locks, root included; TIOCEXCL (below) the rest.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        throw TtyError(errno == EWOULDBLOCK ? devicePath + " is in use" : systemError("cannot lock " + devicePath));

    termios tio{};
    if (::tcgetattr(fd.get(), &tio) != 0)
        throw TtyError(systemError("cannot read the settings of " + devicePath));
    const std::string refused = composeTermios(settings, tio);
    if (!refused.empty())
        throw TtyError(devicePath + ": " + refused);
    if (::tcsetattr(fd.get(), TCSANOW, &tio) != 0)
        throw TtyError(systemError("cannot set up " + devicePath));
    // A device may drop a speed it cannot do without saying so. (Pseudo-terminals keep the speed but
    // always run 8 bits without parity, so the frame is not checked back.)
    termios applied{};
    if (::tcgetattr(fd.get(), &applied) != 0 || cfgetospeed(&applied) != cfgetospeed(&tio))
        throw TtyError(devicePath + " does not run at " + std::to_string(settings.baudRate) + " baud");
    if (::ioctl(fd.get(), TIOCEXCL) != 0)
        throw TtyError(systemError("cannot open " + devicePath + " exclusively"));
    ::tcflush(fd.get(), TCIOFLUSH);

    m_fd = fd.release();
    m_device = devicePath;
    m_pending.clear();
    m_scanned = 0;
    m_restOfLineOwed = false;
    m_replyUnreadable = false;
    clearCancel();
}

void TtyChannel::close() noexcept {
    if (m_fd < 0)
        return;
    // The exclusive mark would outlive us while someone else (a simulator) keeps the terminal open.
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
    m_pending.clear();
    m_scanned = 0;
}

void TtyChannel::sendCommand(const char* data, std::size_t length, std::chrono::milliseconds timeout) {
    requireOpen();
    clearCancel();
    dropUnreadInput();
    m_replyUnreadable = m_restOfLineOwed;
    const auto deadline = Clock::now() + timeout;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(m_fd, data + done, length - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            waitFor(POLLOUT, deadline, timeout);
        } else {
            throw TtyError(systemError("cannot write to " + m_device));
        }
    }
}

std::string TtyChannel::receiveLine(std::chrono::milliseconds timeout) {
    requireOpen();
    throwIfCanceled();
    const auto deadline = Clock::now() + timeout;
    startReceive(deadline, timeout);
    for (;;) {
        const std::size_t lf = m_pending.find('\n', m_scanned);
        if (lf == std::string::npos) {
            m_scanned = m_pending.size();
            if (m_scanned > kMaxLineLength) {
                // The instrument is still sending the rest of the line; refused now, the rest would be read as
                // the reply to the next command.
                m_restOfLineOwed = true;
                if (!finishRefusedLine(deadline))
                    throw TtyError(endDidNotCome(timeout));
                throw TtyError(lineTooLong());
            }
            waitFor(POLLIN, deadline, timeout);
            continue;
        }
        std::string line = m_pending.substr(0, lf);
        m_pending.erase(0, lf + 1);
        m_scanned = 0;
        if (line.size() > kMaxLineLength)
            throw TtyError(lineTooLong());
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            return line;
    }
}

void TtyChannel::receiveExact(unsigned char* buffer, std::size_t length, std::chrono::milliseconds timeout) {
    requireOpen();
    throwIfCanceled();
    const auto deadline = Clock::now() + timeout;
    startReceive(deadline, timeout);
    while (m_pending.size() < length)
        waitFor(POLLIN, deadline, timeout);
    std::copy_n(m_pending.begin(), length, buffer);
    m_pending.erase(0, length);
    m_scanned = 0;
}

void TtyChannel::cancel() noexcept {
    m_canceled.store(true);
    if (m_cancelFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_cancelFd, &one, sizeof one);
    }
}

void TtyChannel::clearCancel() noexcept {
    m_canceled.store(false);
    drainCancelEvent();
}

void TtyChannel::drainCancelEvent() noexcept {
    if (m_cancelFd >= 0) {
        std::uint64_t count;
        [[maybe_unused]] const ssize_t n = ::read(m_cancelFd, &count, sizeof count);
    }
}

void TtyChannel::requireOpen() const {
    if (m_fd < 0)
        throw TtyError("the port is not open");
}

void TtyChannel::throwIfCanceled() const {
    if (m_canceled.load())
        throw TtyError("cancelled");
}

void TtyChannel::waitFor(short events, Clock::time_point deadline, std::chrono::milliseconds timeout) {
    if (!waitUntil(events, deadline))
        throw TtyError(noAnswerWithin(timeout));
}

bool TtyChannel::waitUntil(short events, Clock::time_point deadline) {
    for (;;) {
        throwIfCanceled();
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        pollfd fds[2] = {{m_fd, events, 0}, {m_cancelFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(remaining, INT_MAX)));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            throw TtyError(systemError("cannot wait for " + m_device));
        }
        if (fds[1].revents != 0) {
            throwIfCanceled();
            drainCancelEvent();  // a wake-up left from a cancellation that was cleared since
        }
        const short got = fds[0].revents;
        if (got & POLLNVAL)
            throw TtyError("the port " + m_device + " was closed");
        if ((events & POLLIN) && (got & (POLLIN | POLLHUP | POLLERR))) {
            readAvailable();
            return true;
        }
        if ((events & POLLOUT) && (got & (POLLOUT | POLLHUP | POLLERR)))
            return true;  // the write that follows tells a hang-up from room to write
    }
}

void TtyChannel::readAvailable() {
    char chunk[4096];
    const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
    if (n > 0) {
        m_pending.append(chunk, static_cast<std::size_t>(n));
        return;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (n == 0 || errno == EIO)
        throw TtyError(m_device + " hung up");
    throw TtyError(systemError("cannot read from " + m_device));
}

// While a refused line's end is owed, unread input is read rather than flushed: a flush could drop that
// line feed unseen, and the skipping would then swallow the next reply instead.
void TtyChannel::dropUnreadInput() {
    m_pending.clear();
    m_scanned = 0;
    std::size_t drained = 0;
    while (m_restOfLineOwed && drained <= kMaxLineLength) {
        char chunk[4096];
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;  // the rest is still on its way, or a hang-up that the receive reports
        drained += static_cast<std::size_t>(n);
        if (std::memchr(chunk, '\n', static_cast<std::size_t>(n)) != nullptr)
            m_restOfLineOwed = false;
    }
    if (!m_restOfLineOwed)
        ::tcflush(m_fd, TCIFLUSH);
}

void TtyChannel::startReceive(Clock::time_point deadline, std::chrono::milliseconds timeout) {
    if (m_replyUnreadable) {
        // Dropping until the time-out, rather than failing at once, keeps this exchange's reply from
        // coming in the next one.
        dropUntil(deadline);
        throw TtyError("no reply taken from " + m_device + ": a reply line before it, refused as longer than " +
                       std::to_string(kMaxLineLength) +
                       " bytes, had not ended when the command was sent, and its rest cannot be told from the "
                       "reply");
    }
    if (!finishRefusedLine(deadline))
        throw TtyError(endDidNotCome(timeout));
}

void TtyChannel::dropUntil(Clock::time_point deadline) {
    do {
        if (m_pending.find('\n') != std::string::npos)
            m_restOfLineOwed = false;
        m_pending.clear();
        m_scanned = 0;
    } while (waitUntil(POLLIN, deadline));
}

bool TtyChannel::finishRefusedLine(Clock::time_point deadline) {
    while (m_restOfLineOwed) {
        const std::size_t lf = m_pending.find('\n');
        if (lf == std::string::npos) {
            m_pending.clear();
            if (!waitUntil(POLLIN, deadline))
                return false;
        } else {
            m_pending.erase(0, lf + 1);
            m_restOfLineOwed = false;
        }
    }
    m_scanned = 0;
    return true;
}

std::string TtyChannel::lineTooLong() const {
    return "reply line from " + m_device + " longer than " + std::to_string(kMaxLineLength) + " bytes";
}

std::string TtyChannel::endDidNotCome(std::chrono::milliseconds timeout) const {
    return lineTooLong() + ", and its end did not come within " + std::to_string(timeout.count()) + " ms";
}

std::string TtyChannel::noAnswerWithin(std::chrono::milliseconds timeout) const {
    return "no answer from " + m_device + " within " + std::to_string(timeout.count()) + " ms";
}

}  // namespace portavel
