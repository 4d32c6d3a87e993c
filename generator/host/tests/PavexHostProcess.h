#pragma once
// One pavex-host started by a test on a free port of the loopback address, with the environment of the
// test (PAVEX_HOME among it): its process and the port it printed. The destructor kills a host still
// running.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace pavexhosttest {

// The program's folder, where pavex-host is built beside the tests.
std::string ProgramFolder();

class HostProcess {
public:
    HostProcess() = default;
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;
    ~HostProcess();

    // Starts the host on a free port with the further options and reads its first line; false with the
    // reason when it did not say where it listens.
    bool Start(std::string& error, const std::vector<std::string>& options = {});
    // SIGTERM; the exit code, or -1 when the host did not exit normally, -2 when it was still running
    // after the time allowed (it is killed then).
    int Terminate(std::chrono::seconds allowed = std::chrono::seconds(60));
    // SIGKILL: the host ends without a word, as after a power cut.
    void Kill();
    // The processor time the host has used so far (user and system, all threads).
    std::chrono::milliseconds CpuTime() const;

    const std::string& Port() const { return m_port; }

private:
    pid_t m_pid = -1;
    std::string m_port;
};

}  // namespace pavexhosttest
