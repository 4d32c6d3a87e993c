#pragma once
// A pseudo-terminal: the simulator works the master, the code under test opens the slave path as its
// serial port. The slave is kept open here as well, so that the driver may close and reopen it without
// the master seeing a hang-up, and it starts in raw mode, as a serial port would be.

#include <string>

namespace instrumentkit {

class PtyPair {
public:
    PtyPair();  // throws std::runtime_error
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    int masterFd() const { return m_master; }  // non-blocking
    // Closes both ends kept here: the terminal is gone, and whoever still holds the slave reads a hang-up.
    void close();
    const std::string& slavePath() const { return m_slavePath; }

private:
    int m_master = -1;
    int m_slaveKeeper = -1;
    std::string m_slavePath;
};

}  // namespace instrumentkit
