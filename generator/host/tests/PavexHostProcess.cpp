#include "PavexHostProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace pavexhosttest {

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool HostProcess::Start(std::string& error, const std::vector<std::string>& options) {
    const std::string program = ProgramFolder() + "/pavex-host";
    std::vector<std::string> arguments{program, "--port", "0"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
    // Made before the fork: the child of a process with threads only execs.
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(environment);
    int output[2];
    if (::pipe(output) != 0)
        return false;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output[1]);
    // The start takes a few seconds under the sanitizers; a host that never speaks fails here.
    std::string line;
    pollfd wait{output[0], POLLIN, 0};
    char byte = 0;
    while (line.find('\n') == std::string::npos && ::poll(&wait, 1, 60000) == 1 && ::read(output[0], &byte, 1) == 1) {
        line += byte;
    }
    ::close(output[0]);
    const std::string prefix = "listening on 127.0.0.1:";
    if (!line.starts_with(prefix) || line.back() != '\n') {
        error = "the host said \"" + line + "\"";
        return false;
    }
    m_port = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    return true;
}

int HostProcess::Terminate(std::chrono::seconds allowed) {
    if (m_pid <= 0)
        return -1;
    ::kill(m_pid, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + allowed;
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(m_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended == 0)
        return -2;  // the destructor kills it
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void HostProcess::Kill() {
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

std::chrono::milliseconds HostProcess::CpuTime() const {
    std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold blanks: state is the
    // first of them, utime and stime the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12)
            ticks += std::stoll(field);
    }
    return std::chrono::milliseconds(ticks * 1000 / ::sysconf(_SC_CLK_TCK));
}

HostProcess::~HostProcess() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

}  // namespace pavexhosttest
