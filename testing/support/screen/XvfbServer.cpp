#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace testing_support {

namespace {

// A server that has not said it is ready by then is taken as failed (a loaded machine starts it slowly).
constexpr int kStartSeconds = 30;
// While every reserved display is taken (other test programs running at the same time hold them), the
// displays are tried again for this long, a second apart.
constexpr int kFreeDisplaySeconds = 240;
// The exit status of a child whose exec failed: there is no Xvfb to start.
constexpr int kNotStarted = 127;

}  // namespace

const std::vector<int>& XvfbServer::reservedDisplays() {
    // As many as the platform's screen suites CTest may run at once, so that none waits for another's.
    static const std::vector<int> numbers = {91, 92, 93, 94, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    return numbers;
}

int XvfbServer::displayOffset() {
    const char* base = std::getenv("LUMETRA_TEST_DISPLAY_BASE");
    return base ? std::atoi(base) : 0;
}

XvfbServer::XvfbServer(const std::vector<int>& displays) : m_displays(displays) {
    // Several checkouts testing on one machine at once keep apart by moving their display numbers.
    for (int& number : m_displays) number += displayOffset();
    if (const char* display = std::getenv("DISPLAY")) {
        m_hadDisplay = true;
        m_previousDisplay = display;
    }
    if (m_displays.empty()) {
        m_error = "no display numbers to try";
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kFreeDisplaySeconds);
    for (;;) {
        for (int number : m_displays)
            if (startOn(number) || m_missing) break;
        if (running() || m_missing || std::chrono::steady_clock::now() >= giveUp) break;
        ::sleep(1);
    }
    if (running()) {
        ::setenv("DISPLAY", m_display.c_str(), 1);
        m_error.clear();
    }
}

XvfbServer::~XvfbServer() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    if (m_hadDisplay) ::setenv("DISPLAY", m_previousDisplay.c_str(), 1);
    else ::unsetenv("DISPLAY");
}

// Xvfb writes the display number on -displayfd once it accepts clients; it ends at once when the display
// is taken. It is told to end with the test program, so that a test program that crashes leaves no server.
// Its keyboard repeats no key by itself (-r): on a busy machine the release of a tap can come later than
// the repeat would, and a person's tap is one press.
bool XvfbServer::startOn(int number) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        m_error = "no pipe for Xvfb";
        return false;
    }
    const std::string display = ":" + std::to_string(number);
    const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-dpi", "96",
                          "-noreset", "-r", "-displayfd", "3", nullptr};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(1);
        ::dup2(ready[1], 3);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, 1);
        ::dup2(nowhere, 2);
        ::execvp("Xvfb", const_cast<char* const*>(argv));
        ::_exit(kNotStarted);
    }
    ::close(ready[1]);
    if (pid < 0) {
        ::close(ready[0]);
        m_error = "Xvfb cannot be started: " + std::string(std::strerror(errno));
        return false;
    }
    std::string written;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (written.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd wait{ready[0], POLLIN, 0};
        if (::poll(&wait, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t n = ::read(ready[0], buffer, sizeof buffer);
        if (n <= 0) break;
        written.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ready[0]);
    if (written.find('\n') == std::string::npos) {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        m_missing = WIFEXITED(status) && WEXITSTATUS(status) == kNotStarted;
        m_error = m_missing ? "there is no Xvfb to start (scripts/setup installs it)"
                            : "Xvfb did not start on any of the displays " + rangeText() +
                                  " (all taken, or too slow to start)";
        return false;
    }
    m_pid = pid;
    m_display = display;
    return true;
}

std::string XvfbServer::rangeText() const {
    std::string text;
    for (int number : m_displays) text += (text.empty() ? ":" : ", :") + std::to_string(number);
    return text;
}

}  // namespace testing_support
