#pragma once
// One terminal device in raw mode, shared by both kinds of connection: the line buffer, the deadlines and
// the cancel wake-up. Failures are thrown as TtyError; each connection turns them into its own exception.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>

struct termios;

namespace portavel {

class TtyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~TtyError() override;
};

// Codes as the Windows communication settings have them.
struct LineSettings {
    int baudRate = 9600;
    int byteSize = 8;      // 5 to 8
    int parity = 0;        // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int stopBits = 0;      // 0 one, 2 two
    bool rtsCtsHandshake = false;
    bool hangUpOnClose = true;
};

bool isSupportedBaudRate(int baudRate);

// Raw mode with the given line settings, on top of what the device had; an empty text, or what is wrong.
std::string composeTermios(const LineSettings& settings, termios& tio);

class TtyChannel {
public:
    // A reply line longer than this is refused: nothing the instruments send comes near it.
    static constexpr std::size_t kMaxLineLength = 64 * 1024;

    TtyChannel();
    ~TtyChannel();
    TtyChannel(const TtyChannel&) = delete;
    TtyChannel& operator=(const TtyChannel&) = delete;

    // Exclusive, raw, both queues flushed. Clears a cancellation.
    void open(const std::string& devicePath, const LineSettings& settings);
    void close() noexcept;
    bool isOpen() const { return m_fd >= 0; }

    // Starts a new exchange: clears a cancellation, drops unread input (the line buffer included), then
    // writes every byte.
    void sendCommand(const char* data, std::size_t length, std::chrono::milliseconds timeout);
    // A line over the limit is refused once its line feed has been read, so that nothing of it is left to
    // pass for the next reply. When the time-out comes first, the line stays open until its line feed comes:
    // a further receive of the same exchange skips to it (no command has gone out since, so what comes
    // before it is the line's). An exchange whose command goes out while the line is open cannot tell the
    // rest of that line from its own reply, whose first line feed may end either: each of its receives
    // reads and drops what comes until the time-out and fails, naming the refused line. The exchange after
    // it reads its own reply.
    std::string receiveLine(std::chrono::milliseconds timeout);
    void receiveExact(unsigned char* buffer, std::size_t length, std::chrono::milliseconds timeout);

    void cancel() noexcept;
    bool isCanceled() const noexcept { return m_canceled.load(); }

private:
    using Clock = std::chrono::steady_clock;

    void clearCancel() noexcept;
    void drainCancelEvent() noexcept;
    void requireOpen() const;
    void throwIfCanceled() const;
    // Waits until the device is readable (reading what is there into the buffer) or writable; false when
    // the deadline came first.
    bool waitUntil(short events, Clock::time_point deadline);
    // As waitUntil, throwing when the deadline came first.
    void waitFor(short events, Clock::time_point deadline, std::chrono::milliseconds timeout);
    void readAvailable();
    void dropUnreadInput();
    // What every receive does first: fails an exchange whose reply cannot be told from a refused line's
    // rest, and skips to the end of a refused line of this exchange.
    void startReceive(Clock::time_point deadline, std::chrono::milliseconds timeout);
    // Reads on to the end of a refused line, dropping it; false when the deadline came first.
    bool finishRefusedLine(Clock::time_point deadline);
    // Reads and drops whatever comes until the deadline; a line feed among it ends a refused line.
    void dropUntil(Clock::time_point deadline);
    std::string lineTooLong() const;
    std::string endDidNotCome(std::chrono::milliseconds timeout) const;
    std::string noAnswerWithin(std::chrono::milliseconds timeout) const;

    int m_fd = -1;
    int m_cancelFd = -1;  // eventfd, readable while cancelled
    std::atomic<bool> m_canceled{false};
    std::string m_device;
    std::string m_pending;        // received, not yet handed out
    std::size_t m_scanned = 0;    // bytes of m_pending known to hold no line feed
    bool m_restOfLineOwed = false; // a refused line's line feed is still to come
    bool m_replyUnreadable = false; // this exchange's command went out while a refused line was open
};

}  // namespace portavel
