/*
 * Runs an instrument on a serving thread that waits on the pseudo-terminal and a stop descriptor,
 * cuts the input into commands and passes each through transcript, fault queue, model and output.
 * Test threads share the queue, transcript, flags and count with it under m_stateMutex.
 * m_writeMutex keeps each send whole and, where both are needed, is taken before m_stateMutex. A
 * stop needs two signals: the condition variable ends delays, the descriptor ends polls.
 */
#include "instrumentkit/InstrumentSimulator.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace instrumentkit {

namespace {

// A host that never ends its line is not going to be answered; keep the waiting text bounded.
constexpr std::size_t kMaxCommandLength = 64 * 1024;

// The unsigned type keeps bytes from 0x80 up out of the printable range and free of sign
// extension: 0xFF gives \xFF. A backslash is doubled, so that a sent backslash and r cannot be
// mistaken for a CR.
std::string printable(std::string_view bytes) {
    std::string out;
    for (const unsigned char c : bytes) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

InstrumentSimulator::InstrumentSimulator(InstrumentModel& model)
    : m_model(model), m_stopFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (m_stopFd < 0)
        throw std::runtime_error("eventfd failed");
    // Started last, as serve() uses the other members at once.
    m_thread = std::thread([this] { serve(); });
}

InstrumentSimulator::~InstrumentSimulator() {
    // The thread must be joined before its stop descriptor is closed.
    stopServing();
    ::close(m_stopFd);
}

// May be called again: after unplug() the destructor finds the thread no longer joinable and gets
// false.
bool InstrumentSimulator::stopServing() {
    {
        std::lock_guard lock(m_stateMutex);
        // Set under the mutex, so that a waiter between its check and its sleep cannot miss the
        // notification.
        m_stopping = true;
    }
    m_stateChanged.notify_all();
    const std::uint64_t one = 1;
    // An eventfd takes eight-byte writes. Nobody reads the value back, so the descriptor stays
    // readable and every later poll sees the stop too.
    [[maybe_unused]] const ssize_t n = ::write(m_stopFd, &one, sizeof one);
    if (!m_thread.joinable())
        return false;
    m_thread.join();
    return true;
}

void InstrumentSimulator::unplug() {
    // Comes before the write lock: a send waiting for a host that does not read holds that lock
    // until the stop wakes it.
    stopServing();
    // Only the serving thread and push write to the master; holding the write lock keeps a push out.
    std::lock_guard writing(m_writeMutex);
    m_pty.close();
    std::lock_guard lock(m_stateMutex);
    // Set while the write lock is still held, so a push waiting for that lock finds the flag and
    // never writes to the closed master.
    m_unplugged = true;
}

bool InstrumentSimulator::isUnplugged() const {
    std::lock_guard lock(m_stateMutex);
    return m_unplugged;
}

std::string InstrumentSimulator::line(std::string_view text) {
    std::string out(text);
    out += "\r\n";
    return out;
}

void InstrumentSimulator::injectFault(Fault fault) {
    std::lock_guard lock(m_stateMutex);
    m_faults.push_back(std::move(fault));
}

void InstrumentSimulator::push(const std::string& bytes) {
    send(bytes);
}

std::vector<TranscriptEntry> InstrumentSimulator::transcript() const {
    std::lock_guard lock(m_stateMutex);
    return m_transcript;
}

std::vector<std::string> InstrumentSimulator::transcriptLines() const {
    std::vector<std::string> lines;
    // Loops over a copy, so the state lock is not held while the text is built.
    for (const auto& entry : transcript())
        lines.push_back((entry.fromHost ? "> " : "< ") + printable(entry.bytes));
    return lines;
}

std::vector<std::string> InstrumentSimulator::commands() const {
    std::vector<std::string> out;
    for (const auto& entry : transcript())
        if (entry.fromHost)
            out.push_back(entry.bytes);
    return out;
}

void InstrumentSimulator::clearTranscript() {
    std::lock_guard lock(m_stateMutex);
    m_transcript.clear();
    // The count restarts as well, so later waits count from here.
    m_handled = 0;
}

// The count is a running total: after one answered command, waiting for the next takes a count of
// 2. False means the time ran out first.
bool InstrumentSimulator::waitForCommands(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_stateMutex);
    return m_stateChanged.wait_for(lock, timeout, [&] { return m_handled >= count; });
}

void InstrumentSimulator::serve() {
    std::string received;
    for (;;) {
        pollfd fds[2] = {{m_pty.masterFd(), POLLIN, 0}, {m_stopFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the input, so a stop wins over commands still waiting to be read.
        if (fds[1].revents != 0)
            return;
        char chunk[4096];
        const ssize_t n = ::read(m_pty.masterFd(), chunk, sizeof chunk);
        if (n <= 0) {
            // The slave is held open here, so a hang-up cannot last; do not spin on it.
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (sleepUnlessStopped(std::chrono::milliseconds(5)))
                return;
            continue;
        }
        received.append(chunk, static_cast<std::size_t>(n));
        // One read may bring several commands or part of one; an unfinished tail stays in
        // `received` for the next read.
        for (std::size_t lf = received.find('\n'); lf != std::string::npos; lf = received.find('\n')) {
            std::string command = received.substr(0, lf);
            received.erase(0, lf + 1);
            if (!command.empty() && command.back() == '\r')
                command.pop_back();
            handle(command);
            // Without this check, commands already buffered would still be answered after a stop.
            std::lock_guard lock(m_stateMutex);
            if (m_stopping)
                return;
        }
        // Only an unfinished line is left here, so the limit does not apply to a batch of complete
        // commands.
        if (received.size() > kMaxCommandLength)
            received.clear();
    }
}

void InstrumentSimulator::handle(const std::string& command) {
    {
        std::lock_guard lock(m_stateMutex);
        m_transcript.push_back({true, command});
    }
    Fault fault;
    const bool faulty = takeFault(command, fault);
    std::string answer;
    // ErrorReply and NoReply bypass the model, so its state stays as if the command had never
    // come.
    if (faulty && fault.kind == Fault::Kind::ErrorReply) {
        answer = line(fault.reply);
    } else if (!(faulty && fault.kind == Fault::Kind::NoReply)) {
        // Held for the model call only; a test can take lockModel() while a late answer is
        // pending.
        std::lock_guard lock(m_modelMutex);
        answer = m_model.respond(command);
    }
    if (faulty) {
        switch (fault.kind) {
        case Fault::Kind::LateReply:
            if (sleepUnlessStopped(fault.delay))
                return;
            break;
        case Fault::Kind::PartialReply:
            // The minimum keeps resize from padding a short answer with NULs; keeping 3 bytes of
            // "OK00" sends "OK0".
            answer.resize(std::min(answer.size(), fault.keepBytes));
            break;
        case Fault::Kind::ExtraTerminators:
            answer = "\r\n" + answer + "\r\n";
            break;
        case Fault::Kind::PausedReply:
            // With nothing left to hold back, the answer goes out whole and without a pause.
            if (fault.keepBytes < answer.size()) {
                send(answer.substr(0, fault.keepBytes));
                answer.erase(0, fault.keepBytes);
                if (sleepUnlessStopped(fault.delay))
                    return;
            }
            break;
        default:
            break;
        }
    }
    send(answer);
    {
        std::lock_guard lock(m_stateMutex);
        // Counted after the send, so a satisfied waitForCommands() means the answer's writing is
        // over; a dropped answer counts too.
        ++m_handled;
    }
    m_stateChanged.notify_all();
}

// Takes the first queued fault whose prefix fits, not merely the front one, and uses it up. With
// faults for CNT and then INC queued, an INC takes the second and leaves the first waiting.
bool InstrumentSimulator::takeFault(const std::string& command, Fault& fault) {
    std::lock_guard lock(m_stateMutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (command.compare(0, it->commandPrefix.size(), it->commandPrefix) == 0) {
            fault = std::move(*it);
            m_faults.erase(it);
            return true;
        }
    }
    return false;
}

void InstrumentSimulator::send(const std::string& bytes) {
    if (bytes.empty())
        return;
    // Held for the whole answer, so a push cannot land inside it; between the two parts of a
    // paused answer it can.
    std::lock_guard writing(m_writeMutex);
    if (isUnplugged())
        return;
    {
        std::lock_guard lock(m_stateMutex);
        // Recorded before the write, so a host that has read the bytes finds them in the
        // transcript.
        m_transcript.push_back({false, bytes});
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_pty.masterFd(), bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return;
        // The host is not reading; wait for room, but not past a stop.
        pollfd fds[2] = {{m_pty.masterFd(), POLLOUT, 0}, {m_stopFd, POLLIN, 0}};
        // The 100 ms limit only leads to another write attempt; the stop descriptor ends the wait
        // for good.
        if (::poll(fds, 2, 100) > 0 && fds[1].revents != 0)
            return;
    }
}

// True when a stop cut the delay short, false when it passed in full. Other notifications only
// recheck the flag and do not shorten it.
bool InstrumentSimulator::sleepUnlessStopped(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_stateMutex);
    return m_stateChanged.wait_for(lock, delay, [this] { return m_stopping; });
}

}  // namespace instrumentkit
