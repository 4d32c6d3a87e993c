#pragma once
// Serves an instrument model on a pseudo-terminal: a thread on the master side reads command lines (up to
// LF, a CR before it dropped), hands each to the model, applies the queued faults and writes the answer.
// Every exchange goes into a transcript. The model must outlive the simulator; the simulator calls it on
// its own thread, under the lock that lockModel() gives tests.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "instrumentkit/Fault.h"
#include "instrumentkit/InstrumentModel.h"
#include "instrumentkit/PtyPair.h"

namespace instrumentkit {

struct TranscriptEntry {
    bool fromHost;      // a command line (without its line end), else bytes the instrument sent
    std::string bytes;
};

class InstrumentSimulator {
public:
    explicit InstrumentSimulator(InstrumentModel& model);  // serving from here on
    ~InstrumentSimulator();
    InstrumentSimulator(const InstrumentSimulator&) = delete;
    InstrumentSimulator& operator=(const InstrumentSimulator&) = delete;

    // The path the code under test opens as its port.
    const std::string& devicePath() const { return m_pty.slavePath(); }

    void injectFault(Fault fault);
    // Bytes the instrument sends on its own (a key pressed on the instrument, say).
    void push(const std::string& bytes);
    // The cable is pulled: the simulator stops serving and closes the master side, so that the code under
    // test reads a hang-up on the port it holds and the device path is gone. A command being answered is
    // answered no more. For good; the transcript stays readable.
    void unplug();
    bool isUnplugged() const;

    std::vector<TranscriptEntry> transcript() const;
    // The transcript one entry a line: "> command" and "< answer", bytes outside printable ASCII as \r, \n
    // or \xNN.
    std::vector<std::string> transcriptLines() const;
    std::vector<std::string> commands() const;
    void clearTranscript();
    // Waits until `count` commands have been answered (or dropped by a fault) since the last clear.
    bool waitForCommands(std::size_t count, std::chrono::milliseconds timeout) const;

    std::unique_lock<std::mutex> lockModel() { return std::unique_lock<std::mutex>(m_modelMutex); }

    static std::string line(std::string_view text);  // text followed by CR LF

private:
    // Ends the serving thread; true when it was still running.
    bool stopServing();
    void serve();
    void handle(const std::string& command);
    void send(const std::string& bytes);
    bool takeFault(const std::string& command, Fault& fault);
    bool sleepUnlessStopped(std::chrono::milliseconds delay);

    InstrumentModel& m_model;
    PtyPair m_pty;
    int m_stopFd = -1;
    bool m_stopping = false;  // under m_stateMutex
    bool m_unplugged = false; // under m_stateMutex

    std::mutex m_modelMutex;
    std::mutex m_writeMutex;
    mutable std::mutex m_stateMutex;
    mutable std::condition_variable m_stateChanged;
    std::deque<Fault> m_faults;
    std::vector<TranscriptEntry> m_transcript;
    std::size_t m_handled = 0;

    std::thread m_thread;
};

}  // namespace instrumentkit
